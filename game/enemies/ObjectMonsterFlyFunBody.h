#pragma once

#include "game/enemies/MonsterGunnerBody.h"

namespace game {

/// The body of the time-paced gunner flyer.
class ObjectMonsterFlyFunBody final : public MonsterGunnerBody {
    ENGINE_COMPONENT(ObjectMonsterFlyFunBody)
};

}  // namespace game
