#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/ObjectBoss.h"

namespace engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class ObjectBossSummonMonster;

/// The sixth main boss: a heavy flying machine. It takes off, flies a path between the two walls
/// of its arena dropping bombs in bursts, and lands again. While its health is above its angry
/// ratio a landing releases acid minions; at or below it (its animations take their
/// "_overheated" variants) it flies shorter paths and every landing is a laser attack: a stomp
/// that sends fire trails along the ground to both sides and a volley of three laser shots along
/// its facing. Damage fills the power gauge; with a full gauge the next flight ends in the mega
/// attack: an unhurtable charge along the ground at the player, a quick volley and a release of
/// acid shooters.
///
/// Its front is +x: it faces by the sign of its x scale (toward its flight while flying, toward
/// the player otherwise). A stop or a revive leaves the chase: no chasing, no speed, no
/// after-image; a full gauge stays armed for the next flight.
class ObjectBoss6 : public ObjectBoss {
    ENGINE_COMPONENT(ObjectBoss6)

    enum class State { Idle = 0, Stun = 1, Fly = 2, Fire = 3, Summon = 4, Mega = 5, Dead = 6 };

    static constexpr const char* ANIM_TAKE_OFF = "tranf_1";
    static constexpr const char* ANIM_FLY_TRANSFORM = "fly_tranf";
    static constexpr const char* ANIM_FLY = "fly2";
    static constexpr const char* ANIM_LAND = "tranf_2";
    static constexpr const char* ANIM_OVERHEAT = "idle_tranf_overheated";
    static constexpr const char* ANIM_IDLE_OVERHEATED = "idle_overheated";
    static constexpr const char* ANIM_SHOOT_LEFT = "shoot_L";
    static constexpr const char* ANIM_SHOOT_RIGHT = "shoot_R";
    static constexpr const char* ANIM_SHOOT_BOTH = "shoot_L_R";
    static constexpr const char* ANIM_RUN = "run";
    static constexpr const char* ANIM_HIT_MIX = "hit_mix";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* OVERHEATED = "_overheated";
    static constexpr const char* EVENT_BEGIN = "begin";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* BONE_AIM_LEFT = "aim_1";
    static constexpr const char* BONE_AIM_RIGHT = "aim_2";
    static constexpr const char* BONE_RAY_ROOT = "bone7";
    static constexpr const char* DAMAGE_SOURCE = "5-object-boss-6";

    static constexpr double START_WAIT = 2.0;
    static constexpr double BOMB_FIRST_WAIT = 0.5;
    static constexpr float SIDE_RAY_LIFT = 5.0f;
    static constexpr float SIDE_MARGIN = 3.0f;
    static constexpr float WALL_PROBE = 3.1f;
    static constexpr float GROUND_PROBE = 0.1f;
    static constexpr float FACING_MARGIN = 1.0f;
    static constexpr float FACING_TOLERANCE = 1e-6f;
    static constexpr float PUSH_FORCE = 3000.0f;
    static constexpr float PUSH_EPSILON = 1e-5f;
    static constexpr float RAY_LENGTH = 1000.0f;
    static constexpr float HIT_MIX_OUT = 0.1f;
    static constexpr double LAND_EARLY = 0.3;
    static constexpr double OVERHEAT_WAIT = 1.0;
    static constexpr double STOMP_TO_VOLLEY = 0.5;
    static constexpr double VOLLEY_PAUSE = 1.0;
    static constexpr double MEGA_VOLLEY_PAUSE = 0.2;
    static constexpr float MEGA_SIDE_SHORT = 2.0f;
    static constexpr double MEGA_APPROACH = 1.0;
    static constexpr double RAY_WINDOW = 0.1;
    static constexpr float DEAD_SHAKE_SHARE = 0.65f;
    static constexpr int TRAIL_PIECES = 5;
    static constexpr double TRAIL_LIVE = 0.1;
    static constexpr double TRAIL_HIDE_STEP = 0.5;
    static constexpr double TRAIL_LINGER = 1.0;
    /// How long a bomb's blast shows before it is removed (s).
    static constexpr float BLAST_SECONDS = 2.0f / 3.0f;
    /// Longest a landing may take to reach the ground, and a charge to reach the player or a wall.
    static constexpr float LANDING_LIMIT = 5.0f;
    static constexpr float CHARGE_LIMIT = 6.0f;

