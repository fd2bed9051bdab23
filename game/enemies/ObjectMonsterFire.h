#pragma once

#include "engine/core/Ref.h"
#include "game/core/ObjectBase.h"

namespace engine {
class Rigidbody2D;
struct SkeletonEvent;
class TrackEntry;
}  // namespace engine

namespace game {

class DropCoinMonster;

/// The fire monster: stands and spits a horizontal fire bullet on a fixed rhythm, idling
/// m_timeShoot seconds, then attacking and firing at the "attack" event. Hits during the attack
/// cost hit points without a hurt reaction. It hurts the player on contact through its own
/// trigger and through child parts (ObjectMonsterFireChild), and dies with the typical monster
/// death after stopping its cycle.
///
/// It listens to its skeleton only while enabled; its death runs once.
class ObjectMonsterFire final : public ObjectBase {
    ENGINE_COMPONENT(ObjectMonsterFire)

    static constexpr const char* DAMAGE_SOURCE = "23-object-monster-double-gun";
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_ATTACK = "attack";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* EVENT_ATTACK = "attack";

    /// Health the player loses at a touch (points).
    int healthReducee = 20;
    /// Health a bullet takes from the player (points).
    int m_damageBullet = 20;
    /// Speed of the bullet (units/s).
    float m_bulletSpeed = 5.0f;
    /// Seconds between shots.
    float m_timeShoot = 2.0f;
    /// Scale of the death explosion (1: as made).
    float m_scaleEffectDead = 1.0f;
    /// The bullet template (an inactive part copied at each shot).
    engine::Ref<engine::GameObject> m_bullet;
    /// The death explosion's template.
    engine::Ref<engine::GameObject> m_effectDead;
    /// The body part hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The monster's body (loaded, read by nothing yet).
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// Drops the monster's coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
    /// Starts shooting at once (false: when told to start).
    bool m_autoStart = true;
    bool m_dead = false;
    bool m_startBehaviour = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead() override;

    /// Template hook: starts the cycle of a monster made with m_autoStart off (once).
    void StartBehaviour();
    bool IsDead() const { return m_dead; }
    int GetDamage() const { return m_damageBullet; }
    float GetBulletSpeed() const { return m_bulletSpeed; }

    void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
    void OnAnimComplete(engine::TrackEntry& entry);
    void Shoot();

private:
    engine::Routine IDelayStart();
    engine::Routine ScheduleShoot();
    engine::Routine OnDead(float time);
    void Subscribe();
    void Unsubscribe();
    int m_completeToken = 0;
    int m_eventToken = 0;
};

}  // namespace game
