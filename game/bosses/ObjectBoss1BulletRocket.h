#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// Boss 1's homing rocket: it flies nose first at a fixed speed and turns toward the point its
/// target stood at when it was fired; it explodes once on the player (hurting, with its own name
/// as the source), the terrain or a player's shot.
class ObjectBoss1BulletRocket : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBoss1BulletRocket)

    static constexpr float TURN_RATE = 200.0f;
    static constexpr float DIRECTION_EPSILON = 0.00001f;
    static constexpr double EXPLOSION_SECONDS = 2.0 / 3.0;
    /// A rocket that never meets anything is gone after this many seconds.
    static constexpr double LIFETIME = 20.0;

    // Editor fields.
    /// Skeleton of the rocket, hidden when it explodes.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// Explosion effect shown where the rocket hits.
    engine::Ref<engine::GameObject> m_effectExplosion;
    /// Body that flies the rocket; stops simulating when it explodes.
    engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
    /// Trail effect behind the rocket, hidden when it explodes.
    engine::Ref<engine::GameObject> m_effectTrailBullet;

    bool m_dead = false;
    int m_damage = 0;
    float m_bulletSpeed = 0.0f;
    engine::Vector3 m_pointTarget;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Init(int damage, float bulletSpeed, engine::Vector2 shootPoint, engine::Vector2 pointTarget,
              bool soundDefault);
    void StartDestroy();
    /// The angular velocity (degrees a second) that turns a rocket whose up axis is `up` toward `dir`.
    static float TurnRate(engine::Vector2 up, engine::Vector2 dir);

private:
    engine::Routine ILifetime();
};

}  // namespace game
