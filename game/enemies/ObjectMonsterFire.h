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

    int healthReducee = 20;
    int m_damageBullet = 20;
    float m_bulletSpeed = 5.0f;
    float m_timeShoot = 2.0f;
    float m_scaleEffectDead = 1.0f;
    engine::Ref<engine::GameObject> m_bullet;
    engine::Ref<engine::GameObject> m_effectDead;
    engine::Ref<engine::GameObject> m_body;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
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
