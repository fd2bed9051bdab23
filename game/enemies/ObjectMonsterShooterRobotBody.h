#pragma once

#include "game/enemies/ObjectMonsterShooterAcidBody.h"

namespace game {

/// The body part of the robot turret; it hurts as the acid turret's does.
class ObjectMonsterShooterRobotBody final : public ObjectMonsterShooterAcidBody {
    ENGINE_COMPONENT(ObjectMonsterShooterRobotBody)
};

}  // namespace game
