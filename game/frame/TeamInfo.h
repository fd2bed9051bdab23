#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// A two-character team: each member's skin and weapon, its avatar, unlock level and price.
struct TeamInfo {
    int id = 0;
    int skin1 = 0;
    int weapon1 = 0;
    int skin2 = 0;
    int weapon2 = 0;
    std::string avatar;  ///< sprite name
    int levelUnlock = 0;
    int cost = 0;  ///< coins

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("skin1", skin1);
        v.Field("weapon1", weapon1);
        v.Field("skin2", skin2);
        v.Field("weapon2", weapon2);
        v.Field("avatar", avatar);
        v.Field("levelUnlock", levelUnlock);
        v.Field("cost", cost);
    }
};

}  // namespace game
