/*
 * Sets up a coin weapon tile from its record, the pieces held, ownership and the unlock order.
 * Init does the whole setup and can be repeated at any time, which is how OnUnlock refreshes the
 * tile after a weapon event. GetCollection and Unlock change single parts of the tile without a
 * new setup.
 */
#include "game/meta/StoreCoinWeaponItem.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"
#include "game/meta/WeaponPrize.h"

namespace game {

namespace {

// Without a config loader no weapon is allowed, so the tile shows its lock icon and can't become
// ready.
bool OrderAllows(const CoinWeaponConfig& record) {
    const ConfigLoader* loader = ConfigLoader::instance.Get();
    return loader && loader->weaponOrder.CanUnlock(record.id, record.name);
}

}  // namespace

// With ready true and 5 of 5 pieces the result is "<color=green>5</color>/5"; the colour follows
// `ready`, so a full count is still red while the unlock order forbids the weapon.
std::string StoreCoinWeaponItem::CollectionText(bool ready, int pieces, int needed) {
    return std::string("<color=") + (ready ? COLOR_COLLECTION : COLOR_NOT_COLLECTION) + ">" + std::to_string(pieces) +
           "</color>/" + std::to_string(needed);
}

void StoreCoinWeaponItem::Fields(engine::FieldVisitor& v) {
    StoreTile::Fields(v);
    v.Field("m_notice", m_notice);
    v.Field("m_buttonGet", m_buttonGet);
    v.Field("m_boardCollection", m_boardCollection);
    v.Field("m_textCollection", m_textCollection);
    v.Field("m_lockIcon", m_lockIcon);
}

// The subscription lasts from Awake to OnDestroy, not just while the tile is enabled.
void StoreCoinWeaponItem::Awake() { MainController::updateStoreWeaponEvent.Add(this, &StoreCoinWeaponItem::OnUnlock); }

void StoreCoinWeaponItem::OnDestroy() {
    MainController::updateStoreWeaponEvent.Remove(this, &StoreCoinWeaponItem::OnUnlock);
}

void StoreCoinWeaponItem::Init(const CoinWeaponConfig& record, bool selected, bool unlock) {
    config = record;
    canCollection = OrderAllows(record);
    MetaUi::Show(m_lockIcon, !canCollection);
    const int pieces = MainModel::GetCollectionPieceSkin(record.skin);
    // The test for a collection above 0 matters: a weapon that needs no pieces would otherwise
    // pass with 0 >= 0 and show the Get button.
    const bool ready = pieces >= record.collection && record.collection > 0 && !unlock && canCollection;
    Focus(selected);
    SetAvatar(WeaponPrize::Avatar(record.skin), unlock);
    MetaUi::Show(m_boardCollection, !unlock && record.collection > 0);
    MetaUi::SetText(m_textCollection, CollectionText(ready, pieces, record.collection));
    MetaUi::Show(m_notice, ready);
    if (engine::GameObject* get = m_buttonGet.Get()) {
        // Stops a shrink begun by GetCollection; left running, it would go on scaling the button
        // and then hide it after this setup.
        engine::TransformTweens::DOKill(get->transform());
        get->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        get->SetActive(ready);
    }
}

// Ownership and pieces are read afresh, but canCollection is the value the last Init stored.
bool StoreCoinWeaponItem::IsCollection() const {
    if (WeaponPrize::IsOwned(config.skin) || config.collection <= 0) return false;
    return MainModel::GetCollectionPieceSkin(config.skin) >= config.collection && canCollection;
}

void StoreCoinWeaponItem::GetCollection() {
    engine::GameObject* get = m_buttonGet.Get();
    if (!get) return;
    // The callback holds a Ref because the button may be destroyed before the shrink ends.
    engine::Ref<engine::GameObject> button(*get);
    engine::TransformTweens::DOScale(get->transform(), 0.0f, GET_HIDE_SECONDS).OnComplete([button] {
        if (engine::GameObject* b = button.Get()) b->SetActive(false);
    });
}

void StoreCoinWeaponItem::Unlock() {
    MetaUi::Show(m_boardCollection, false);
    MetaUi::Show(m_notice, false);
    if (engine::Image* avatar = m_avatar.Get()) avatar->SetColor(OWNED_COLOUR);
}

// The weapon id of the event is compared with the weapon's own id (the record's `skin`): the
// record's `id` numbers the unlock order.
void StoreCoinWeaponItem::OnUnlock(int weapon) {
    if (weapon == config.skin || config.skin == 0) return;
    // Passing false takes the selection mark off each tile that gets here; the event's own tile
    // returned above and keeps its mark.
    Init(config, false, WeaponPrize::IsOwned(config.skin));
}

}  // namespace game
