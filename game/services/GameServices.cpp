#include "game/services/GameServices.h"

#include "engine/core/ComponentRegistry.h"
#include "game/services/AdsManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/LeaderBoardManager.h"
#include "game/services/NotificationManager.h"
#include "game/services/PanelNoInternet.h"
#include "game/services/PopupLeaderBoard.h"
#include "game/services/PopupRateUs.h"
#include "game/services/TrackingManager.h"

namespace game {

void GameServices::RegisterComponents() {
    engine::ComponentRegistry::Register<AdsManager>();
    engine::ComponentRegistry::Register<AppOpenAdManager>();
    engine::ComponentRegistry::Register<AppsflyerManager>();
    engine::ComponentRegistry::Register<InAppReviewManager>();
    engine::ComponentRegistry::Register<NotificationManager>();
    engine::ComponentRegistry::Register<TrackingManager>();
    engine::ComponentRegistry::Register<PopupRateUs>();
    engine::ComponentRegistry::Register<PanelNoInternet>();
    engine::ComponentRegistry::Register<LeaderBoardManager>();
    engine::ComponentRegistry::Register<PopupLeaderBoard>();
}

}  // namespace game
