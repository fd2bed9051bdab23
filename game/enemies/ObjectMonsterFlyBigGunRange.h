#pragma once

#include "game/enemies/MonsterGunnerRange.h"

namespace game {

/// The range of the speed-paced gunner flyer.
class ObjectMonsterFlyBigGunRange final : public MonsterGunnerRange {
    ENGINE_COMPONENT(ObjectMonsterFlyBigGunRange)
};

}  // namespace game
