/*
 * Builds the premium skin tiles from a copy of the store's list and shows the selected skin on the
 * tab's own figure. During a build the tile in use is passed to TapCurrentOrFirst, and SelectItem
 * then sets the buttons and dresses the figure for whichever tile is selected.
 */
#include "game/meta/TabStorePremiumSkins.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/meta/StorePremiumSkinItem.h"
#include "game/services/TrackingManager.h"

namespace game {

void TabStorePremiumSkins::Fields(engine::FieldVisitor& v) {
    StoreListTab::Fields(v);
    v.Field("m_spine", m_spine);
}

void TabStorePremiumSkins::Awake() {
    Messages("OnclickAds", &TabStorePremiumSkins::OnclickAds);
    Messages("OnclickSelect", &TabStorePremiumSkins::OnclickSelect);
}

// Tiles are indexed into this copy, so RecordCount and InitTile agree even if the store config
// changes later.
void TabStorePremiumSkins::BeginBuild() { m_config = MainModel::storeConfig.premium_skins; }

int TabStorePremiumSkins::RecordCount() const { return static_cast<int>(m_config.size()); }

bool TabStorePremiumSkins::InitTile(StoreTile& tile, int index) {
    const PremiumSkinConfig& record = m_config[static_cast<size_t>(index)];
    const bool current = InUse(record.skin);
    // Ownership comes before the in-use flag here, the reverse of the rescue tab's Init call; both
    // are bools, so swapping them would still compile.
    static_cast<StorePremiumSkinItem&>(tile).Init(record, Owned(record.skin), current);
    return current;
}

void TabStorePremiumSkins::OnCurrentTile(StoreTile& tile) { TapCurrentOrFirst(&tile); }

// The null call follows every build and covers the case where no tile was the skin in use.
void TabStorePremiumSkins::EndBuild() { TapCurrentOrFirst(nullptr); }

StorePremiumSkinItem* TabStorePremiumSkins::Selected() const { return static_cast<StorePremiumSkinItem*>(selected()); }

void TabStorePremiumSkins::SelectItem() {
    const StorePremiumSkinItem* tile = Selected();
    if (!tile) return;
    const PremiumSkinConfig& record = tile->config;
    // Buy and Try are hidden explicitly because the row belongs to the shared base class and
    // nothing here is for sale.
    MetaUi::Show(m_buttonBuy, false);
    MetaUi::Show(m_buttonTry, false);
    MetaUi::Show(m_buttonSelect, !InUse(record.skin));
    MetaUi::Show(m_buttonAds, true);
    SetAdsLabel(record.coin_ads);
    DressPreview(m_spine, record.skin);
}

void TabStorePremiumSkins::OnclickAds() {
    MetaUi::Click();
    RewardedVideo::Offer<TabStorePremiumSkins>(
        *this, PLACEMENT_ADS,
        [](TabStorePremiumSkins&) {
            TrackingManager::WatchAd(PLACEMENT_ADS);
            MainController::BonusCoin(VIDEO_COINS);
        },
        [](TabStorePremiumSkins&) { MainController::BonusCoin(VIDEO_COINS); });
}

void TabStorePremiumSkins::OnclickSelect() {
    MetaUi::Click();
    if (const StorePremiumSkinItem* tile = Selected()) MainController::SelectSkin(tile->config.skin);
}

}  // namespace game
