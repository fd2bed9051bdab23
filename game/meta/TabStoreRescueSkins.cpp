/*
 * Builds the rescue skin tiles straight from the store config and offers each skin according to
 * ownership and map progress. A skin not owned can be tried or, once its level is passed, claimed
 * through a video; an owned one can be selected or used to earn coins. The click handlers read the
 * selected tile, and the skin they act on is fixed before the video is offered.
 */
#include "game/meta/TabStoreRescueSkins.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/meta/MetaUi.h"
#include "game/meta/RewardedVideo.h"
#include "game/meta/StoreRescueSkinItem.h"
#include "game/services/TrackingManager.h"

namespace game {

void TabStoreRescueSkins::Fields(engine::FieldVisitor& v) {
    StoreListTab::Fields(v);
    v.Field("m_buttonGetFree", m_buttonGetFree);
    v.Field("m_spine", m_spine);
}

void TabStoreRescueSkins::Awake() {
    Messages("OnclickTry", &TabStoreRescueSkins::OnclickTry);
    Messages("OnclickAds", &TabStoreRescueSkins::OnclickAds);
    Messages("OnclickSelect", &TabStoreRescueSkins::OnclickSelect);
    Messages("OnClickGetFree", &TabStoreRescueSkins::OnClickGetFree);
}

// No copy is kept: this count and InitTile's lookup both read the live config, so the list must
// not shrink during a build.
int TabStoreRescueSkins::RecordCount() const { return static_cast<int>(MainModel::storeConfig.rescue_skins.size()); }

bool TabStoreRescueSkins::InitTile(StoreTile& tile, int index) {
    const RescueSkinConfig& record = MainModel::storeConfig.rescue_skins[static_cast<size_t>(index)];
    const bool current = InUse(record.skin);
    // The flags go in as in use, owned, level passed. The level test is strict: a skin of level 5
    // opens at map level 6, not at 5.
    static_cast<StoreRescueSkinItem&>(tile).Init(record, current, Owned(record.skin),
                                                 record.level < MainModel::GetMapLevel());
    return current;
}

// A build can hand over its tile in use here; the null call in EndBuild serves a build that had
// none.
void TabStoreRescueSkins::OnCurrentTile(StoreTile& tile) { TapCurrentOrFirst(&tile); }

void TabStoreRescueSkins::EndBuild() { TapCurrentOrFirst(nullptr); }

StoreRescueSkinItem* TabStoreRescueSkins::Selected() const { return static_cast<StoreRescueSkinItem*>(selected()); }

void TabStoreRescueSkins::SelectItem() {
    const StoreRescueSkinItem* tile = Selected();
    if (!tile) return;
    const RescueSkinConfig& record = tile->config;
    const bool owned = Owned(record.skin);
    // With record level 5 and map level 6, a skin not owned shows Get Free and Try; at map level 5
    // it shows Try alone. Once owned, it shows Ads, and Select unless it is in use.
    MetaUi::Show(m_buttonSelect, owned && !InUse(record.skin));
    MetaUi::Show(m_buttonGetFree, !owned && record.level < MainModel::GetMapLevel());
    MetaUi::Show(m_buttonTry, !owned);
    MetaUi::Show(m_buttonAds, owned);
    // The label matters only while the Ads button is visible, which is for owned skins.
    if (owned) SetAdsLabel(record.coin_ads);
    DressPreview(m_spine, record.skin);
}

void TabStoreRescueSkins::OnclickTry() {
    MetaUi::Click();
    const StoreRescueSkinItem* tile = Selected();
    if (!tile) return;
    // Taken by value, so a later change of selection cannot alter which skin is tried.
    const int skin = tile->config.skin;
    RewardedVideo::Offer<TabStoreRescueSkins>(
        *this, PLACEMENT_TRY,
        [skin](TabStoreRescueSkins&) {
            TrackingManager::WatchAd(PLACEMENT_TRY);
            MainController::TrySkin(skin);
        },
        [skin](TabStoreRescueSkins&) { MainController::TrySkin(skin); });
}

void TabStoreRescueSkins::OnclickAds() {
    MetaUi::Click();
    RewardedVideo::Offer<TabStoreRescueSkins>(
        *this, PLACEMENT_ADS,
        [](TabStoreRescueSkins&) {
            TrackingManager::WatchAd(PLACEMENT_ADS);
            MainController::BonusCoin(VIDEO_COINS);
        },
        [](TabStoreRescueSkins&) { MainController::BonusCoin(VIDEO_COINS); });
}

void TabStoreRescueSkins::OnclickSelect() {
    MetaUi::Click();
    if (const StoreRescueSkinItem* tile = Selected()) MainController::SelectSkin(tile->config.skin);
}

void TabStoreRescueSkins::OnClickGetFree() {
    MetaUi::Click();
    const StoreRescueSkinItem* tile = Selected();
    if (!tile) return;
    // As with the trial, the skin is fixed at the click. Both callbacks then hand it over at price
    // 0, and only the first is tracked as a watched ad.
    const int skin = tile->config.skin;
    RewardedVideo::Offer<TabStoreRescueSkins>(
        *this, PLACEMENT_GET_FREE,
        [skin](TabStoreRescueSkins&) {
            TrackingManager::WatchAd(PLACEMENT_GET_FREE);
            MainController::BuyCoinSkin(0, skin, false);
        },
        [skin](TabStoreRescueSkins&) { MainController::BuyCoinSkin(0, skin, false); });
}

}  // namespace game
