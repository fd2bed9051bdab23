/*
 * Runs the bike's ground check, drive blend, input and jump timing. Each physics step first
 * applies the wheelie lock queued by the step before, then updates isFalling, checks the ground
 * and blends the drive, an order that matters because one-way landings read isFalling and the
 * blend reads isGrounded. Left and right input store a direction for the next step, while a jump
 * runs as a coroutine. m_stop gates the input handlers but not the physics step, and
 * m_activeMoveInput, once set, ends the parked state that decides friction and constraints.
 */
#include "game/modes/vehicles/CharacterMoto2D.h"

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/frame/GameConstant.h"
#include "game/modes/moto/MotoController.h"
#include "game/modes/vehicles/MotoParam.h"

namespace game {

namespace {

constexpr engine::Vector2 DOWN{0.0f, -1.0f};

bool IsOneWay(const std::string& tag) { return tag == GameConstant::TAG_WOOD || tag == GameConstant::TAG_CLOUD; }

}  // namespace

void CharacterMoto2D::Fields(engine::FieldVisitor& v) {
    v.Field("m_maxForceVelocityY", m_maxForceVelocityY);
    v.Field("m_maxOffsetX", m_maxOffsetX);
    v.Field("m_minOffsetX", m_minOffsetX);
    v.Field("m_animator", m_animator);
    v.Field("m_colliders", m_colliders);
    v.Field("m_rigidbody2D", m_rigidbody2D);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_friction0", m_friction0);
    v.Field("m_friction1", m_friction1);
}

void CharacterMoto2D::Awake() {
    if (!m_rigidbody2D) m_rigidbody2D = GetComponent<engine::Rigidbody2D>();
    AttachInput();
    InputController::releaseMove.Add(this, &CharacterMoto2D::OnRelease);
    GameController::stopPlayerEvent.Add(this, &CharacterMoto2D::OnStop);
    GameController::resumePlayerEvent.Add(this, &CharacterMoto2D::OnResume);
    m_stop = false;
    m_activeMoveInput = false;
    m_speed = M_BETWEEN_VELOCITY;
    // Starts at the current height, so that the first step doesn't measure a fall from 0.
    m_lastY = Height();
    m_offsetX = m_minOffsetX;
    m_activeMoveLeft = m_activeMoveRight = true;
}

void CharacterMoto2D::OnDestroy() {
    DetachInput();
    InputController::releaseMove.Remove(this, &CharacterMoto2D::OnRelease);
    GameController::stopPlayerEvent.Remove(this, &CharacterMoto2D::OnStop);
    GameController::resumePlayerEvent.Remove(this, &CharacterMoto2D::OnResume);
}

// ---- Each physics step -----------------------------------------------------------------------

void CharacterMoto2D::FixedUpdate() {
    // The wheelie lock follows the ground a step behind: the input read in between still sees it.
    if (m_pendingLockWheelie) {
        lockWheelie = *m_pendingLockWheelie;
        m_pendingLockWheelie.reset();
    }
    const float y = Height();
    // Strictly below zero, so a bike at rest is not falling: from 3.0 to 2.95 counts, from 3.0 to
    // 3.0 does not.
    isFalling = y - m_lastY < 0.0f;
    m_lastY = y;
    CheckGround();
    Drive(engine::Time::deltaTime);
    if (engine::Animator* animator = m_animator.Get()) {
        const engine::Rigidbody2D* body = m_rigidbody2D.Get();
        animator->SetFloat(MotoParam::SPEED_Y, body ? body->velocity().y : 0.0f);
    }
}

bool CharacterMoto2D::CastsGround(const engine::Collider2D& collider, std::string& tag) const {
    const engine::Bounds2D bounds = collider.bounds();
    // The box is cast at angle 0 from the collider's bounds, so it stays axis-aligned however the
    // bike is tilted. The tag is written only on a hit.
    const engine::RaycastHit2D hit = engine::Physics2D::BoxCast(
        bounds.center, bounds.size(), 0.0f, DOWN, M_GROUNDED_RAY_CAST_DISTANCE, static_cast<uint32_t>(m_groundLayer));
    if (!hit) return false;
    tag = hit.collider->tag();
    return true;
}

void CharacterMoto2D::CheckGround() {
    // Cleared in each step and set only on landing, so the tag can be read during the landing step
    // alone.
    m_groundTag.clear();
    std::string tag;
    if (isGrounded) {
        bool touches = false;
        // One collider over ground is enough to stay grounded. The tag is not examined here, so a
        // one-way platform goes on carrying the bike after the landing, when it no longer falls.
        for (const engine::Ref<engine::Collider2D>& collider : m_colliders) {
            if (const engine::Collider2D* c = collider.Get(); c && CastsGround(*c, tag)) touches = true;
        }
        if (!touches) isGrounded = false;
        m_pendingLockWheelie = !touches;
    } else {
        for (const engine::Ref<engine::Collider2D>& collider : m_colliders) {
            const engine::Collider2D* c = collider.Get();
            // A one-way platform carries the bike only when it comes down onto it.
            const bool lands = c && CastsGround(*c, tag) && (!IsOneWay(tag) || isFalling);
            // The bike is frictionless in the air. If it lands while parked, the grounded block
            // below switches to the gripping material within the same step.
            SetMaterial(m_friction0);
            if (lands) {
                isGrounded = true;
                m_groundTag = tag;
                m_pendingLockWheelie = false;
                break;
            }
        }
    }
    if (isGrounded) {
        // The camera's target height is updated only on the ground, so it doesn't follow the bike
        // up through a jump.
        if (const engine::Rigidbody2D* body = m_rigidbody2D.Get())
            GameController::UpdateTargetYCamera(body->position().y);
        if (!m_activeMoveInput) SetMaterial(m_friction1);
    }
    groundEvent.Invoke(isGrounded);
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetBool(MotoParam::IS_GROUNDED, isGrounded);
        animator->SetBool(MotoParam::LOCK_WHEELIE, lockWheelie);
    }
}

