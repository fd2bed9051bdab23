#pragma once

namespace game {

/// The orders of the leaderboard server's ranked lists.
enum class LeaderBoard { Level = 0, Coin = 1, Skin = 2 };

}  // namespace game
