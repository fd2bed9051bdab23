#pragma once

#include <vector>

#include "game/frame/LevelInfo.h"

namespace game {

/// A challenge level: its index, the main map level that unlocks it, and its variants.
struct ChallengeLevelInfo {
    std::string level;       ///< the level's index in decimal ("0", "1", ...)
    int levelUnlock = 0;     ///< main map level at which it unlocks
    std::string avatarBoss;  ///< sprite shown on the level's card
    std::vector<LevelInfo> levelInfo;

    void Fields(engine::FieldVisitor& v) {
        v.Field("level", level);
        v.Field("levelUnlock", levelUnlock);
        v.Field("avatarBoss", avatarBoss);
        v.Field("levelInfo", levelInfo);
    }
};

}  // namespace game
