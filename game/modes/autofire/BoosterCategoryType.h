#pragma once

namespace game {

/// The family of a booster: what it changes.
enum class BoosterCategoryType { Bullet = 0, Stats = 1, Healing = 2, Other = 3 };

}  // namespace game
