#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/BossGunner.h"
#include "game/bosses/ObjectBoss.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class ObjectBossSummonMonster;

/// The fifth main boss: a heavy two-gun boss that alternates gun sweeps with leaps. In its first
/// phase it sweeps both guns along the outline of the room (floor, far wall, ceiling, near wall)
/// from just in front of it, and then leaps: it rises, hangs above the player with a warning
/// marker on the floor below, following the player for 1.5 s and holding for 1 s, and drops; the
/// landing sends a shock wave of five pieces out to both sides. At or below its angry ratio it
/// summons minions, runs to its jump point, jumps onto it, sweeps the floor line it came from
/// and leaps back down onto the player. Damage fills the power gauge; a full gauge turns the next
/// decision into a rain of rockets dropped on the player, during which the boss cannot be hurt.
///
/// Unlike the other bosses its front is +x: it faces the player by the sign of its x scale
/// (negative toward a player on its left). Its body is a dynamic rigid body with a solid collider
/// that hurts and pushes the player it runs into.
///
/// A stop (the player stopped) or a revive waits until the boss is free (not leaping, not on the
/// jump point, not raining rockets); the stop then ends the fight for good until the revive
/// restarts it. Every wait on the world (the rise, the fall, the landing) and every completion
/// the chain goes on from is bounded.
class ObjectBoss5 : public BossGunner<ObjectBoss> {
    ENGINE_COMPONENT(ObjectBoss5)

    enum class State { Idle = 0, Stun = 1, Jump = 2, Fire = 3, Dead = 4, Summon = 5, Move = 6, JumpAir = 7, Angry = 8 };
    enum class Direction { Left = -1, Right = 1 };

    static constexpr float M_SPEED_ATTACK = 10.0f;
    static constexpr float M_DISTANCE_FIRE = 3.0f;
    static constexpr const char* ANIM_SPOT_JUMP = "at1_jump_full_view";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT_MIX = "hit_mix";
    static constexpr const char* ANIM_RUN = "run";
    static constexpr const char* DAMAGE_SOURCE = "5-object-boss-5";

    static constexpr double LEAP_TO_PLAYER_WAIT = 0.5;
    static constexpr float ROCKET_HEIGHT = 20.0f;
    static constexpr float JUMP_POINT_SHORT = 3.0f;
    static constexpr float AIR_JUMP_HEIGHT = 1.0f;
    static constexpr double AIR_JUMP_EARLY = 0.25;
    static constexpr float IGNORE_RADIUS = 500.0f;
    static constexpr float RAY_LENGTH = 1000.0f;
    /// Air sweep's end when no wall is in front of it.
    static constexpr float AIR_SWEEP_FALLBACK = 20.0f;
    static constexpr float BULLET_AHEAD = 2.5f;
    static constexpr float HIT_MIX_OUT = 0.1f;
    static constexpr float DEAD_SHAKE_SHARE = 0.75f;
    /// Longest a stop or a revive waits for the boss to be free.
    static constexpr float FREE_LIMIT = 20.0f;
    /// Most probes of a sweep path: a bound for outlines whose segments come out vanishingly short.
    static constexpr int MAX_PROBES = 16;

    // Editor fields.
    /// Health fraction at or below which the second phase is chosen.
    float m_angryHpRatio = 0.0f;
    /// Damage that fills the power gauge; 0 or less means no gauge and no rocket rain.
    float m_powerAngry = 0.0f;
    /// Seconds of the first-phase sweep.
    float m_timeShoot = 2.0f;
    /// Damage of each rocket of the rocket rain, health points.
    int m_bulletRocketDamage = 1;
    /// Speed of the run to the jump point and of the jump onto it.
    float m_speedMove = 8.0f;
    /// Seconds the rocket warning follows the player.
    float m_timeWaitRocket = 1.0f;
    /// Count of rockets of the rocket rain, each after its own warning.
    int m_maxRocketAngry = 3;
    /// Rocket template (an ObjectBossBulletRocket), dropped from above each warning of the rain.
    engine::Ref<engine::GameObject> m_bulletRocket;
    /// The jump point of the second phase (left in place in the world when the boss moves).
    engine::Ref<engine::Transform> m_pointJump;
    /// Colliders the boss passes through while leaping.
    int m_ignoreLayer = 0;
    /// Spawner of the monsters the summon leap calls in; it stops at the boss's death.
    engine::Ref<ObjectBossSummonMonster> m_summonMonster;
    /// The afterimage of the summon leap and the rocket rain.
    engine::Ref<engine::GameObject> m_skeletonGhost;

