#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// A player's totals on the leaderboard server (JSON "level", "point", "skin", "coin").
struct UserDataInfo {
    int level = 0;
    int point = 0;
    int skin = 0;
    int coin = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("level", level);
        v.Field("point", point);
        v.Field("skin", skin);
        v.Field("coin", coin);
    }
};

}  // namespace game
