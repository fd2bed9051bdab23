#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// The constant-pace drive of the motorbike: while it is on, every physics step sets the bike's
/// horizontal velocity to the pace the ride's pacing object gives it, keeping the vertical
/// velocity (gravity and jumps act on that). Player input never changes the horizontal speed.
class AutoMoveMoto final : public engine::Behaviour {
    ENGINE_COMPONENT(AutoMoveMoto)

    /// The bike's body whose horizontal velocity is set (this object's when not set).
    engine::Ref<engine::Rigidbody2D> m_rigidBody;
    /// The pace, world units per second.
    float m_velocityX = 0.0f;
    /// The drive is off.
    bool m_stop = true;
    /// The velocity the drive last applied.
    engine::Vector2 m_velocity;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;

    /// Switches the drive off and stops the bike at once.
    void StopMove();
    void ResumeMove();
    void UpdateVelocity(float velocity);
};

}  // namespace game
