/*
 * Binds the panel's OnclickAds message to a rewarded video offer whose callbacks both pay out
 * StoreListTab::VIDEO_COINS.
 */
#include "game/meta/TabStorePackages.h"

#include "game/frame/MainController.h"
#include "game/meta/RewardedVideo.h"
#include "game/meta/StoreListTab.h"
#include "game/services/TrackingManager.h"

namespace game {

void TabStorePackages::Awake() { Messages("OnclickAds", &TabStorePackages::OnclickAds); }

void TabStorePackages::OnclickAds() {
    // Both callbacks grant the coins, but only the first reports a watched ad to tracking.
    RewardedVideo::Offer<TabStorePackages>(
        *this, PLACEMENT_ADS,
        [](TabStorePackages&) {
            TrackingManager::WatchAd(PLACEMENT_ADS);
            MainController::BonusCoin(StoreListTab::VIDEO_COINS);
        },
        [](TabStorePackages&) { MainController::BonusCoin(StoreListTab::VIDEO_COINS); });
}

}  // namespace game
