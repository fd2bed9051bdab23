#pragma once

#include <string>
#include <utility>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/BossBody.h"
#include "game/bosses/ObjectBoss.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class Collider2D;
class Collision2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
struct SkeletonEvent;
}  // namespace engine

namespace game {

/// What the flying machine of boss 6 is, main or challenge copy (`Base` is the boss base it
/// stands on): its body, its facing and ground probe, its flight with the bombs it drops, its
/// volley of three laser shots and the harm it does by contact, bomb, trail and laser. The boss
/// itself says what its phases are (EnterIdle, EnterFlight, flying), what a landing leads to
/// (IFire, OnFlightEnd), when a flight is cut short, and where it differs in sound or harm.
///
/// Its front is +x: it faces by the sign of its x scale (toward its flight while flying, toward
/// the player otherwise, see Steer).
template <class Base>
class BossFlyer : public BossBody<Base> {
public:
    using BossBody<Base>::m_collider;
    using BossBody<Base>::m_groundLayer;
    using BossBody<Base>::m_grounded;

    static constexpr const char* ANIM_TAKE_OFF = "tranf_1";
    static constexpr const char* ANIM_FLY_TRANSFORM = "fly_tranf";
    static constexpr const char* ANIM_FLY = "fly2";
    static constexpr const char* ANIM_LAND = "tranf_2";
    static constexpr const char* ANIM_OVERHEAT = "idle_tranf_overheated";
    static constexpr const char* ANIM_SHOOT_LEFT = "shoot_L";
    static constexpr const char* ANIM_SHOOT_RIGHT = "shoot_R";
    static constexpr const char* ANIM_SHOOT_BOTH = "shoot_L_R";
    static constexpr const char* OVERHEATED = "_overheated";
    static constexpr const char* EVENT_BEGIN = "begin";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* BONE_AIM_LEFT = "aim_1";
    static constexpr const char* BONE_AIM_RIGHT = "aim_2";
    static constexpr const char* BONE_RAY_ROOT = "bone7";

    static constexpr double START_WAIT = 2.0;
    static constexpr double BOMB_FIRST_WAIT = 0.5;
    /// Hearing distance of a bomb's hit.
    static constexpr float BOMB_HEARING = 50.0f;
    /// How long a bomb's blast shows before it is removed (s).
    static constexpr float BLAST_SECONDS = 2.0f / 3.0f;
    static constexpr float SIDE_RAY_LIFT = 5.0f;
    static constexpr float SIDE_MARGIN = 3.0f;
    static constexpr float WALL_PROBE = 3.1f;
    static constexpr float FACING_MARGIN = 1.0f;
    static constexpr float FACING_TOLERANCE = 1e-6f;
    static constexpr float PUSH_FORCE = 3000.0f;
    static constexpr float RAY_LENGTH = 1000.0f;
    static constexpr int TRAIL_PIECES = 5;
    static constexpr double LAND_EARLY = 0.3;
    static constexpr double OVERHEAT_WAIT = 1.0;
    static constexpr double STOMP_TO_VOLLEY = 0.5;
    static constexpr double VOLLEY_PAUSE = 1.0;
    static constexpr double RAY_WINDOW = 0.1;
    /// Longest a landing may take to reach the ground.
    static constexpr float LANDING_LIMIT = 5.0f;

    // Editor fields (each boss visits them in its own Fields).
    /// Seconds of a normal flight: up, to one wall, to the other and back.
    float m_timeMoveNormal = 10.0f;
    /// Seconds of a flight while angry: up and to one wall.
    float m_timeMoveAngry = 5.0f;
    /// Seconds between two bombs of a burst.
    float m_timeBoom = 0.2f;
    /// Seconds of the pause after a burst of bombs.
    float m_timeBoomIdle = 1.0f;
    /// A burst ends once its bomb count exceeds this.
    float m_maxBoom = 5.0f;
    /// Flight height above the take-off point, units.
    float m_flyY = 5.0f;
    /// Health fraction at or below which the boss is angry.
    float m_angryHpRatio = 0.3f;
    /// Body of the boss: dynamic on the ground, kinematic in flight.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// Bomb template (with a contact relay naming OnBoomCollisionEnter), dropped in flight.
    engine::Ref<engine::GameObject> m_bullet;
    /// Explosion effect copied where a bomb hits.
    engine::Ref<engine::GameObject> m_effectBullet;
    /// Aim target of the volley, put on the wall ahead; it also sets the laser ray's reach.
    engine::Ref<engine::Transform> m_gunLeftTarget;
    /// Aim target of the right gun, put with the left one on the wall ahead.
    engine::Ref<engine::Transform> m_gunRightTarget;
    /// Layers of the player: what the laser ray hurts.
    int m_playerLayer = 0;
    /// The holder of the left fire trail's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailLeft;
    /// The holder of the right fire trail's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailRight;
    /// Clip name of an explosion (a bomb's hit, each fire trail piece).
    std::string m_audioExplode = "explode_1";
    /// Clip name of a laser shot.
    std::string m_audioLaser = "boss_laser";

