#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

/// A straight bullet of an auto-fire monster: once set up it flies along its right axis, hurts
/// the player it touches and ends there, ends on ground, walls and boxes, and flies on through
/// everything else. It ends in its impact effect.
class MonsterBullet final : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterBullet)

    static constexpr const char* DAMAGE_SOURCE = "monster-bullet-sample";
    static constexpr float EFFECT_SECONDS = 0.4f;

    /// The flying body, put to sleep at the impact.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The impact effect's template (inactive).
    engine::Ref<engine::GameObject> m_effect;
    /// Set up and flying.
    bool m_completeInit = false;
    /// Flight speed, world units per second.
    float m_bulletSpeed = 0.0f;
    /// The flying bullet object itself.
    engine::Ref<engine::Transform> m_parent;
    /// Damage to the player, hit points.
    int m_damage = 0;

    void Fields(engine::FieldVisitor& v) override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// Sets the bullet up: its picture (a copy of `bullet` as a child, whose circle sizes the
    /// bullet's own), its impact effect, the flying object, damage and speed.
    void Init(const engine::GameObject* bullet, engine::GameObject* effect, engine::Transform* parent, int damage,
              float bulletSpeed);
    /// The impact: the effect where the bullet is, and the flying object destroyed.
    void Collide();

private:
    void OnContact(const engine::Collider2D& other);
    bool m_collided = false;
};

}  // namespace game
