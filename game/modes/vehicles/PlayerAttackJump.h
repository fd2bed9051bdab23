#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerMoto;

/// The rider's stomp hit-box: a live damageable object entering it is hurt by the rider's stomp
/// damage. The rider switches the box on and off.
class PlayerAttackJump final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerAttackJump)

    /// The rider whose stomp damage the box deals.
    engine::Ref<PlayerMoto> m_playerMotor;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
