#pragma once

#include "game/enemies/MonsterPathShooter.h"

namespace game {

/// The twin of the firing path flyer with the other fire bullet, which also explodes on wooden
/// platforms.
class ObjectMonsterFly4 final : public MonsterPathShooter {
    ENGINE_COMPONENT(ObjectMonsterFly4)

    static constexpr const char* DAMAGE_SOURCE = "23-object-monster-fly-boom";

protected:
    const char* DamageSource() const override { return DAMAGE_SOURCE; }
    void Shoot() override;
};

}  // namespace game
