#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// The turrets' bullet: flies straight along its own right axis at m_speed, hurts the player it
/// enters, bursts on "ground", "wall", "object-box" and the player's bullets, and is removed at
/// once by the helicopter hub's kill-bullet event. One that hits nothing ends after LIFETIME
/// seconds, so missed shots do not pile up.
class ObjectMonsterShooterBullet final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterShooterBullet)

    static constexpr float EXPLOSION_SECONDS = 0.6666667f;
    static constexpr float HEARING_DISTANCE = 100.0f;
    static constexpr float LIFETIME = 20.0f;

    /// The picture, hidden at the burst.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The burst inside the bullet, inactive until it explodes.
    engine::Ref<engine::GameObject> m_effect;
    int m_damage = 0;
    float m_speed = 0.0f;
    bool m_active = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Init(int damage, engine::Vector2 direction, float speed);
    void StartDestroy();
    void OnKillBullet();

private:
    engine::Routine ILifetime();
    bool m_subscribed = false;
};

}  // namespace game
