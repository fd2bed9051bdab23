#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/services/LeaderBoard.h"
#include "game/services/RankInfo.h"

namespace game {

/// A ranked list from the leaderboard server, with the player's own row.
struct RankResponse {
    std::vector<RankInfo> top_users;
    RankInfo current_user;

    void Fields(engine::FieldVisitor& v) {
        v.Field("top_users", top_users);
        v.Field("current_user", current_user);
    }

    /// Patches the list with the player's live totals: the own row takes the totals, replaces
    /// the first row of the same name (or is appended), Coin and Level lists are re-sorted
    /// (descending), a list grown by the append loses its last row, and ranks are renumbered.
    void FakeReatime(LeaderBoard type);
};

}  // namespace game
