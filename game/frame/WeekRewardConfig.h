#pragma once

#include <vector>

#include "game/frame/DayRewardConfig.h"

namespace game {

/// One week of the daily-reward calendar (seven days are used).
struct WeekRewardConfig {
    int week = 0;
    std::vector<DayRewardConfig> dayRewards;

    void Fields(engine::FieldVisitor& v) {
        v.Field("week", week);
        v.Field("dayRewards", dayRewards);
    }
};

}  // namespace game
