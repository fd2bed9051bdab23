#pragma once

#include "game/enemies/ObjectMonsterShooterAcid.h"

namespace game {

/// The double-gun turret: the acid turret with its two guns on "bone_fire_L" and "bone_fire_R".
class ObjectMonsterShooterDoubleGun final : public ObjectMonsterShooterAcid {
    ENGINE_COMPONENT(ObjectMonsterShooterDoubleGun)

protected:
    std::vector<std::string> GunBoneNames() const override { return {"bone_fire_L", "bone_fire_R"}; }
};

}  // namespace game
