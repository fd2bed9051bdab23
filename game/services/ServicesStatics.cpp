/*
 * Returns the services' shared state to its starting values, some of it directly and some through
 * a class's own reset function.
 */
#include "game/services/ServicesStatics.h"

#include "game/services/AdsManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/AppSetIdProvider.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/QELTBISetup.h"
#include "game/services/TrackingManager.h"
#include "game/services/TrackingProgress.h"

namespace game {

void ServicesStatics::Reset() {
    LeaderBoardManager::loginEvent.Clear();
    LeaderBoardManager::rankEvent.Clear();

    AdsManager::api.Reset();
    AppOpenAdManager::instance.Reset();
    AppSetIdProvider::ResetStatics();
    InAppReviewManager::instance.Reset();
    LeaderBoardManager::api.Reset();
    // Also empties both event queues, so events still waiting to be sent are dropped, and makes
    // the next SessionIndex call count a new session.
    TrackingManager::ResetStatics();
    TrackingProgress::Use(nullptr);
    TrackingProgress::levelName.clear();
    QELTBISetup::serverUrl.clear();
    QELTBISetup::apiKey.clear();
}

}  // namespace game
