#pragma once

#include <string>
#include <vector>

#include "game/modes/autofire/AutoFireRewardComplete.h"

namespace game {

/// A selectable auto-fire world: its rooms in play order and its reward.
struct AutoFireWorldData {
    std::string name;
    int levelUnlock = 0;  ///< open when the main map level is greater than this
    std::string theme;    ///< card picture
    AutoFireRewardComplete reward;
    int firstWeaponIndex = 0;             ///< weapon id offered as trial gun in the first room
    std::vector<std::string> levelPaths;  ///< room template names; the room count is their number

    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("levelUnlock", levelUnlock);
        v.Field("theme", theme);
        v.Field("reward", reward);
        v.Field("firstWeaponIndex", firstWeaponIndex);
        v.Field("levelPaths", levelPaths);
    }
};

}  // namespace game
