#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ObjectBase.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class TrackEntry;
}  // namespace engine

namespace game {

/// The rolling monster without a path: each frame it looks left and right along its own height
/// and is pushed towards the player it sees. A live player touching it loses m_healthReduce at
/// the touch and again for every m_timeWaitToHit seconds the contact lasts. A path platform
/// carrying it calls Reset when it leaves.
class ObjectMonsterFollow final : public ObjectBase {
    ENGINE_COMPONENT(ObjectMonsterFollow)

    static constexpr const char* DAMAGE_SOURCE = "ObjectMonsterFollow";

    /// The parent the follower started under.
    engine::Ref<engine::Transform> parent;
    /// Push force per frame.
    int m_force = 80;
    /// Health the player loses at a touch, and again after each wait in contact (points).
    int m_healthReduce = 20;
    /// Seconds of contact before the next hit while the player stays touching.
    float m_timeWaitToHit = 1.0f;
    /// Coins credited at death.
    int m_coin = 10;
    /// Layers the detection rays can hit.
    int m_playerLayer = 0;
    /// The monster's circle, switched off at death.
    engine::Ref<engine::CircleCollider2D> m_collider;
    /// The monster's body, moved at the player.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The body part hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The death explosion's template.
    engine::Ref<engine::GameObject> m_effectDead;
    /// The pending contact hit.
    engine::CoroutineHandle m_timer;
    engine::Vector3 m_scale{1.0f, 1.0f, 1.0f};
    int m_baseForce = 80;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    void Dead() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    /// Back under the remembered parent (world place kept), with its first scale and an
    /// interpolated body.
    void Reset();

private:
    bool TouchesLivePlayer(const engine::Collision2D& collision) const;
    void HurtPlayer();
    engine::Routine IReduceHealth();
    void OnDead(engine::TrackEntry& entry);
    bool m_deathRun = false;
};

}  // namespace game
