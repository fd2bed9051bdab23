#pragma once

namespace game {

/// Move input and facing: none, right or left.
enum class EDirection { None = 0, Right = 1, Left = -1 };

}  // namespace game
