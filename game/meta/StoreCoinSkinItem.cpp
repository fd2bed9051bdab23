/*
 * Fills a coin skin tile from its record and clears its new-skin dot on a tap. Init stores the
 * record first, and Notice later works from that copy.
 */
#include "game/meta/StoreCoinSkinItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"

namespace game {

void StoreCoinSkinItem::Fields(engine::FieldVisitor& v) {
    StoreTile::Fields(v);
    v.Field("m_noti", m_noti);
    v.Field("m_textUnlock", m_textUnlock);
}

void StoreCoinSkinItem::Init(const CoinSkinConfig& record, bool selected, bool unlock, bool levelUnlock) {
    config = record;
    Focus(selected);
    const bool listedNew = MetaUi::Contains(MainModel::unlockNewSkins, record.skin);
    // With currentLevelOpenSkin 4, mapLevel 6 and a listed skin of level 5 this is true. Once
    // currentLevelOpenSkin is 6 it is false, but the dot stays, since it follows the list alone.
    const bool isNew =
        MainModel::currentLevelOpenSkin < MainModel::mapLevel && MainModel::mapLevel >= record.level && listedNew;
    MetaUi::SetText(m_textUnlock, UnlockText(record.level));
    if (engine::Text* text = m_textUnlock.Get()) text->gameObject().SetActive(!levelUnlock);
    MetaUi::Show(m_noti, listedNew);
    MetaUi::Show(m_lock, !unlock);
    // Must come after the text's visibility is set, because the animation shows the text again.
    AnimationUnlock(m_textUnlock, isNew);
    SetAvatar(MetaUi::SkinAvatar(record.skin), unlock, false);
}

void StoreCoinSkinItem::Notice() {
    if (MetaUi::Contains(MainModel::unlockNewSkins, config.skin)) {
        MainModel::RemoveUnlockNewCoinSkin(config.skin);
        MetaUi::Show(m_noti, MetaUi::Contains(MainModel::unlockNewSkins, config.skin));
    }
    MainController::UpdateNoticeStore();
}

}  // namespace game
