#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The impact effect of a player bullet: for the short life of the effect, every damageable
/// object entering its circle is hurt once. A radius of 0 shows the effect without area damage.
class PlayerBulletExplosion final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerBulletExplosion)

    int m_damage = 0;
    float m_aoe = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    /// Stores the damage and radius; the circle trigger takes the radius.
    void Init(float aoe, int damage);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