// Each blend moves a value a share of the way to its aim: the share grows with the step, twice
// as fast while left is held.
void CharacterMoto2D::Drive(float deltaTime) {
    if (isGrounded) {
        float aimSpeed = M_BETWEEN_VELOCITY;
        float aimOffset = m_minOffsetX;
        float share = deltaTime;
        if (m_moveInputValue == EDirection::Right) {
            aimSpeed = M_MAX_VELOCITY;
            aimOffset = m_maxOffsetX;
        } else if (m_moveInputValue == EDirection::Left) {
            aimSpeed = M_MIN_VELOCITY;
            share = 2.0f * deltaTime;
        }
        // With a step of 0.02 s and a speed of 0.4, holding right gives 0.4 + 0.6 * 0.02 = 0.412.
        // Holding left doubles the share to 0.04 and gives 0.4 - 0.2 * 0.04 = 0.392.
        m_speed = engine::Mathf::Lerp(m_speed, aimSpeed, share);
        m_offsetX = engine::Mathf::Lerp(m_offsetX, aimOffset, share);
    }
    // Sent in the air too, where speed and offset keep the values they had on the ground.
    driveEvent.Invoke(m_speed);
    MotoController::DistanceCamera(m_offsetX);
}

// ---- Input -----------------------------------------------------------------------------------

void CharacterMoto2D::AttachInput() {
    InputController::leftAction.Add(this, &CharacterMoto2D::OnMoveLeft);
    InputController::rightAction.Add(this, &CharacterMoto2D::OnMoveRight);
    InputController::jumpAction.Add(this, &CharacterMoto2D::OnJump);
    m_inputAttached = true;
}

// The release handler is not part of this set, so letting go of a direction is still noticed while
// input is locked.
void CharacterMoto2D::DetachInput() {
    InputController::leftAction.Remove(this, &CharacterMoto2D::OnMoveLeft);
    InputController::rightAction.Remove(this, &CharacterMoto2D::OnMoveRight);
    InputController::jumpAction.Remove(this, &CharacterMoto2D::OnJump);
    m_inputAttached = false;
}

void CharacterMoto2D::LockInput() { DetachInput(); }

void CharacterMoto2D::UnLockInput() {
    // Detaching first keeps a call made while input is attached from adding the handlers a second
    // time.
    DetachInput();
    AttachInput();
}

void CharacterMoto2D::OnMoveLeft() {
    if (m_stop || !m_activeMoveLeft) return;
    m_moveInputValue = EDirection::Left;
    faceChangeEvent.Invoke(m_moveInputValue);
    ActiveMove();
}

void CharacterMoto2D::OnMoveRight() {
    if (m_stop || !m_activeMoveRight) return;
    m_moveInputValue = EDirection::Right;
    faceChangeEvent.Invoke(m_moveInputValue);
    ActiveMove();
}

void CharacterMoto2D::OnRelease() {
    if (!m_stop) m_moveInputValue = EDirection::None;
}

