#pragma once

namespace game {

/// The boosters of the auto-fire and challenge modes.
enum class BoosterType {
    Unknown = -1,  ///< a reel without a result
    DamageUp = 0,
    HealOnKill = 1,
    HealFull = 2,
    Heal20 = 3,
    Heal50 = 4,
    BouncyWall = 5,
    MultiShot = 6,
    DoubleShot = 7,
    SpreadShot = 8,
    HomingShot = 9,
    ChainShot = 10,
    HeadShot = 11,
    Tanker = 12,
    FastShot = 13,
    Critical = 14,
    Lenght = 15,  ///< one past the last kind
};

}  // namespace game
