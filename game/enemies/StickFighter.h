#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ObjectBase.h"

namespace engine {
class BoxCollider2D;
class CapsuleCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// What the two stick fighters share: patrolling a stretch of m_rangeMoveAuto around the start
/// at half speed (or standing when it is 0), chasing the player at full speed while he is in the
/// follow box, facing where they go, and the half-speed hurt reaction. The fighters add their
/// attacks.
class StickFighter : public ObjectBase {
public:
    enum class State { Idle = 0, Run = 1, Attack = 2, Hit = 3 };

    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_RUN = "run";
    static constexpr const char* ANIM_HIT = "hit";
    static constexpr float MIN_SPEED = 0.01f;
    static constexpr float TRACK_MIX = 0.1f;

    /// Health the player loses at a hit (points).
    int m_healthReduce = 20;
    /// Walking speed (units/s).
    float m_moveSpeed = 5.0f;
    /// Width of the patrol walk around the start (units; 0: no patrol).
    float m_rangeMoveAuto = 10.0f;
    /// Reach of the follow box ahead of the fighter (units).
    float m_rangeFollow = 5.0f;
    /// Reach of the attack box ahead of the fighter (units).
    float m_rangeAttack = 2.0f;
    /// The fighter's skeleton.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// Not used.
    engine::Ref<engine::GameObject> m_effectDead;
    /// The fighter's body.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The fighter's capsule; the boxes reach ahead of it.
    engine::Ref<engine::CapsuleCollider2D> m_body;
    /// The box that finds the player to follow; its width is `m_rangeFollow`.
    engine::Ref<engine::BoxCollider2D> m_boxFollow;
    /// The box that finds the player to hit; its width is `m_rangeAttack`.
    engine::Ref<engine::BoxCollider2D> m_boxAttack;

    State m_state = State::Idle;
    engine::Vector3 m_baseScale;
    engine::Vector3 m_basePos;
    int m_direction = 1;
    bool m_movingRight = true;
    float m_baseSpeed = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    /// A live player walking into the fighter is hurt by m_healthReduce.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    /// Back to patrolling (or standing), once per change.
    void Idle();
    /// Chases toward `direction` unless attacking.
    void Move(int direction);
    bool IsDead() const { return isDead(); }
    int GetDamage() const { return m_healthReduce; }
    /// Editing aids: size the follow and attack boxes from their ranges.
    void UpdateFollow();
    void UpdateAttack();

protected:
    StickFighter() = default;
    /// The looping animation of the patrol.
    virtual const char* PatrolAnimation() const { return ANIM_RUN; }
    /// The source the player's hurts name.
    virtual const char* DamageSource() const = 0;
    /// The start every fighter's death shares, once: the base death, the coin text, the body
    /// capsule gone and the body no longer simulated. False when the death already ran.
    bool StartDeath();
    /// Faces `direction` while alive.
    void Face(int direction);
    void PlayLoop(int track, const char* animation);
    void FreezeX(bool freeze);
    /// The body capsule goes at death: its own object, or the capsule alone when it sits on the
    /// fighter's object.
    void HideBody();
    /// Track 1 back to empty.
    void ClearAttackTrack();

private:
    bool m_deathRun = false;
};

}  // namespace game
