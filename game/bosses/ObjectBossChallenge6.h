#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

/// The challenge copy of the sixth boss, the flying machine: it takes off, flies a path between
/// the walls of its arena dropping bombs in bursts, and lands; every landing ends in a stun.
/// While its health is above its angry ratio it lands and is stunned; at or below it (its
/// animations take their "_overheated" variants, overheating once) it flies shorter paths and
/// lands with a stomp that sends fire trails along the ground to both sides and a volley of three
/// laser shots along its facing, then is stunned. A normal flight during which it turns angry
/// stops in front of a wall. No gauge, mega charge or acid minions.
///
/// Its front is +x: it faces by the sign of its x scale (toward its flight while flying, toward
/// the player otherwise); while stunned it neither turns nor reads the ground. It takes damage
/// in every phase, flying included, and dies from its own hurt step (its template has no health
/// bar).
class ObjectBossChallenge6 : public ObjectBossChallenge {
    ENGINE_COMPONENT(ObjectBossChallenge6)

    enum class State { Idle = 0, Stun = 1, Fly = 2, Fire = 3, Dead = 4 };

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
    static constexpr const char* DAMAGE_SOURCE = "58-object-boss-challenge-6";

    static constexpr double START_WAIT = 2.0;
    static constexpr double BOMB_FIRST_WAIT = 0.5;
    static constexpr float WALL_PROBE = 3.1f;
    static constexpr float GROUND_PROBE = 0.1f;
    static constexpr float FACING_MARGIN = 1.0f;
    static constexpr float FACING_TOLERANCE = 1e-6f;
    static constexpr float PUSH_FORCE = 3000.0f;
    static constexpr float RAY_LENGTH = 1000.0f;
    static constexpr float SOUND_FAR = 50.0f;
    static constexpr float TRAIL_HEARING = 5.0f;
    static constexpr int TRAIL_PIECES = 5;
    /// How long the stomp's fire trails hold the landing before the volley goes on.
    static constexpr double TRAIL_SECONDS = 2.0;
    static constexpr double LAND_EARLY = 0.3;
    static constexpr double OVERHEAT_WAIT = 1.0;
    static constexpr double STOMP_TO_VOLLEY = 0.5;
    static constexpr double VOLLEY_PAUSE = 1.0;
    static constexpr double RAY_WINDOW = 0.1;
    /// Longest a landing may take to reach the ground.
    static constexpr float LANDING_LIMIT = 5.0f;

    // Editor fields.
    /// Seconds of a normal flight (up, one side, the other, back).
    float m_timeMoveNormal = 10.0f;
    /// Seconds of a flight while angry: up and to one wall.
    float m_timeMoveAngry = 5.0f;
    /// Seconds between two bombs of a burst.
    float m_timeBoom = 0.2f;
    /// Seconds of the pause after a burst of bombs.
    float m_timeBoomIdle = 1.0f;
    /// A burst ends once its bomb count exceeds this.
    float m_maxBoom = 5.0f;
    /// Seconds of the stun (this boss's own; the base's timeStun is not used).
    float m_timeStun = 2.0f;
    /// Flight height above the take-off point, units.
    float m_flyY = 5.0f;
    /// Health fraction at or below which the boss is angry.
    float m_angryHpRatio = 0.3f;
    /// The boss's body (kinematic in flight).
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The boss's solid collider: the ground probe's box; it rides half its height higher in flight.
    engine::Ref<engine::Collider2D> m_collider;
    /// Bomb template (with a contact relay naming OnBoomCollisionEnter), dropped in flight.
    engine::Ref<engine::GameObject> m_bullet;
    /// Explosion effect copied where a bomb hits.
    engine::Ref<engine::GameObject> m_effectBullet;
    /// Where the left laser aims; it also sets the laser ray's reach.
    engine::Ref<engine::Transform> m_gunLeftTarget;
    /// Where the right laser aims: put with the left target on the wall ahead.
    engine::Ref<engine::Transform> m_gunRightTarget;
    /// Layers of floor and walls.
    int m_groundLayer = 0;
    /// Layers of the player: what the laser ray hurts.
    int m_playerLayer = 0;
    /// The holder of the left fire trail's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailLeft;
    /// The holder of the right fire trail's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailRight;
    /// Clip name of an explosion (bombs, trail pieces).
    std::string m_audioExplode = "explode_1";
    /// Clip name of a laser shot.
    std::string m_audioLaser = "boss_laser";

    State m_state = State::Idle;
    bool m_grounded = false;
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

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    engine::Routine IHurt() override;

    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    engine::Routine StartBoss() override;

    bool angry() const { return remainHp() <= m_angryHpRatio; }
    bool dead() const { return isDead() || deathRun() || m_state == State::Dead; }
    /// +1 while the x scale is positive (facing right), else -1.
    float facing() const;

    engine::Routine IFly();
    engine::Routine IBoom();
    void OnBoomCollisionEnter(const engine::Collision2D* collision);
    /// The side points of a flight: 3 short of the walls at (x, y + m_flyY); a side without a
    /// wall keeps the boss's own x.
    std::pair<engine::Vector3, engine::Vector3> SidePoints() const;
    engine::Routine IFire();
    engine::Routine IStun();
    engine::Routine IStomp();
    void HideTrail();
    void OnTrailTriggerEnter(engine::Collider2D* collider);
    engine::Routine IVolley();
    void OnFireEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    engine::Routine IFireRay();

protected:
    void OnHurtAlive() override;
    void OnAnimComplete(engine::TrackEntry& entry) override;
    void OnDeath() override;

private:
    void Face(float sign);
    void GroundTest();
    engine::Routine WaitGrounded();
    void SetBody(bool dynamic);
    /// The collider back at its template's offset, and raised by its half height for a flight.
    void ResetCollider();
    void RaiseCollider();
    void PlayIdleLoop();
    /// Stops the fight and leaves the air: body dynamic, collider back, trails hidden.
    void StopEverything();
    engine::Vector2 RayRoot() const;
    void HurtPlayer();

    engine::Vector3 m_baseScale{1, 1, 1};
    float m_restOffsetY = 0.0f;
};

}  // namespace game
