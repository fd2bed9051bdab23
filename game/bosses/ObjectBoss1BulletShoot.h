#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
class Transform;
}  // namespace engine

namespace game {

/// Boss 1's straight shot: it flies from its muzzle along the boss's facing at a fixed speed
/// (its place is computed from the game time since it was fired), explodes once on the player
/// (hurting), the terrain or a player's shot, and ends when its "fx_enemi" animation completes.
class ObjectBoss1BulletShoot final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBoss1BulletShoot)

    static constexpr const char* ANIM_LIFETIME = "fx_enemi";
    static constexpr const char* DAMAGE_SOURCE = "5-object-boss-1";
    static constexpr double EXPLOSION_SECONDS = 2.0 / 3.0;

    // Editor fields.
    /// Skeleton of the shot, hidden when it explodes.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// Explosion effect shown where the shot hits.
    engine::Ref<engine::GameObject> m_effectExplosion;
    /// Muzzle flash, scaled to the shot's facing when it is fired.
    engine::Ref<engine::Transform> m_effectMuzzle;

    bool m_dead = false;
    float m_startTime = 0.0f;
    int m_damage = 0;
    float m_bulletSpeed = 0.0f;
    /// 0 flies horizontally, 1 vertically; other values stand still.
    int m_direction = 0;
    engine::Vector3 m_startPos;
    engine::Vector3 m_scale{1, 1, 1};
    engine::Vector3 m_lastPos;
    engine::Vector3 m_baseScale{1, 1, 1};

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// `parent` is the boss's skeleton transform: it and its parent give the facing.
    void Init(int damage, float bulletSpeed, int direction, engine::Vector2 shootPoint, engine::Transform* parent,
              bool soundDefault);
    void StartDestroy();

private:
    void OnAnimComplete(engine::TrackEntry& entry);

    bool m_subscribed = false;
};

}  // namespace game
