#pragma once

namespace game {

/// A hero stat that grows room by room in the auto-fire mode.
enum class StatsType { Health = 1, Attack = 2, AttackSpeed = 3 };

}  // namespace game
