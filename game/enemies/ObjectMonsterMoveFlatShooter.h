#pragma once

#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ObjectBase.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
struct SkeletonEvent;
class TrackEntry;
}  // namespace engine

namespace game {

class DropCoinMonster;

/// The walking shooter: a ground monster with two guns. It patrols like the ground walker (kept
/// inside its patrol interval when it has one), runs at the player who comes into its follow
/// range, and stops in its shoot range to aim its "aim" bone at him and fire one bullet from each
/// gun at every "attack" event, again after a pause while he stays. Its two ranges are trigger
/// children whose forwarders call the range handlers by name; their exits react only to the
/// player. Hits slow only its running speed; it dies with the typical monster death.
class ObjectMonsterMoveFlatShooter : public ObjectBase {
    ENGINE_COMPONENT(ObjectMonsterMoveFlatShooter)

public:
    enum class BodyState { Idle = 0, Walk = 1, Run = 2, Dead = 3, Fire = 4, Hit = 5 };
    enum class EyeState { Known = 0, Seen = 1, Ready = 2 };

    static constexpr const char* ANIM_AIM_SHOOTER = "aim";
    static constexpr const char* ANIM_ATTACK = "attack";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_RUN = "run";
    static constexpr const char* ANIM_WALK = "walk";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* BONE_AIM = "aim";
    static constexpr const char* BONE_GUN_LEFT = "tt_3_1";
    static constexpr const char* BONE_GUN_RIGHT = "tp_3_1";
    static constexpr const char* DAMAGE_SOURCE = "23-object-monster-acid-shoot";
    /// Frames the set-up waits after enabling.
    static constexpr int SET_UP_FRAMES = 3;
    /// Bullets aim this far above the target's position.
    static constexpr float AIM_HEIGHT = 0.8f;
    /// A bullet starts this far along its direction from the gun.
    static constexpr float MUZZLE = 0.5f;
    /// Share of the way the aim bone moves towards the target each physics step.
    static constexpr float AIM_EASE = 0.3f;
    /// Turns at the ends of the patrol interval come at most this often (game seconds).
    static constexpr float PATROL_TURN_INTERVAL = 0.5f;
    static constexpr float PATROL_EDGE = 0.00001f;
    /// The aim track's mix-out starts this long after the attack.
    static constexpr float AIM_RELEASE_DELAY = 0.2f;

    // Editor fields.
    /// Patrol interval: the x of the first two points bound the walk.
    std::vector<engine::Vector3> m_path;
    /// Coins the monster gives at death.
    int m_coin = 0;
    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;
    /// Health a bullet takes from the player (points).
    int m_damageBullet = 20;
    /// Speed while running at the player (units/s; 0: it stands).
    float m_speedRun = 5.0f;
    /// Speed of the patrol walk (units/s; 0: it idles).
    float m_speedWalk = 3.0f;
    /// Speed of the bullet (units/s).
    float m_bulletSpeed = 8.0f;
    /// Seconds between shots.
    float m_timeShoot = 1.0f;
    /// -1 walks left, 1 walks right.
    int m_direction = 1;
    /// Layers that count as walls ahead (a layer mask).
    int m_wallLayer = 0;
    /// Scale of the death explosion (1: as made).
    float m_scaleEffectDead = 1.0f;
    /// Starts patrolling at once (false: when told to start).
    bool m_autoStart = true;
    /// The monster's body.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The monster's box; a wall ahead of it turns the monster round.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// The body part hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The death explosion's template.
    engine::Ref<engine::GameObject> m_effectDead;
    /// The bullet template (an inactive part carrying ObjectMonsterShootBullet).
    engine::Ref<engine::GameObject> m_bullet;
    /// The range in which the monster runs at the player.
    engine::Ref<engine::GameObject> m_rangeFollow;
    /// The range in which the monster stops and shoots.
    engine::Ref<engine::GameObject> m_rangeShoot;
    /// Drops the monster's coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;

    BodyState m_bodyState = BodyState::Idle;
    EyeState m_eyeState = EyeState::Known;
    engine::BoneRef m_boneAimShoot;
    engine::BoneRef m_rootAimBoneLeft;
    engine::BoneRef m_rootAimBoneRight;
    engine::Vector3 m_baseScale{0.0f, 0.0f, 0.0f};
    float m_baseSpeed = 0.0f;
    engine::Ref<engine::GameObject> m_targetObject;
    bool m_isMoveWithRange = false;
    float m_timeSwapDirection = 0.0f;
    engine::CoroutineHandle m_corShoot;
    bool m_startBehaviour = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Dead() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;
    engine::Routine IHurt() override;

    void OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void OnAnimComplete(engine::TrackEntry& entry);

    /// Template hooks.
    void StartBehaviour();
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 value, int index);
    void UpdateDirection();

    /// The guns: one bullet from the left gun, then one from the right, aimed at the target.
    void FireGuns();

private:
    // The senses, called by name by the ranges' forwarders.
    void OnFollowTriggerStay2D(engine::Collider2D* other);
    void OnFollowTriggerExit2D(engine::Collider2D* other);
    void OnShootTriggerEnter2D(engine::Collider2D* other);
    void OnShootTriggerExit2D(engine::Collider2D* other);

    engine::Routine ISetUp();
    engine::Routine IWaitShoot();
    void Fight();
    void MoveAt(float speed);
    void Aim();
    void FireGun(const engine::BoneRef& gun);
    /// Back to patrolling: walk, or stand when the walking speed is 0.
    void Patrol();
    void SetFrozen(bool frozen);
    bool Senses() const;
    void Subscribe();
    void Unsubscribe();

    bool m_deathRun = false;
    bool m_subscribed = false;
    engine::CoroutineHandle m_setUp;
    engine::Ref<engine::SkeletonAnimation> m_subscribedSpine;
};

}  // namespace game
