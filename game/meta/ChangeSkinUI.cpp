/*
 * Orders the store's skins into one circular list and steps through it with two arrows.
 * UpdateSkins builds the list from the store lists, the unlocked skins and the skin in use; it
 * runs at Start and on both skin events, and puts m_index back on the skin in use. The arrow
 * handlers move m_index with wrap-around and call ChangeSkin, which shows the matching panel and
 * previews the skin.
 */
#include "game/meta/ChangeSkinUI.h"

#include <optional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"
#include "game/meta/TrySkinCoin.h"
#include "game/meta/TrySkinPremium.h"
#include "game/meta/TrySkinRescue.h"

namespace game {

namespace {

template <class T>
void ShowPanel(const engine::Ref<T>& panel, bool shown) {
    if (T* p = panel.Get()) p->gameObject().SetActive(shown);
}

/// The record of a place, or none when the store lists changed since the order was made.
template <class R>
const R* Record(const std::vector<R>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void ChangeSkinUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_premium", m_premium);
    v.Field("m_coin", m_coin);
    v.Field("m_rescue", m_rescue);
}

void ChangeSkinUI::Awake() {
    Messages("LeftOnclick", &ChangeSkinUI::LeftOnclick);
    Messages("RightOnclick", &ChangeSkinUI::RightOnclick);
    // Both events are static and outlive this object, so OnDestroy must remove the same two
    // handlers.
    MainController::updateStoreSkinEvent.Add(this, &ChangeSkinUI::OnUpdate);
    MainController::changeSkinEvent.Add(this, &ChangeSkinUI::OnSelect);
}

void ChangeSkinUI::Start() { UpdateSkins(); }

void ChangeSkinUI::OnDestroy() {
    MainController::updateStoreSkinEvent.Remove(this, &ChangeSkinUI::OnUpdate);
    MainController::changeSkinEvent.Remove(this, &ChangeSkinUI::OnSelect);
}

void ChangeSkinUI::OnUpdate(int /*skin*/) { UpdateSkins(); }

void ChangeSkinUI::OnSelect(int /*previous*/, int /*skin*/) { UpdateSkins(); }

// For example, with premium 5, coin 7 and 8, rescue 9, skin 7 in use and 7 and 8 unlocked, locked
// is {5, 9}, current is 7 and owned is {8}: m_skins reads 5, 9, 7, 8 and m_index becomes 2.
void ChangeSkinUI::UpdateSkins() {
    const StoreConfig& store = MainModel::storeConfig;
    const int inUse = MainModel::currentSkin();
    std::vector<Place> locked, owned;
    std::optional<Place> current;
    auto sort = [&](Place::Kind kind, int index, int skin) {
        const Place place{kind, index, skin};
        if (skin == inUse) {
            current = place;  // a later record of the skin in use replaces an earlier one
        } else if (MetaUi::Contains(MainModel::unlockSkins, skin)) {
            owned.push_back(place);
        } else {
            locked.push_back(place);
        }
    };
    for (size_t i = 0; i < store.premium_skins.size(); ++i)
        sort(Place::Kind::Premium, static_cast<int>(i), store.premium_skins[i].skin);
    for (size_t i = 0; i < store.coin_skins.size(); ++i)
        sort(Place::Kind::Coin, static_cast<int>(i), store.coin_skins[i].skin);
    for (size_t i = 0; i < store.rescue_skins.size(); ++i)
        sort(Place::Kind::Rescue, static_cast<int>(i), store.rescue_skins[i].skin);
    m_skins = std::move(locked);
    // One place is kept between the two groups even when the skin in use has no record, so m_skins
    // is never empty once this has run.
    m_skins.push_back(current.value_or(Place{}));
    m_skins.insert(m_skins.end(), owned.begin(), owned.end());
    m_index = GetCurrentSkinIndex();
}

int ChangeSkinUI::GetCurrentSkinIndex() const {
    const int inUse = MainModel::currentSkin();
    // A place of kind None is skipped, so the placeholder is not taken for the skin in use even if
    // that were -1.
    for (size_t i = 0; i < m_skins.size(); ++i)
        if (m_skins[i].kind != Place::Kind::None && m_skins[i].skin == inUse) return static_cast<int>(i);
    return 0;
}

void ChangeSkinUI::LeftOnclick() {
    if (m_skins.empty()) return;
    // Wraps round: with four places, left from 0 goes to 3.
    m_index = m_index <= 0 ? static_cast<int>(m_skins.size()) - 1 : m_index - 1;
    ChangeSkin();
}

void ChangeSkinUI::RightOnclick() {
    if (m_skins.empty()) return;
    m_index = m_index >= static_cast<int>(m_skins.size()) - 1 ? 0 : m_index + 1;
    ChangeSkin();
}

void ChangeSkinUI::HideAllUI() {
    ShowPanel(m_premium, false);
    ShowPanel(m_coin, false);
    ShowPanel(m_rescue, false);
}

void ChangeSkinUI::ChangeSkin() {
    HideAllUI();
    if (m_index < 0 || m_index >= static_cast<int>(m_skins.size())) return;
    // A copy, so the place stays valid if a skin event raised below rebuilds m_skins.
    const Place place = m_skins[static_cast<size_t>(m_index)];
    const StoreConfig& store = MainModel::storeConfig;
    const bool selected = place.skin == MainModel::currentSkin();
    const bool owned = MetaUi::Contains(MainModel::unlockSkins, place.skin);
    switch (place.kind) {
        case Place::Kind::None:
            // The placeholder has no panel and no skin to preview, so the arrows pass it with the
            // panels hidden.
            return;
        case Place::Kind::Premium:
            // When the record is gone the panel stays hidden, but the break still leads on to the
            // preview.
            if (const auto* record = Record(store.premium_skins, place.index); record && m_premium) {
                ShowPanel(m_premium, true);
                m_premium->Init(*record, true, selected);
            }
            break;
        case Place::Kind::Coin:
            if (const auto* record = Record(store.coin_skins, place.index); record && m_coin) {
                ShowPanel(m_coin, true);
                m_coin->Init(*record, owned, selected);
            }
            break;
        case Place::Kind::Rescue:
            if (const auto* record = Record(store.rescue_skins, place.index); record && m_rescue) {
                ShowPanel(m_rescue, true);
                m_rescue->Init(*record, owned, selected);
            }
            break;
    }
    MainController::TrySkinUI(place.skin);
}

}  // namespace game