    /// The next flight heads to the right wall first.
    bool m_turnRight = false;
    engine::Vector2 m_lastPos;
    /// "" or "_overheated": the suffix of the animations that have an angry variant.
    std::string m_animExtend;
    /// The one-time overheating animation has played.
    bool m_transform = false;
    engine::BoneRef m_aimBoneLeft;
    engine::BoneRef m_aimBoneRight;
    engine::BoneRef m_rootAimBoneLeft;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    /// A short wait at rest, then the first flight.
    engine::Routine StartBoss() override;

    bool angry() const { return this->remainHp() <= m_angryHpRatio; }
    virtual bool dead() const = 0;
    /// +1 while the x scale is positive (facing right), else -1.
    float facing() const;

    /// Takes off and flies its path (two side points while angry, four otherwise) dropping
    /// bombs; a flight that CutsFlightShort stops in front of a wall and goes to IFire, one that
    /// ends goes to OnFlightEnd. Each flight heads to the other wall first.
    engine::Routine IFly();
    /// Drops a bomb from the boss's center every m_timeBoom while flying, pausing m_timeBoomIdle
    /// after each burst.
    engine::Routine IBoom();
    void OnBoomCollisionEnter(const engine::Collision2D* collision);
    /// The side points of a flight: 3 short of the walls at (x, y + m_flyY); a side without a wall
    /// keeps the boss's own x.
    std::pair<engine::Vector3, engine::Vector3> SidePoints() const;
    /// The landing attack (or, for a boss that has one, the landing's stun or summon).
    virtual engine::Routine IFire() = 0;
    void OnTrailTriggerEnter(engine::Collider2D* collider);
    /// Aims both guns at the wall ahead and plays the three shots, idling `pause` between them.
    engine::Routine IVolley(double pause);
    void OnFireEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    /// The laser ray along the facing, for RAY_WINDOW: the first frame it finds the player hurts.
    engine::Routine IFireRay();

protected:
    using Base::AnimationLength;
    using Base::PlayAnimation;
    using Base::PlayerPosition;
    using Base::StartFight;
    using Base::WaitBounded;
    using BossBody<Base>::Face;
    using BossBody<Base>::GroundTest;

    void OnHurtAlive() override;

    /// The boss's phase: at rest before its first flight, in the air, and whether it is.
    virtual void EnterIdle() = 0;
    virtual void EnterFlight() = 0;
    virtual bool flying() const = 0;
    /// A normal flight is cut short at a wall when this holds (checked every update).
    virtual bool CutsFlightShort() const { return angry(); }
    /// A flight that ran its whole path has ended between these side points.
    virtual void OnFlightEnd(engine::Vector3 leftPoint, engine::Vector3 rightPoint) = 0;
    /// The boss does no harm now (no contact, bomb, trail or ray damage).
    virtual bool harmless() const { return false; }
    /// A shot of the volley starts.
    virtual void OnVolleyShot() {}
    /// The sounds of a laser shot leaving.
    virtual void PlayLaserSound() = 0;
    /// The source name of the boss's damage to the player.
    virtual const char* damageSource() const = 0;

    /// Turns the boss (toward its flight while flying, toward the player otherwise) and reads
    /// the ground.
    void Steer();
    engine::Routine WaitGrounded();
    void SetBody(bool dynamic);
    /// The collider back at its template's offset, and raised by its half height for a flight.
    void ResetCollider();
    void RaiseCollider();
    void PlayIdleLoop();
    void HideTrail();
    /// Finds the aim bones and the ray's root bone on the skeleton.
    void FindAimBones(engine::SkeletonAnimation& skeleton);
    engine::Vector2 RayRoot() const;
    void HurtPlayer();

    float m_restOffsetY = 0.0f;
};

extern template class BossFlyer<ObjectBoss>;
extern template class BossFlyer<ObjectBossChallenge>;

}  // namespace game
