#pragma once

#include "engine/core/Vector2.h"

namespace game {

/// The result of the current or last level run, filled by the gameplay hub and shown by the
/// home screen.
struct LevelResult {
    bool isComplete = false;      ///< the level was won
    bool isReplay = false;        ///< a replay that must not complete again
    int mapLevel = 0;             ///< map level of the run
    int realMapLevel = 0;         ///< its index in the level list
    int oldCoin = 0;              ///< coin total before the level's reward
    int coin = 0;                 ///< coins picked up, before the five-fold credit
    int heart = 0;                ///< stays 0
    int bonusHeart = 0;           ///< bonus hearts the run may spend on a revive
    engine::Vector2 petPosition;  ///< where the pet stood
    int heartUsing = 0;           ///< hearts spent on revives in this run
};

}  // namespace game
