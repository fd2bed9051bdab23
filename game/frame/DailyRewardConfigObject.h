#pragma once

#include <optional>
#include <vector>

#include "game/frame/WeekRewardConfig.h"

namespace game {

/// The weekly daily-reward calendars.
struct DailyRewardConfigObject {
    std::vector<WeekRewardConfig> m_rewards;

    /// The first week record whose `week` equals `week`, or none.
    std::optional<WeekRewardConfig> GetWeekRewards(int week) const;

    void Fields(engine::FieldVisitor& v) { v.Field("m_rewards", m_rewards); }
};

}  // namespace game
