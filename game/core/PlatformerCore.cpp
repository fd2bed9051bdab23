/*
 * Registers the modes' and the core's component types and links the challenge hub's coin event to
 * the gameplay hub.
 */
#include "game/core/PlatformerCore.h"

#include "game/core/ComponentList.h"
#include "game/core/GameController.h"
#include "game/modes/ComponentList.h"
#include "game/modes/challenge/ChallengeController.h"

namespace game {

void PlatformerCore::RegisterComponents() {
    components::RegisterModes();
    components::RegisterCore();
}

void PlatformerCore::ConnectModes() {
    // Removing first keeps a repeated call from running UpdateCoin twice per event.
    ChallengeController::updateLevelCoinEvent.Remove(&GameController::UpdateCoin);
    ChallengeController::updateLevelCoinEvent.Add(&GameController::UpdateCoin);
}

}  // namespace game
