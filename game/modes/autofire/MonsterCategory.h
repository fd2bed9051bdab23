#pragma once

namespace game {

/// The monster kinds of the auto-fire mode, for their base stats.
enum class MonsterCategory {
    None = -1,
    MonsterAcid = 0,
    MonsterDoubleGun = 1,
    MonsterFlyBigGun = 2,
    MonsterFlyBoom = 3,
    MonsterFlyFun = 4,
    MonsterFly = 5,
    MonsterRobot = 6,
    MonsterSlimeGreen = 7,
    MonsterSpider = 8,
};

}  // namespace game
