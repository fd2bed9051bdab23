/*
 * Holds the movement, facing, contact damage and shared death steps of the stick fighters. m_state
 * decides who drives the body: Update patrols only in Idle, Move switches to Run, and Attack
 * blocks both. Awake records the starting scale, position and speed, and later code computes from
 * these rather than from current values. Derived fighters play their attacks on track 1, over the
 * movement loops on track 0.
 */
#include "game/enemies/StickFighter.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/MonsterCoinText.h"
#include "game/frame/GameConstant.h"

namespace game {

void StickFighter::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_moveSpeed", m_moveSpeed);
    v.Field("m_rangeMoveAuto", m_rangeMoveAuto);
    v.Field("m_rangeFollow", m_rangeFollow);
    v.Field("m_rangeAttack", m_rangeAttack);
    v.Field("m_spine", m_spine);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_body", m_body);
    v.Field("m_boxFollow", m_boxFollow);
    v.Field("m_boxAttack", m_boxAttack);
}

void StickFighter::Awake() {
    ObjectBase::Awake();
    m_baseScale = transform().localScale();
    m_direction = 1;
    m_movingRight = true;
    m_basePos = transform().position();
    // DOSlowSpeed and DoResumeSpeed work from this value, so changing m_moveSpeed later does not
    // change what they restore.
    m_baseSpeed = m_moveSpeed;
}

void StickFighter::Update() {
    ObjectBase::Update();
    if (isDead() || m_state != State::Idle || m_rangeMoveAuto == 0.0f || m_moveSpeed < MIN_SPEED) return;
    // With a range of 10 and a start at x 0, the fighter turns back beyond 5 and -5. In between it
    // keeps its last heading.
    const float h = m_rangeMoveAuto / 2.0f;
    const float x = transform().position().x;
    float a;
    if (x > m_basePos.x + h) {
        m_movingRight = false;
        a = -1.0f;
    } else if (x < m_basePos.x - h) {
        m_movingRight = true;
        a = 1.0f;
    } else {
        a = m_movingRight ? 1.0f : -1.0f;
    }
    // Sets the scale directly rather than through Face, so patrolling leaves m_direction
    // unchanged.
    transform().SetLocalScale({a * m_baseScale.x, m_baseScale.y, m_baseScale.z});
    // At a speed of 5 the patrol moves at 2.5. The vertical velocity is passed through so that
    // falling is not interrupted.
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetVelocity({a * m_moveSpeed * 0.5f, body->velocity().y});
}

void StickFighter::Idle() {
    // Keeps repeated calls from restarting the loop animation.
    if (m_state == State::Idle) return;
    m_state = State::Idle;
    if (m_rangeMoveAuto == 0.0f) {
        PlayLoop(0, ANIM_IDLE);
        // A fighter without a patrol is held in place horizontally; a patrolling one needs the X
        // axis free for Update to move it.
        FreezeX(true);
    } else {
        PlayLoop(0, PatrolAnimation());
        FreezeX(false);
    }
}

void StickFighter::Move(int direction) {
    // Runs before the state check, so an attacking fighter still turns toward the player while
    // standing its ground.
    Face(direction);
    if (isDead() || m_state == State::Attack || m_state == State::Hit) return;
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetVelocity({m_moveSpeed * static_cast<float>(direction), body->velocity().y});
    // Only the change from Idle starts the run loop; later calls in Run just update the velocity.
    if (m_state == State::Idle) {
        FreezeX(false);
        PlayLoop(0, ANIM_RUN);
    }
    m_state = State::Run;
}

void StickFighter::Face(int direction) {
    if (isDead()) return;
    m_direction = direction;
    // Multiplies the starting scale, so repeated turns neither accumulate nor lose the original
    // size.
    transform().SetLocalScale({m_baseScale.x * static_cast<float>(direction), m_baseScale.y, m_baseScale.z});
}

void StickFighter::PlayLoop(int track, const char* animation) {
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr)
        state->SetAnimation(track, animation, true);
}

void StickFighter::FreezeX(bool freeze) {
    engine::Rigidbody2D* body = m_rigidbody.Get();
    if (!body) return;
    using C = engine::RigidbodyConstraints2D;
    // Rotation stays frozen in both cases, which keeps the fighter upright.
    body->SetConstraints(freeze ? C::FreezePositionX | C::FreezeRotation : C::FreezeRotation);
}

void StickFighter::ClearAttackTrack() {
    // Blends the attack out over TRACK_MIX seconds instead of cutting it off.
    if (engine::AnimationState* state = m_spine ? m_spine->state() : nullptr) state->SetEmptyAnimation(1, TRACK_MIX);
}

void StickFighter::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider();
    if (!other || isDead() || !other->CompareTag(GameConstant::TAG_PLAYER) || !other->GetComponent<Player>()) return;
    GameController::UpdateHealth(-m_healthReduce, DamageSource(), name());
}

bool StickFighter::StartDeath() {
    // Guards against repeated death calls, so the coins are given once. Derived classes stop their
    // own death sequence when this returns false.
    if (m_deathRun) return false;
    m_deathRun = true;
    ObjectBase::Dead();
    MonsterCoinText::Give(*this, transform().parent());
    HideBody();
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(false);
    return true;
}

void StickFighter::HideBody() {
    engine::CapsuleCollider2D* capsule = m_body.Get();
    if (!capsule) return;
    // Deactivating the fighter's own object would take the whole fighter with it, so a capsule on
    // that object is only disabled.
    if (&capsule->gameObject() == &gameObject()) {
        capsule->SetEnabled(false);
    } else {
        capsule->gameObject().SetActive(false);
    }
}

void StickFighter::DOSlowSpeed() {
    // Halves the recorded base speed, so being slowed twice still gives half speed, not a quarter.
    if (!isDead()) m_moveSpeed = m_baseSpeed * 0.5f;
}

void StickFighter::DoResumeSpeed() {
    if (!isDead()) m_moveSpeed = m_baseSpeed;
}

void StickFighter::UpdateFollow() {
    engine::BoxCollider2D* box = m_boxFollow.Get();
    const engine::CapsuleCollider2D* capsule = m_body.Get();
    if (!box || !capsule) return;
    box->SetSize({m_rangeFollow, box->size().y});
    // Shifts the box forward so that it starts half a capsule width behind its origin. With a
    // range of 5 and a capsule 1 wide, the offset is 2 and the box spans -0.5 to 4.5.
    box->SetOffset({m_rangeFollow / 2.0f - capsule->size().x / 2.0f, box->offset().y});
}

void StickFighter::UpdateAttack() {
    engine::BoxCollider2D* box = m_boxAttack.Get();
    const engine::CapsuleCollider2D* capsule = m_body.Get();
    if (!box || !capsule) return;
    box->SetSize({m_rangeAttack, box->size().y});
    // Follows the same rule as the follow box: a range of 2 and a capsule 1 wide give an offset of
    // 0.5, spanning -0.5 to 1.5.
    box->SetOffset({m_rangeAttack / 2.0f - capsule->size().x / 2.0f, box->offset().y});
}

}  // namespace game
