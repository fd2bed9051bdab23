#pragma once

#include "game/enemies/MonsterGunnerBody.h"

namespace game {

/// The body of the speed-paced gunner flyer.
class ObjectMonsterFlyBigGunBody final : public MonsterGunnerBody {
    ENGINE_COMPONENT(ObjectMonsterFlyBigGunBody)
};

}  // namespace game
