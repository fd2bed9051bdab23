#pragma once

#include <optional>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/BossBrawler.h"
#include "game/bosses/ObjectBoss.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Tween;
}  // namespace engine

namespace game {

class ObjectBossSummonMonster;

/// The fourth main boss: a heavy brawler. It leaps onto the spot where the player stood when its
/// warning marker came up, lands with a dust trail to each side, runs at the player, stops 2
/// units short and punches (its hand's box hurts only during a punch). At or below its angry
/// ratio it punches faster and twice, and when the player keeps a horizontal distance it jumps
/// in place and lobs four parabolic bullets from its two fire bones instead of leaping. Damage
/// taken fills a power gauge; a full gauge at the end of a punch chain or a volley brings the
/// dash: the boss cannot be hurt while it runs out along a path over the player and back with
/// its afterimage on and its minion spawner releases monsters; four seconds later the gauge
/// empties. Its front is -x and it faces the player by the sign of its x scale while idle,
/// jumping or stopped.
///
/// The chain goes on from animation completions (jump take-off, landing, punch, spot jump,
/// volley); each of them is bounded (BoundStep). Once stopped (the player stopped) no step of the
/// chain leaves the stop; the revive restarts the fight on the boss's own ground.
class ObjectBoss4 : public BossBrawler<ObjectBoss> {
    ENGINE_COMPONENT(ObjectBoss4)

    enum class State { Idle = 0, Jump = 1, Run = 2, Attack = 3, Stun = 4, Wait = 5, Angry = 6 };

    static constexpr const char* ANIM_SPOT_JUMP = "at1_jump_full_view";
    static constexpr const char* ANIM_STUN = "stun";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT = "hit_mix";
    static constexpr const char* ANIM_ATTACK_PUNCH = "at_punch2";
    static constexpr const char* ANIM_READY_ATTACK = "ready_attack";
    static constexpr const char* BONE_FIRE_LEFT = "fire_L";
    static constexpr const char* BONE_FIRE_RIGHT = "fire_R";
    static constexpr const char* DAMAGE_SOURCE = "5-object-boss-4";

    static constexpr double START_WAIT = 1.0;
    static constexpr float WARNING_SECONDS = 1.8f;
    static constexpr float SOUND_HEARING = 1.0f;
    static constexpr float ANGRY_PUNCH_SPEED = 1.5f;
    static constexpr int ANGRY_PUNCHES = 2;
    static constexpr float DASH_HEIGHT = 3.0f;
    static constexpr float DASH_RAY = 16.0f;
    static constexpr float DASH_FALLBACK = 10.0f;
    static constexpr float DASH_SECONDS = 1.95f;
    static constexpr double DASH_GAUGE_SECONDS = 4.0;
    static constexpr double VOLLEY_FIRST = 0.3;
    static constexpr double VOLLEY_SECOND = 0.9;
    static constexpr double VOLLEY_GAP = 0.2;
    static constexpr double VOLLEY_REST = 1.0;
    /// The parabolic bullets aim this far above the player's position.
    static constexpr float BULLET_AIM_HEIGHT = 2.0f;
    static constexpr float HIT_MIX_OUT = 0.1f;
    static constexpr float DEAD_SHAKE_SHARE = 0.7f;

    // Editor fields.
    /// Health fraction at or below which the boss is angry.
    float m_angryHpRatio = 0.0f;
    /// Damage that fills the power gauge and brings the dash; 0 or less means no gauge.
    float m_powerSummon = 0.0f;
    /// Damage of each parabolic bullet, health points.
    int m_damageBullet = 10;
    /// Horizontal distance beyond which the angry boss lobs bullets instead of leaping.
    float m_rangeAttackAngry = 0.0f;
    /// Layers of the walls that end the dash.
    int m_groundLayer = 0;
    /// Template of the parabolic bullet (an ObjectBulletParabol).
    engine::Ref<engine::GameObject> m_bulletSample;
    /// The afterimage shown during the dash.
    engine::Ref<engine::GameObject> m_skeletonGhost;
    /// Spawner of the monsters the summon attack calls in; it stops at the boss's death.
    engine::Ref<ObjectBossSummonMonster> m_summonMonster;

    State m_state = State::Idle;
    engine::BoneRef m_boneFireLeft;
    engine::BoneRef m_boneFireRight;
    int m_countPunch = 0;
    /// The run or dash tween now playing.
    engine::Ref<engine::Tween> m_runTweener;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead() override;
    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    engine::Routine StartBoss() override;
    float powerThreshold() const override { return m_powerSummon; }

    bool m_isStop() const { return isDead() || deathRun() || m_state == State::Wait; }
    /// Angry.
    bool m_isStateTransition() const { return remainHp() <= m_angryHpRatio; }
    bool m_isPower() const { return powerFull(); }
    engine::Vector2 m_aimFireLeft() const { return FirePosition(m_boneFireLeft); }
    engine::Vector2 m_aimFireRight() const { return FirePosition(m_boneFireRight); }
    /// The player keeps a horizontal distance beyond m_rangeAttackAngry (height plays no part).
    bool m_hasShoot() const;

    engine::Routine WaitingJump();
    engine::Routine IImmportAngry(double duration);
    engine::Routine IWaitShoot(double duration);
    engine::Routine IAttackShootComplete();

    void Warning();
    void RunToPlayer();
    void Punch();
    void PunchComplete();
    void AngrySummonMonster();
    void MovePower(std::vector<engine::Vector3> path, int direction, float duration);
    void SpotJump();
    void Shoot();
    void OnAnimComplete(engine::TrackEntry& entry);
    void HitComplete();
    void OnDead();
    /// The dash's end point: where a ray toward the player at dash height meets a wall, else
    /// 10 units on; `direction` is +1 when the boss stands right of the player.
    engine::Vector3 DashEnd(int direction) const;

protected:
    bool CanBeHurt() const override { return m_state != State::Angry; }
    void OnHurtAlive() override;
    bool stopped() const override { return m_isStop(); }
    float landingHearing() const override { return SOUND_HEARING; }
    void OnLanded() override;

private:
    /// A punch's completion: the angry boss's second punch, else the end of the chain.
    void PunchEnded();
    /// After a dash or a volley: a volley when angry and the player is far, else the next leap.
    void AfterSpecial();
    void FireBullet(engine::Vector2 from);
    void ActiveGhost(bool active);
    void FindBones();
    engine::Vector2 FirePosition(const engine::BoneRef& bone) const;

    bool m_subscribed = false;
};

}  // namespace game
