#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// The rocket some bosses drop on the player from above: its body falls under gravity with its
/// falling sound; it explodes once, on the player (hurting, with its own name as the source), the
/// floor, a wall or a box, and is gone two thirds of a second later. Anything else it falls past.
class ObjectBossBulletRocket final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBossBulletRocket)

    /// Height above the target point where a boss drops it, nose down.
    static constexpr float DROP_HEIGHT = 20.0f;
    static constexpr float DROP_ROTATION = -90.0f;
    static constexpr double EXPLOSION_SECONDS = 2.0 / 3.0;

    // Editor fields.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    engine::Ref<engine::GameObject> m_effectTrail;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    engine::Ref<engine::BoxCollider2D> m_collider;
    engine::Ref<engine::GameObject> m_explosion;

    bool m_dead = false;
    int m_damage = 0;
    engine::Ref<engine::GameObject> m_soundDrop;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Init(int damage);
    void StartDestroy();
};

}  // namespace game
