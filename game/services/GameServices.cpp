/*
 * Joins game events to analytics without either side calling the other: the frame and mode
 * controllers raise static events, and the handlers added here pass them to TrackingManager.
 * Component registration is separate and just forwards to the components list.
 */
#include "game/services/GameServices.h"

#include "game/frame/MainController.h"
#include "game/frame/SystemController.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/ComponentList.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// The event has one handler for two reports, first the plain play and then the play with its
// level. Being a named function, it has one address that both Remove and Add can use.
void TrackChallengePlay(int challengeLevel) {
    TrackingManager::ChallengePlay();
    TrackingManager::ChallengePlayLevel(challengeLevel);
}

}  // namespace

void GameServices::RegisterComponents() { components::RegisterServices(); }

void GameServices::ConnectFrame() {
    // Remove comes before Add in each pair so that a repeated call leaves one registration of the
    // handler, not two that would report the same event twice.
    SystemController::loadingStartEvent.Remove(&TrackingManager::LoadingStart);
    SystemController::loadingStartEvent.Add(&TrackingManager::LoadingStart);
    SystemController::loadingEndEvent.Remove(&TrackingManager::LoadingEnd);
    SystemController::loadingEndEvent.Add(&TrackingManager::LoadingEnd);
    MainController::buyCoinSkinEvent.Remove(&TrackingManager::UnlockSkin);
    MainController::buyCoinSkinEvent.Add(&TrackingManager::UnlockSkin);
    MainController::buyCoinWeaponEvent.Remove(&TrackingManager::UnlockWeapon);
    MainController::buyCoinWeaponEvent.Add(&TrackingManager::UnlockWeapon);
    ChallengeController::trackPlayEvent.Remove(&TrackChallengePlay);
    ChallengeController::trackPlayEvent.Add(&TrackChallengePlay);
    AutoFireController::trackCompleteLevelEvent.Remove(&TrackingManager::CompleteLevel);
    AutoFireController::trackCompleteLevelEvent.Add(&TrackingManager::CompleteLevel);
}

}  // namespace game