void CharacterMoto2D::OnJump(bool active) {
    // m_lockJump is needed beside isGrounded: until the take-off the ground is still within reach
    // of the casts, so a physics step can set isGrounded again and a second press would get
    // through. A jump doesn't call ActiveMove, so a parked bike stays parked.
    if (m_stop || !active || !isGrounded || m_lockJump || lockWheelie || IsAnimatorBool(MotoParam::IS_WHEELIE)) return;
    m_lockJump = true;
    isGrounded = false;
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(MotoParam::JUMP);
    const engine::Rigidbody2D* body = m_rigidbody2D.Get();
    // The horizontal speed is taken at the press and applied again at the take-off, whatever it
    // has become in between.
    StartCoroutine(IJump(body ? body->velocity().x : 0.0f));
}

engine::Routine CharacterMoto2D::IJump(float velocityX) {
    co_await engine::WaitSeconds(JUMP_DELAY);
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetVelocity({velocityX, m_maxForceVelocityY});
    // Falling is measured from the take-off height, not from the height of the last physics step.
    m_lastY = Height();
    jumpEvent.Invoke();
    // Waits the remaining 0.2 - 0.1 = 0.1 s, so the lock ends about 0.2 s after the press.
    co_await engine::WaitSeconds(JUMP_LOCK - JUMP_DELAY);
    m_lockJump = false;
}

// ---- Moves, locks and hub orders -------------------------------------------------------------

void CharacterMoto2D::ActiveMove() {
    // The constraints are replaced only on the first move, which also lifts a pin in x set by
    // IFreezeX. Later presses leave body and material alone.
    if (!m_activeMoveInput) {
        if (engine::Rigidbody2D* body = m_rigidbody2D.Get())
            body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        SetMaterial(m_friction0);
    }
    m_activeMoveInput = true;
}

// Sets a direction without the stop and side checks and without ending the parked state, so a
// parked bike on the ground gets its grip back in the next step.
void CharacterMoto2D::FakeMove(EDirection move) {
    SetMaterial(m_friction0);
    m_moveInputValue = move;
    if (move != EDirection::None) faceChangeEvent.Invoke(move);
}

void CharacterMoto2D::OnStop(bool isFinish) {
    // A finish only takes away the horizontal speed: m_stop stays as it was, and the body is still
    // simulated. Any other stop blocks input and takes the body out of the simulation.
    if (isFinish) {
        SetVelocityX(0.0f);
        return;
    }
    m_stop = true;
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) {
        body->SetSimulated(false);
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

void CharacterMoto2D::OnResume() {
    m_stop = false;
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetSimulated(true);
    // Until a first resume sets this flag, FreezeX does nothing.
    m_activeLockX = true;
    m_lockJump = false;
    // Attaches the handlers even if LockInput was called before the stop.
    UnLockInput();
}

void CharacterMoto2D::FreezeX() {
    if (!m_activeLockX) return;
    // Ends an earlier wait, so that only one is pending however often this is called.
    StopCoroutine(m_timerLockX);
    m_timerLockX = StartCoroutine(IFreezeX());
}

engine::Routine CharacterMoto2D::IFreezeX() {
    while (!isGrounded) co_await engine::NextFrame();
    // Tested after the wait, because the first move input may arrive while the bike is still in
    // the air; pinning x then would undo ActiveMove.
    if (!m_activeMoveInput) {
        if (engine::Rigidbody2D* body = m_rigidbody2D.Get())
            body->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX |
                                 engine::RigidbodyConstraints2D::FreezeRotation);
    }
    m_timerLockX = {};
}

// Blocks new presses only: a direction already held stays in effect until it is released, and
// jumps are not affected.
void CharacterMoto2D::LockMove() { m_activeMoveLeft = m_activeMoveRight = false; }

void CharacterMoto2D::UnlockMove() { m_activeMoveLeft = m_activeMoveRight = true; }

void CharacterMoto2D::ActiveMoveLeft(bool active) {
    m_activeMoveLeft = active;
    if (!active) SetVelocityX(0.0f);
}

void CharacterMoto2D::ActiveMoveRight(bool active) {
    m_activeMoveRight = active;
    if (!active) SetVelocityX(0.0f);
}

// ---- Helpers ---------------------------------------------------------------------------------

void CharacterMoto2D::SetMaterial(const engine::PhysicsMaterial2D& material) {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    // CheckGround asks for a material in nearly every step, so the body is touched only when the
    // material really changes.
    if (body && !(body->sharedMaterial() == material)) body->SetSharedMaterial(material);
}

void CharacterMoto2D::SetVelocityX(float x) {
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetVelocity({x, body->velocity().y});
}

float CharacterMoto2D::Height() const { return transform().position().y; }

bool CharacterMoto2D::IsAnimatorBool(const char* name) const {
    const engine::Animator* animator = m_animator.Get();
    // Without an animator the answer is false, so a missing one never blocks a jump.
    return animator && animator->GetBool(name);
}

}  // namespace game
