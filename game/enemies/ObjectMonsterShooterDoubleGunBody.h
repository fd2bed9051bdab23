#pragma once

#include "game/enemies/ObjectMonsterShooterAcidBody.h"

namespace game {

/// The body part of the double-gun turret; it hurts as the acid turret's does.
class ObjectMonsterShooterDoubleGunBody final : public ObjectMonsterShooterAcidBody {
    ENGINE_COMPONENT(ObjectMonsterShooterDoubleGunBody)
};

}  // namespace game
