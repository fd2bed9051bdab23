#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// The bosses' rocket: launched at 45 degrees toward a target point, it falls under the world's
/// gravity and turns along its flight at up to 800 degrees a second; it explodes once, on the
/// player (hurting, with its own name as the source), the terrain or a player's shot. One that
/// misses ends after LIFETIME seconds or once it falls out of the level's bounds.
class ObjectBulletParabol final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBulletParabol)

    static constexpr float M_MAX_DEGREES_DELTA = 800.0f;
    static constexpr float EXPLOSION_SECONDS = 0.6666667f;
    static constexpr float LIFETIME = 20.0f;

    /// The shell's body, launched on the arc to the target.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The shell's picture, hidden when it explodes.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The explosion shown where the shell lands.
    engine::Ref<engine::GameObject> m_effectExplosion;
    /// The shell's trail, hidden when it explodes.
    engine::Ref<engine::GameObject> m_effectTrailBullet;
    engine::Ref<engine::Collider2D> m_collider;
    engine::Vector2 m_target;
    int m_damage = 0;
    bool m_dead = false;
    float m_direction = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Init(engine::Vector2 targetPos, int damage, int direction);
    /// The 45-degree launch velocity from the rocket's place toward target. A target lower than
    /// it by more than its distance has no real speed: the rocket then drops from rest.
    engine::Vector2 ParabolVelocity(engine::Vector2 target) const;
    /// The launch for a displacement (dx, dy) under gravity g.
    static engine::Vector2 LaunchVelocity(float dx, float dy, float g);
    engine::Vector2 m_velocity() const;
    void StartDestroy();

private:
    engine::Routine ILifetime();
};

}  // namespace game
