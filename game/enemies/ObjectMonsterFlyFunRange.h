#pragma once

#include "game/enemies/MonsterGunnerRange.h"

namespace game {

/// The range of the time-paced gunner flyer.
class ObjectMonsterFlyFunRange final : public MonsterGunnerRange {
    ENGINE_COMPONENT(ObjectMonsterFlyFunRange)
};

}  // namespace game