    // Editor fields.
    /// Seconds of a flight while not angry: up, to one wall, to the other and back.
    float m_timeMoveNormal = 10.0f;
    /// Seconds of a flight while angry: up and to one wall.
    float m_timeMoveAngry = 5.0f;
    /// Seconds between two bombs of a burst.
    float m_timeBoom = 0.2f;
    /// Seconds of the pause after a burst of bombs.
    float m_timeBoomIdle = 1.0f;
    /// A burst ends once its bomb count exceeds this.
    float m_maxBoom = 5.0f;
    /// Flight height above the take-off point.
    float m_flyY = 5.0f;
    /// Health fraction at or below which the boss is angry.
    float m_angryHpRatio = 0.3f;
    /// Damage that fills the gauge and arms the mega attack; 0 or less means no gauge.
    float m_powerSummon = 0.0f;
    /// Distance to the player at which the mega charge stops, units.
    float m_megaChaseDistance = 3.0f;
    /// Speed of the mega charge, units/s.
    float m_chaseSpeed = 10.0f;
    /// Body of the boss: dynamic on the ground, kinematic in flight; the charge sets its velocity.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// Collider of the boss: the ground probe's box; it rides half its height higher in flight.
    engine::Ref<engine::Collider2D> m_collider;
    /// Bomb template (with a contact relay naming OnBoomCollisionEnter), dropped in flight.
    engine::Ref<engine::GameObject> m_bullet;
    /// Explosion effect copied where a bomb hits, removed BLAST_SECONDS later.
    engine::Ref<engine::GameObject> m_effectBullet;
    /// Aim target of the volley, put on the wall ahead; it also sets the laser ray's reach.
    engine::Ref<engine::Transform> m_gunLeftTarget;
    /// Aim target of the right gun, put with the left one on the wall ahead.
    engine::Ref<engine::Transform> m_gunRightTarget;
    /// Layers that count as floor and walls for the ground probe, the flight and the volley.
    int m_groundLayer = 0;
    /// Layers the laser ray hurts the player on.
    int m_playerLayer = 0;
    /// The holder of the left fire trail's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailLeft;
    /// The holder of the right fire trail's pieces (its first five children).
    engine::Ref<engine::Transform> m_trailRight;
    /// The after-image, on only during the mega attack.
    engine::Ref<engine::GameObject> m_ghosting;
    /// Spawner of the acid monsters called in when a flight of the boss not yet angry ends.
    engine::Ref<ObjectBossSummonMonster> m_acidSpawner;
    /// Spawner of the acid shooters called in at the end of the mega attack.
    engine::Ref<ObjectBossSummonMonster> m_acidShootSpawner;
    /// Clip name of a bomb's hit and of each fire trail piece.
    std::string m_audioExplode = "explode_1";
    /// Clip name of every laser shot.
    std::string m_audioLaser = "boss_laser";
    /// Clip name of each summon.
    std::string m_audioSpawn = "boss_spawn";
    /// Clip names of the laser shots, played in turn.
    std::vector<std::string> m_audioShoots{"boss_shoot"};
    /// Clip name of the stomp before each shot of a volley.
    std::string m_audioStomp = "boss_stomp";

    State m_state = State::Idle;
    bool m_grounded = false;
    /// The next flight heads to the right wall first.
    bool m_turnRight = false;
    engine::Vector2 m_lastPos;
    std::string m_animExtend;
    /// The one-time overheating animation has played.
    bool m_transform = false;
    engine::BoneRef m_aimBoneLeft;
    engine::BoneRef m_aimBoneRight;
    engine::BoneRef m_rootAimBoneLeft;
    /// The gauge is full: the next flight ends in the mega attack.
    bool m_isMegaAngry = false;
    bool m_chasing = false;
    int m_chaseDirection = 1;
    int m_countFireLaser = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    engine::Routine IHurt() override;
    void Dead() override;
    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    engine::Routine StartBoss() override;
    float powerThreshold() const override { return m_powerSummon; }

    bool angry() const { return remainHp() <= m_angryHpRatio; }
    bool dead() const { return isDead() || deathRun() || m_state == State::Dead; }
    /// +1 while the x scale is positive (facing right), else −1.
    float facing() const;
    /// Arms the mega attack for the next flight.
    void Angry() { m_isMegaAngry = true; }
    /// The next flight ends in the mega attack: armed by hand or by a full gauge.
    bool megaArmed() const { return m_isMegaAngry || powerFull(); }
    void SummonAcid();
    void SummonAcidShoot();

    // Flight and bombs.
    engine::Routine IFly();
    engine::Routine IBoom();
    void OnBoomCollisionEnter(const engine::Collision2D* collision);
    /// The side points of a flight: 3 short of the walls at (x, y + m_flyY); a side without a wall
    /// keeps the boss's own x.
    std::pair<engine::Vector3, engine::Vector3> SidePoints() const;
    /// The side points of a flight from `at` (shared with the challenge copy of this boss).
    static std::pair<engine::Vector3, engine::Vector3> SidePointsFrom(engine::Vector3 at, float flyY, int groundLayer);
    /// The collider back at its template's offset, and raised by its half height for a flight.
    void ResetCollider();
    void RaiseCollider();

    // Landings.
    engine::Routine ISpawnAcid();
    engine::Routine ISpawnAcidShoot();
    engine::Routine IFire();
    engine::Routine IMoveToPlayer(engine::Vector3 leftPoint, engine::Vector3 rightPoint);

    // Laser and trails.
    engine::Routine IStomp();
    engine::Routine IShowTrail();
    engine::Routine IHideTrail();
    void HideTrail();
    void OnTrailTriggerEnter(engine::Collider2D* collider);
    engine::Routine IVolley(double pause);
    void OnFireEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    engine::Routine IFireRay();
    void AimTarget(const engine::BoneRef& bone, engine::Vector2 aimTargetPos);

protected:
    bool CanBeHurt() const override;
    void OnHurtAlive() override;

private:
    void OnAnimComplete(engine::TrackEntry& entry);
    void Face(float sign);
    void GroundTest();
    void SetBody(bool dynamic);
    void Ghost(bool on);
    /// Ends the charge: no chasing, no speed.
    void LeaveChase();
    /// Stops everything the fight runs (sequences, tweens, trails, the charge, the after-image).
    void StopEverything();
    engine::Routine WaitGrounded();
    void PlayIdleLoop();
    engine::Vector2 RayRoot() const;
    engine::Vector2 PlayerPosition() const;
    void HurtPlayer();

    engine::Vector3 m_baseScale{1, 1, 1};
    float m_restOffsetY = 0.0f;
    bool m_subscribed = false;
};

}  // namespace game
