#include "game/services/GameServices.h"

#include "engine/core/ComponentRegistry.h"
#include "game/frame/MainController.h"
#include "game/frame/SystemController.h"
#include "game/services/AdsManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/NotificationManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void GameServices::RegisterComponents() {
    engine::ComponentRegistry::Register<AdsManager>();
    engine::ComponentRegistry::Register<AppOpenAdManager>();
    engine::ComponentRegistry::Register<AppsflyerManager>();
    engine::ComponentRegistry::Register<InAppReviewManager>();
    engine::ComponentRegistry::Register<NotificationManager>();
    engine::ComponentRegistry::Register<TrackingManager>();
}

void GameServices::ConnectFrame() {
    SystemController::loadingStartEvent.Remove(&TrackingManager::LoadingStart);
    SystemController::loadingStartEvent.Add(&TrackingManager::LoadingStart);
    SystemController::loadingEndEvent.Remove(&TrackingManager::LoadingEnd);
    SystemController::loadingEndEvent.Add(&TrackingManager::LoadingEnd);
    MainController::buyCoinSkinEvent.Remove(&TrackingManager::UnlockSkin);
    MainController::buyCoinSkinEvent.Add(&TrackingManager::UnlockSkin);
    MainController::buyCoinWeaponEvent.Remove(&TrackingManager::UnlockWeapon);
    MainController::buyCoinWeaponEvent.Add(&TrackingManager::UnlockWeapon);
}

}  // namespace game