    std::vector<engine::Ref<engine::Collider2D>> m_ignoreObjects;
    State m_state = State::Idle;
    Direction m_direction = Direction::Right;
    /// The fight was stopped (the player stopped) and waits for the revive.
    bool m_stopped = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    engine::Routine IHurt() override;
    void Dead() override;
    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    engine::Routine StartBoss() override;
    float powerThreshold() const override { return m_powerAngry; }

    /// The second phase.
    bool m_isStateTransition() const { return remainHp() <= m_angryHpRatio; }
    bool dead() const override { return isDead() || deathRun() || m_state == State::Dead; }
    /// Free for a stop or a revive: not leaping, not on the jump point, not raining rockets.
    bool isFree() const { return m_state != State::Jump && m_state != State::JumpAir && m_state != State::Angry; }

    // Gunfire.
    engine::Routine IFireWithTime();
    engine::Routine IFireAir(float lastY);
    void OnFireEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    /// Points an aim bone at a world position.
    void AimTarget(const engine::BoneRef& bone, engine::Vector2 aimTargetPos);
    /// A sweep path of `distance` from `updatePos` along the room's outline, probed with rays in
    /// the boss's facing (m_direction); `direction` and `del` shift one end by a gun's spacing.
    std::vector<engine::Vector3> GetPathFire(engine::Vector3 startPos, engine::Vector3 updatePos, float distance,
                                             Direction direction, float del) const;
    /// The polyline's length plus the distance from its last point to endPoint.
    static float GetDistance(const std::vector<engine::Vector3>& path, engine::Vector3 endPoint);

    // The body of the fight.
    engine::Routine IJump();
    engine::Routine IJumpToPlayer();
    engine::Routine IJumpToAir();
    engine::Routine IShowTrail() override;
    engine::Routine IWaitRocket();
    engine::Routine IWaitFinish(std::function<void()> onComplete);
    void SpotJump();
    void MoveToJump();
    void AngryAttack();
    void Ghost(bool active);
    void HideTrail();
    void IngoreAllObjects();
    void RemoveAllObjects();
    void OnAnimComplete(engine::TrackEntry& entry);
    void OnDead();

protected:
    bool CanBeHurt() const override { return m_state != State::Angry; }
    void EnterLeap() override { m_state = State::Jump; }
    /// It passes through what it leaps over.
    void OnTakeOff() override { IngoreAllObjects(); }
    void OnTouchDown() override { RemoveAllObjects(); }
    const char* damageSource() const override { return DAMAGE_SOURCE; }

private:
    /// The leap onto the player (see BossGunner::ILeap), after `wait` seconds of idle.
    engine::Routine ILeap(double wait);
    /// What follows a sweep (afterSweep) or a leap of the first phase.
    void NextAfter(bool afterSweep);
    /// What follows the rocket rain.
    void NextAfterRain();
    void SpotJumpEnded();
    /// Stops the fight for good (until the revive): sequences, sweeps and what they showed.
    void StopEverything();
    void StopSweep();
    /// Moves a gun target along a path (a first point and its waypoints) over `seconds`, aiming
    /// its bone on every update.
    void SweepTarget(engine::Transform& target, const engine::BoneRef& bone, std::vector<engine::Vector3> path,
                     float seconds);
    /// Tween updates move the body: it must not gather speed meanwhile (only sideways on a run,
    /// so that a run off a ledge still falls).
    void HoldBody(bool vertical);
    engine::Vector3 PointJump() const;
    bool PlayerDead() const;

    engine::CoroutineHandle m_waitFinish;
    bool m_subscribed = false;
};

}  // namespace game
