#include "game/modes/autofire/AutoFireController.h"

namespace game {

void AutoFireController::NewBoosterCollectedDisplay(BoosterType boosterType) {
    OnNewBoosterCollectedDisplay.Invoke(boosterType);
}

}  // namespace game
