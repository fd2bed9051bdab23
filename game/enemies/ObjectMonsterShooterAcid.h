#pragma once

#include <string>
#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ObjectBase.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
struct SkeletonEvent;
class TrackEntry;
class Transform;
}  // namespace engine

namespace game {

/// The acid turret, and the base of its two twins (the double gun and the robot): it idles until
/// the player enters its range circle, then faces him, eases its "aim" bone toward him each
/// physics step and fires one bullet from each gun head at every "attack" event of its "attack"
/// animation, pausing m_timeShoot seconds between attacks. Its hurt reaction plays "hit" on
/// track 2 over the firing; its death skips the base death and the coin drop (the object's
/// ItemExtension drops instead). The vehicle hubs' kill event kills it, their stop event freezes
/// it.
///
/// It listens to the hubs and its skeleton only while enabled, so a turret switched on again
/// never answers twice, and its death runs once however many kill events arrive.
class ObjectMonsterShooterAcid : public ObjectBase {
    ENGINE_COMPONENT(ObjectMonsterShooterAcid)

public:
    enum class BodyState { Idle = 0, Dead = 1, Fire = 2, Hit = 3 };
    enum class EyeState { Known = 0, Seen = 1, Ready = 2 };

    static constexpr const char* ANIM_AIM_SHOOTER = "aim";
    static constexpr const char* ANIM_ATTACK = "attack";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* BONE_AIM = "aim";
    static constexpr int MAX_VOLUME = 100;
    /// In helicopter levels the bullets lead the player by this offset.
    static constexpr float LEAD_X = 5.0f;
    static constexpr float LEAD_Y = 0.8f;
    /// A bullet starts this far from its gun head along its flight.
    static constexpr float MUZZLE_OFFSET = 0.5f;
    /// The aim bone moves this share of the way to the target each physics step.
    static constexpr float AIM_EASE = 0.3f;

    /// Health the player loses at a touch of the body (points).
    int m_healthReduce = 0;
    /// Health a bullet takes from the player (points).
    int m_bulletDamage = 5;
    /// Speed of the bullet (units/s).
    float m_bulletSpeed = 8.0f;
    /// Seconds between the end of one attack and the next shot.
    float m_timeShoot = 0.0f;
    /// The facing never changes (false: it turns to the player).
    bool m_ignoreFlip = false;
    /// -1 faces left, 1 faces right.
    int m_direction = 1;
    /// Radius of the range that finds the player (units).
    float m_range = 0.0f;
    /// Scale of the death explosion (1: as made).
    float m_scaleEffectDead = 1.0f;
    /// The turret's body, stopped at death.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The turret's box, switched off at death.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// The circle that finds the player; its radius is `m_range`.
    engine::Ref<engine::CircleCollider2D> m_colliderRange;
    /// The body part hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The death explosion's template.
    engine::Ref<engine::GameObject> m_effectDead;
    /// The bullet template (an inactive part copied at each shot).
    engine::Ref<engine::GameObject> m_bullet;

    bool m_isInit = false;
    bool m_stop = false;
    BodyState m_bodyState = BodyState::Idle;
    EyeState m_eyeState = EyeState::Known;
    engine::Vector3 m_baseScale{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> m_targetObject;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void Dead() override;
    engine::Routine IHurt() override;

    int HealthReduce() const { return m_healthReduce; }
    /// Editing aid: gives the range circle the radius m_range.
    void AdjustRange();

    /// The range circle's relay calls these by name.
    void OnShootTriggerEnter2D(engine::Collider2D* collider);
    void OnShootTriggerExit2D(engine::Collider2D* collider);
    void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
    void OnAnimComplete(engine::TrackEntry& entry);
    void OnKillMonster();
    void OnStopMonster();

    void Fight();
    void Shoot();
    /// Eases the aim bone toward a world point.
    void AimTarget(engine::Vector2 aimTargetPos);
    void UpdateTargetDirection(const engine::Transform& target);

    /// The aim bone was found on the skeleton.
    bool isReadyAim() const;
    /// World positions of the gun heads, left first.
    std::vector<engine::Vector2> GunHeads() const;
    /// The death ran (by hit points or by a hub's kill event).
    bool dying() const { return m_dying; }

protected:
    /// The gun-head bones of this class, left first.
    virtual std::vector<std::string> GunBoneNames() const { return {"tt_3_1", "tp_3_1"}; }
    /// The robot ignores a kill event once it has been stopped.
    virtual bool IgnoresKillWhenStopped() const { return false; }

private:
    engine::Routine IDelayStart();
    engine::Routine IWaitShoot(float duration);
    engine::Routine OnDead(float time);
    void Subscribe();
    void Unsubscribe();
    float DieDistance() const;

    engine::BoneRef m_boneAimShoot;
    std::vector<engine::BoneRef> m_gunBones;
    engine::CoroutineHandle m_corShoot;
    bool m_subscribed = false;
    bool m_dying = false;
    int m_completeToken = 0;
    int m_eventToken = 0;
};

}  // namespace game
