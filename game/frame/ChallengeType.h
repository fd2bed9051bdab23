#pragma once

namespace game {

/// The difficulty variant of a challenge level.
enum class ChallengeType { Easy = 0, Medium = 1, Hard = 2 };

/// The variant's name ("Easy", "Medium", "Hard"), shown and reported as the difficulty.
const char* ChallengeTypeName(ChallengeType type);

}  // namespace game
