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
    /// Skeleton of the rocket, hidden when it explodes.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// Trail effect behind the rocket, hidden when it explodes.
    engine::Ref<engine::GameObject> m_effectTrail;
    /// Body that falls under gravity; stops simulating when the rocket explodes.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// Hit box of the rocket, switched off when it explodes.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// Explosion effect shown where the rocket hits.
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
