#pragma once

#include "game/frame/WeaponReward.h"

namespace game {

/// The reward of one day of the daily-reward calendar.
struct DayRewardConfig {
    int coinQuantity = 0;
    int heartQuantity = 0;
    WeaponReward weapon;
    int skin = 0;  ///< a skin granted; 0 for none

    void Fields(engine::FieldVisitor& v) {
        v.Field("coinQuantity", coinQuantity);
        v.Field("heartQuantity", heartQuantity);
        v.Field("weapon", weapon);
        v.Field("skin", skin);
    }
};

}  // namespace game
