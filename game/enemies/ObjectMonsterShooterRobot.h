#pragma once

#include "game/enemies/ObjectMonsterShooterAcid.h"

namespace game {

/// The robot turret: one gun on "bone_fire", and once a vehicle hub has stopped it a later kill
/// event leaves it frozen.
class ObjectMonsterShooterRobot final : public ObjectMonsterShooterAcid {
    ENGINE_COMPONENT(ObjectMonsterShooterRobot)

protected:
    std::vector<std::string> GunBoneNames() const override { return {"bone_fire"}; }
    bool IgnoresKillWhenStopped() const override { return true; }
};

}  // namespace game
