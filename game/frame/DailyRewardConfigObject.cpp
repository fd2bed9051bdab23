/*
 * Finds a week's rewards by its number, not its position in the list.
 */
#include "game/frame/DailyRewardConfigObject.h"

namespace game {

std::optional<WeekRewardConfig> DailyRewardConfigObject::GetWeekRewards(int week) const {
    for (const WeekRewardConfig& w : m_rewards) {
        if (w.week == week) return w;
    }
    return std::nullopt;
}

}  // namespace game
