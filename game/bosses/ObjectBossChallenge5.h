#pragma once

#include <optional>
#include <string>

#include "engine/anim/BoneRef.h"
#include "engine/core/CoroutineHandle.h"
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

/// The challenge copy of the fifth boss, the two-gun boss, reduced to one fixed cycle: a
/// horizontal sweep of both guns from just in front of it to the wall ahead (20 units on without
/// one) at 10 units a second, a stun, and a leap onto the player (it rises, hangs over the player
/// with the warning marker on the floor below, holds, falls) whose landing sends the shock wave
/// out to both sides; then the sweep again. No phases, gauge, rocket rain, minions or ghost.
///
/// Its front is +x and it faces the player by the sign of its x scale, except while stunned; the
/// sweep's direction and targets are fixed when it starts. Its body is a dynamic rigid body with
/// a solid collider that hurts and pushes the player it runs into. It dies from its own hurt step
/// (its template has no health bar). A stop or a revive waits until the boss is not leaping.
class ObjectBossChallenge5 : public ObjectBossChallenge {
    ENGINE_COMPONENT(ObjectBossChallenge5)

    enum class State { Idle = 0, Stun = 1, Jump = 2, Fire = 3, Dead = 4 };

    static constexpr const char* ANIM_READY_ATTACK = "ready_attack";
    static constexpr const char* ANIM_AIM_SHOT_LOOP = "aim_shot_loop";
    static constexpr const char* ANIM_AIM_SHOT_END = "aim_shot_end";
    static constexpr const char* ANIM_JUMP_1 = "at1_jump1";
    static constexpr const char* ANIM_JUMP_2 = "at1_jump2";
    static constexpr const char* ANIM_JUMP_3 = "at1_jump3";
    static constexpr const char* ANIM_JUMP_4 = "at1_jump4";
    static constexpr const char* ANIM_JUMP_5 = "at1_jump5";
    static constexpr const char* ANIM_JUMP_6 = "at1_jump6";
    static constexpr const char* EVENT_BEGIN = "begin";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* BONE_AIM_LEFT = "aim_1";
    static constexpr const char* BONE_AIM_RIGHT = "aim_2";
    static constexpr const char* BONE_MUZZLE_LEFT = "672";
    static constexpr const char* BONE_MUZZLE_RIGHT = "666";
    static constexpr const char* DAMAGE_SOURCE = "58-object-boss-challenge-5";

    static constexpr double START_WAIT = 2.0;
    static constexpr double LEAP_WAIT = 1.0;
    static constexpr double HANG_FOLLOW = 1.5;
    static constexpr double HANG_HOLD = 1.0;
    /// The sweep starts this far in front of the boss and runs at this speed (units a second).
    static constexpr float SWEEP_AHEAD = 3.0f;
    static constexpr float SWEEP_SPEED = 10.0f;
    /// The sweep's end when no wall is in front of it, from its start.
    static constexpr float SWEEP_FALLBACK = 20.0f;
    static constexpr float RAY_LIFT = 0.1f;
    static constexpr float WARNING_HEIGHT = 4.0f;
    static constexpr int TRAIL_PIECES = 5;
    static constexpr float TRAIL_HEARING = 5.0f;
    static constexpr float FIRE_HEARING = 50.0f;
    static constexpr float BULLET_AHEAD = 0.5f;
    static constexpr float BULLET_SPREAD = 0.5f;
    static constexpr float FACING_MARGIN = 1.0f;
    static constexpr float GROUND_PROBE = 0.1f;
    static constexpr float PUSH_EPSILON = 1e-5f;
    /// Longest a rise may take to top out, a fall to land, and a stop or revive to wait for the
    /// leap's end.
    static constexpr float RISE_LIMIT = 5.0f;
    static constexpr float FALL_LIMIT = 5.0f;
    static constexpr float FREE_LIMIT = 15.0f;

    // Editor fields.
    /// Seconds of the stun (this boss's own; the base's timeStun is not used).
    float m_timeStun = 2.0f;
    /// Damage of each bullet.
    int m_bulletDamage = 1;
    /// Bullet speed, units a second.
    int m_bulletSpeed = 50;
    /// Upward speed of a leap, units a second.
    float m_forceJump = 50.0f;
    /// Sideways force of the push a player running into the boss takes.
    float m_pushForce = 3000.0f;
    /// The boss's dynamic body.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The boss's solid collider: the ground probe's box.
    engine::Ref<engine::Collider2D> m_collider;
    /// Bullet template (an ObjectMonsterBullet).
    engine::Ref<engine::GameObject> m_bullet;
    /// Where the left gun aims; the sweep moves it.
    engine::Ref<engine::Transform> m_gunLeftTarget;
    /// Where the right gun aims; the sweep moves it.
    engine::Ref<engine::Transform> m_gunRightTarget;
    /// The marker shown where the boss will come down.
    engine::Ref<engine::Transform> m_warning;
    /// The holder of the left landing shock wave's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailLeft;
    /// The holder of the right landing shock wave's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailRight;
    /// Layers of floor and walls.
    int m_groundLayer = 0;
    /// Clip name of a gunshot.
    std::string m_audioFire = "object-enemi-shoot";
    /// Clip name of each shock wave piece.
    std::string m_audioExplode = "explode_1";

    State m_state = State::Idle;
    bool m_grounded = false;
    engine::Vector3 m_baseScale{1, 1, 1};
    /// The looping alert of a hanging leap.
    engine::Ref<engine::GameObject> m_soundWarning;
    engine::BoneRef m_aimBoneLeft;
    engine::BoneRef m_aimBoneRight;
    engine::BoneRef m_rootAimBoneLeft;
    engine::BoneRef m_rootAimBoneRight;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    engine::Routine IHurt() override;

    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    engine::Routine StartBoss() override;

    bool dead() const { return isDead() || deathRun() || m_state == State::Dead; }
    /// The facing sign: +1 while the x scale is not negative.
    float facing() const;

    engine::Vector2 m_gunLeftHeadPos() const;
    engine::Vector2 m_gunRightHeadPos() const;
    engine::Vector2 m_gunLeftDirection() const;
    engine::Vector2 m_gunRightDirection() const;

    engine::Routine IFire();
    engine::Routine IStun();
    engine::Routine IJump();
    engine::Routine IShowTrail();
    void IHideTrail();
    engine::Routine IWaitFinish(std::function<void()> onComplete);
    void OnFireEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    /// A shock wave piece was touched (sent by its contact relay).
    void OnTrailTriggerEnter(engine::Collider2D* collider);

protected:
    void OnAnimComplete(engine::TrackEntry& entry) override;
    void OnDeath() override;

private:
    void Face(float sign);
    void GroundTest();
    void ShowWarning(bool shown);
    void DestroyAlert();
    /// Stops the fight and what it showed (sweeps, shock wave, marker, alert).
    void StopEverything();

    engine::CoroutineHandle m_waitFinish;
};

}  // namespace game
