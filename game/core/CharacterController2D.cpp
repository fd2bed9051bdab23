/*
 * Drives a player's body from input events and a fixed physics step. Input handlers only store a
 * direction or start a jump; FixedUpdate then works out whether the body falls, checks the ground
 * and turns the direction into velocity, in that order, as each part uses the result of the one
 * before. Jumps, springs and landings are announced through jumpEvent and groundEvent. Several
 * independent locks decide what gets through: m_stop blocks input orders, m_lockJump blocks jumps,
 * and m_activeLockX lets the step own the horizontal speed.
 */
#include "game/core/CharacterController2D.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/StateParam.h"

namespace game {

namespace {

constexpr engine::Vector2 DOWN{0.0f, -1.0f};
// Casts that look sideways start this far above the bounds' centre.
constexpr float RAY_RAISE = 0.5f;
// Wall rays start at the centre, so they need the half width plus this margin to reach past the
// side: a half width of 0.4 gives a ray of 0.5.
constexpr float WALL_RAY_EXTRA = 0.1f;
constexpr float PARACHUTE_RAY_LENGTH = 200.0f;
constexpr float SAVE_POINT_RAISE = 0.5f;
constexpr float DEATH_IGNORE_BOX = 100.0f;

// Platforms with these tags can be passed from below; CheckGround accepts a landing on them only
// while the body falls.
bool IsOneWay(const std::string& tag) { return tag == GameConstant::TAG_WOOD || tag == GameConstant::TAG_CLOUD; }

}  // namespace

void CharacterController2D::Fields(engine::FieldVisitor& v) {
    v.Field("m_maxVelocity", m_maxVelocity);
    v.Field("m_maxForceVelocityY", m_maxForceVelocityY);
    v.Field("m_playerJumpInfos", m_playerJumpInfos);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_collider", m_collider);
    v.Field("m_rigidbody2D", m_rigidbody2D);
    v.Field("m_friction0", m_friction0);
    v.Field("m_friction1", m_friction1);
    v.Field("m_animator", m_animator);
}

void CharacterController2D::Awake() {
    if (!m_collider) m_collider = GetComponent<engine::Collider2D>();
    if (!m_rigidbody2D) m_rigidbody2D = GetComponent<engine::Rigidbody2D>();
    AttachInput();
    InputController::releaseMove.Add(this, &CharacterController2D::OnReleaseMove);
    GameController::stopPlayerEvent.Add(this, &CharacterController2D::Stop);
    GameController::resumePlayerEvent.Add(this, &CharacterController2D::Resume);
    GameController::activeInputEvent.Add(this, &CharacterController2D::OnActiveInput);
    m_activeMoveInput = false;
    m_activeMoveLeft = m_activeMoveRight = m_activeLockX = true;
    // Height prefers the rigidbody, so this comes after the lookup above. It gives the first
    // FixedUpdate a real height to compare with.
    m_lastY = Height();
    m_ignoreObject.clear();
    // Kept so that the landing after a parachute flight can put the gravity back, whatever
    // UpdateGravityScale has set meanwhile.
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) m_baseGravityScale = body->gravityScale();
    Messages("UpdatePhysicSimulation", &CharacterController2D::UpdatePhysicSimulation);
    Messages("ResetPhysicSimulation", &CharacterController2D::ResetPhysicSimulation);
}

void CharacterController2D::Start() { IsFlying = IsParachute(); }

// The events are static members, so all handlers added in Awake are taken off here, the three
// input ones through DetachInput.
void CharacterController2D::OnDestroy() {
    DetachInput();
    InputController::releaseMove.Remove(this, &CharacterController2D::OnReleaseMove);
    GameController::stopPlayerEvent.Remove(this, &CharacterController2D::Stop);
    GameController::resumePlayerEvent.Remove(this, &CharacterController2D::Resume);
    GameController::activeInputEvent.Remove(this, &CharacterController2D::OnActiveInput);
}

// ---- Input -------------------------------------------------------------------------------------

void CharacterController2D::AttachInput() {
    InputController::leftAction.Add(this, &CharacterController2D::OnMoveLeft);
    InputController::rightAction.Add(this, &CharacterController2D::OnMoveRight);
    InputController::jumpAction.Add(this, &CharacterController2D::OnJump);
    m_inputAttached = true;
}

void CharacterController2D::DetachInput() {
    InputController::leftAction.Remove(this, &CharacterController2D::OnMoveLeft);
    InputController::rightAction.Remove(this, &CharacterController2D::OnMoveRight);
    InputController::jumpAction.Remove(this, &CharacterController2D::OnJump);
    m_inputAttached = false;
}

void CharacterController2D::LockInput() { DetachInput(); }

void CharacterController2D::UnLockInput() {
    // Detaching first keeps the handlers from being registered twice when input was never locked,
    // as can happen on Resume.
    LockInput();
    AttachInput();
}

void CharacterController2D::OnMoveLeft() {
    if (m_stop || !m_activeMoveLeft) return;
    // Only the direction is stored here; MoveStep turns it into speed at the next physics step.
    m_moveInputValue = EDirection::Left;
    faceChangeEvent.Invoke(EDirection::Left);
    ActiveMove();
}

void CharacterController2D::OnMoveRight() {
    if (m_stop || !m_activeMoveRight) return;
    m_moveInputValue = EDirection::Right;
    faceChangeEvent.Invoke(EDirection::Right);
    ActiveMove();
}

void CharacterController2D::OnJump(bool active) {
    if (MainModel::IsAutoFire()) {
        CheckJumpDouble(active);
    } else {
        CheckJump(active);
    }
}

void CharacterController2D::OnReleaseMove() {
    // Only the release that ends an active move counts; repeated ones would restart the freeze
    // timer for nothing.
    if (!m_activeMoveInput) return;
    m_moveInputValue = EDirection::None;
    m_activeMoveInput = false;
    SetVelocityX(0.0f);
    FreezeX();
}

void CharacterController2D::ActiveMove() {
    // Done only when a move begins: it lifts the horizontal freeze left by DelayFreeze and takes
    // the standing friction off. While the key is held, later calls just keep the flag set.
    if (!m_activeMoveInput) {
        if (engine::Rigidbody2D* body = m_rigidbody2D.Get())
            body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        SetMaterial(m_friction0);
    }
    m_activeMoveInput = true;
}

// Feeds a direction in without the input events, so neither m_stop nor the left and right locks
// are checked. Only the sign of `move` counts: 5 means right, -2 left, and 0 stands still without
// a face change.
void CharacterController2D::FakeMove(int move) {
    m_activeMoveInput = true;
    SetMaterial(m_friction0);
    m_moveInputValue = move > 0 ? EDirection::Right : move < 0 ? EDirection::Left : EDirection::None;
    if (move != 0) faceChangeEvent.Invoke(m_moveInputValue);
}

// ---- Hub orders --------------------------------------------------------------------------------

void CharacterController2D::Stop(bool isFinish) {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    // At a finish only the horizontal speed is dropped: the body stays simulated, so it can still
    // fall to the ground, and m_stop is not set.
    if (isFinish) {
        SetVelocityX(0.0f);
        return;
    }
    m_stop = true;
    if (!body) return;
    body->SetSimulated(false);
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
}

// Undoes more than Stop does: it also lifts the jump lock, restores the horizontal lock and
// reattaches the input that LockDie or LockInput took away.
void CharacterController2D::Resume() {
    m_stop = false;
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetSimulated(true);
    m_activeLockX = true;
    m_lockJump = false;
    UnLockInput();
}

void CharacterController2D::OnActiveInput(bool active) {
    // Only switching off acts, by halting the body; the input handlers stay attached.
    if (active) return;
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
}

// ---- Jumps -------------------------------------------------------------------------------------

void CharacterController2D::CheckJump(bool active) {
    // This mode has a single jump, from the ground only, reported to listeners as jump state 0.
    if (!active || !isGrounded || m_stop || m_lockJump) return;
    SetAnimatorTrigger(StateParam::JUMP, true);
    Jump(m_maxForceVelocityY, 0);
}

void CharacterController2D::CheckJumpDouble(bool active) {
    // The click state is updated ahead of the stop and lock checks, so that a press or release
    // made during a lock is not missed.
    CheckingJumpClickState(active);
    // Clears a jump trigger that the animator has not used yet, so it cannot fire later on its
    // own.
    SetAnimatorTrigger(StateParam::JUMP, false);
    if (m_stop || m_lockJump) return;
    if (m_jumpClickState != JumpClickState::Clicked) return;
    // In the air a jump is still allowed until the count has reached its end; on the ground the
    // count does not refuse one.
    if (!isGrounded && m_jumpCountState == JumpState::End) return;
    if (m_playerJumpInfos.empty()) {
        engine::Log::Warning("CharacterController2D: '" + gameObject().name +
                             "' has no jump list for the double jump; the jump is refused");
        return;
    }
    IncreaseJumpCount();
    const int state = static_cast<int>(m_jumpCountState);
    const int count = static_cast<int>(m_playerJumpInfos.size());
    // The list may be shorter than the number of jumps: state 2 with one entry gives min(2, 1) - 1
    // = 0, so the second jump reuses the first entry.
    const PlayerJumpInfo& info = m_playerJumpInfos[static_cast<size_t>(std::min(state, count) - 1)];
    SetAnimatorTrigger(info.animationTriggerName, true);
    Jump(info.maxJumpHight, state);
}

// The shared tail of both jumps: the body leaves the ground with the given vertical speed.
void CharacterController2D::Jump(float velocityY, int jumpState) {
    m_lockJump = true;
    // A forced ground contact has to end here, or the next CheckGround would set the body grounded
    // again in mid-jump.
    m_forceGrouned = false;
    isGrounded = false;
    // The vertical speed is replaced, not added to: a second jump of 10 during a fall at -8 leaves
    // at 10, not 2. The run speed is kept.
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetVelocity({body->velocity().x, velocityY});
    m_lastY = Height();
    jumpEvent.Invoke(jumpState);
    StartCoroutine(ILockJump());
}

// The lock does two jobs while it lasts: it refuses further jumps, and it lets CheckGround tell a
// body that is just taking off from one that lands.
engine::Routine CharacterController2D::ILockJump() {
    co_await engine::WaitSeconds(JUMP_LOCK_SECONDS);
    m_lockJump = false;
}

// Leaves the ground for the state and the listeners only; no speed is set and no jump lock is
// taken.
void CharacterController2D::FakeJump() {
    if (!isGrounded) return;
    isGrounded = false;
    m_lastY = Height();
    jumpEvent.Invoke(0);
}

engine::Collider2D* CharacterController2D::GetColidder() const { return m_collider.Get(); }

bool CharacterController2D::IsCanJump() const {
    if (!isGrounded && m_jumpCountState == JumpState::End) return false;
    return m_jumpClickState == JumpClickState::Clicked;
}

void CharacterController2D::IncreaseJumpCount() {
    // The cap of 2 keeps the cast within the double jump, however often this is called.
    m_jumpCountState = static_cast<JumpState>(std::min(static_cast<int>(m_jumpCountState) + 1, 2));
}

void CharacterController2D::ResetJumpCount() { m_jumpCountState = JumpState::None; }

void CharacterController2D::SetJumpClickState(JumpClickState state) { m_jumpClickState = state; }

void CharacterController2D::CheckingJumpClickState(bool active) {
    // One active call turns CanClick into Clicked, and a second one turns that into
    // WaitForRelease. An inactive call leads back to CanClick from WaitForRelease alone. A held
    // button therefore counts as Clicked for one call and not for the following ones.
    if (active) {
        if (m_jumpClickState == JumpClickState::Clicked) {
            m_jumpClickState = JumpClickState::WaitForRelease;
        } else if (m_jumpClickState == JumpClickState::CanClick) {
            m_jumpClickState = JumpClickState::Clicked;
        }
    } else if (m_jumpClickState == JumpClickState::WaitForRelease) {
        m_jumpClickState = JumpClickState::CanClick;
    }
}

void CharacterController2D::LockJump() { m_lockJump = true; }

// ---- Forces ------------------------------------------------------------------------------------

void CharacterController2D::AddSpringForce(engine::Vector2 force) {
    // Ends a pending jump lock and a pending freeze, either of which could otherwise act during
    // the flight.
    StopAllCoroutines();
    if (force.y > 0.0f) isGrounded = false;
    // The coroutine that would have released this lock has just been stopped, so it must be
    // released here.
    m_lockJump = false;
    m_lastY = Height();
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) {
        // The old vertical speed is removed first, so the spring lifts equally whether the body
        // fell on it slowly or fast.
        body->SetVelocity({body->velocity().x, 0.0f});
        body->AddForce(force, engine::ForceMode2D::Force);
    }
    jumpEvent.Invoke(0);
    UnFreezeX();
}

void CharacterController2D::AddForce(engine::Vector2 force) {
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->AddForce(force, engine::ForceMode2D::Force);
    // A frozen X axis would swallow the horizontal part of the force.
    UnFreezeX();
}

// Calls add up until MoveStep applies the sum once and clears it. While ActiveLockX is off
// MoveStep returns early, and the sum waits.
void CharacterController2D::AddBonusVelocity(engine::Vector2 velocity) { m_bonusVelocity += velocity; }

// ---- Freezes and locks -------------------------------------------------------------------------

void CharacterController2D::FreezeX() {
    if (!m_activeLockX) return;
    // Each release restarts the wait, so only one delayed freeze is pending.
    StopCoroutine(m_timerLockX);
    m_timerLockX = StartCoroutine(DelayFreeze());
}

engine::Routine CharacterController2D::DelayFreeze() {
    while (!isGrounded) co_await engine::NextFrame();
    // Landing may come long after the release, and a new move may have begun by then; the body is
    // pinned only if there is still no direction.
    if (m_moveInputValue == EDirection::None) {
        if (engine::Rigidbody2D* body = m_rigidbody2D.Get())
            body->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX |
                                 engine::RigidbodyConstraints2D::FreezeRotation);
    }
    m_timerLockX = {};
}

void CharacterController2D::UnFreezeX() {
    // A delayed freeze still waiting for the ground would otherwise pin the body again after this
    // call.
    StopCoroutine(m_timerLockX);
    m_timerLockX = {};
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get())
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
}

// Switching the lock off hands the horizontal speed to outside forces: MoveStep stops writing
// velocity, and a freeze already set is lifted.
void CharacterController2D::ActiveLockX(bool active) {
    m_activeLockX = active;
    if (!active) UnFreezeX();
}

void CharacterController2D::ActiveMoveLeft(bool active) {
    m_activeMoveLeft = active;
    if (!active) SetVelocityX(0.0f);
}

void CharacterController2D::ActiveMoveRight(bool active) {
    m_activeMoveRight = active;
    if (!active) SetVelocityX(0.0f);
}

// Blocks new move orders only; unlike ActiveMoveLeft(false) it leaves the current speed alone.
void CharacterController2D::LockMove() { m_activeMoveLeft = m_activeMoveRight = false; }

void CharacterController2D::UnlockMove() { m_activeMoveLeft = m_activeMoveRight = true; }

void CharacterController2D::LockDie() {
    // The body stays simulated so that it can drop; IIgnoreCollision switches the simulation off
    // once the vertical speed is zero.
    m_stop = true;
    StartCoroutine(IIgnoreCollision());
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) {
        body->SetAngularVelocity(0.0f);
        SetVelocityX(0.0f);
    }
    LockInput();
}

// The dying body passes through everything around it until it has come to rest.
engine::Routine CharacterController2D::IIgnoreCollision() {
    engine::Collider2D* own = m_collider.Get();
    if (own) {
        // The box is centred on the player, so colliders up to 50 units away on either axis are
        // included. They are remembered because the same pairs must be switched back on later.
        const engine::Vector3 at = transform().position();
        for (engine::Collider2D* other :
             engine::Physics2D::OverlapBoxAll({at.x, at.y}, {DEATH_IGNORE_BOX, DEATH_IGNORE_BOX}, 0.0f)) {
            if (other == own) continue;
            engine::Physics2D::IgnoreCollision(*own, *other, true);
            m_ignoreObject.emplace_back(other);
        }
    }
    while (m_rigidbody2D && m_rigidbody2D->velocity().y != 0.0f) co_await engine::NextFrame();
    // Simulation ends before the pairs collide again; a simulated body resting inside another
    // collider would be pushed out of it.
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetSimulated(false);
    for (const engine::Ref<engine::Collider2D>& other : m_ignoreObject) {
        // Either collider may have been destroyed during the fall, so both are checked again for
        // each pair.
        if (m_collider && other) engine::Physics2D::IgnoreCollision(*m_collider, *other, false);
    }
    m_ignoreObject.clear();
}

void CharacterController2D::ClearInputMove() {
    m_moveInputValue = EDirection::None;
    SetMaterial(m_friction1);
}

// While set, CheckGround skips its cast and reports ground at every step. It lasts until it is
// cleared here or by a jump.
void CharacterController2D::ForceGrounded(bool grounded) { m_forceGrouned = grounded; }

void CharacterController2D::UpdateGravityScale(float gravityScale) {
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetGravityScale(gravityScale);
}

void CharacterController2D::ClearInterpolation() {
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetInterpolation(engine::RigidbodyInterpolation2D::None);
}

void CharacterController2D::ResetState() {
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get())
        body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
}

void CharacterController2D::Reset() { ResetState(); }

// The mode is a static setting: it changes the stepping of the whole 2D physics, not just of this
// body, until ResetPhysicSimulation is called.
void CharacterController2D::UpdatePhysicSimulation() {
    engine::Physics2D::simulationMode = engine::SimulationMode2D::Update;
}

void CharacterController2D::ResetPhysicSimulation() {
    engine::Physics2D::simulationMode = engine::SimulationMode2D::FixedUpdate;
}

// ---- The physics step --------------------------------------------------------------------------

bool CharacterController2D::IsParachute() const {
    const engine::Collider2D* collider = m_collider.Get();
    if (!collider) return false;
    const engine::Vector2 origin = collider->bounds().center + engine::Vector2(0.0f, RAY_RAISE);
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, DOWN, PARACHUTE_RAY_LENGTH, static_cast<uint32_t>(m_groundLayer));
    // No ground within the ray's 200 units counts as no parachute start, the same as ground that
    // is too near.
    if (!hit) return false;
    // The distance runs from the raised origin: a centre 10 above the ground measures 10.5.
    return (hit.point - origin).magnitude() >= PARACHUTE_MIN_HEIGHT;
}

void CharacterController2D::FixedUpdate() {
    const float height = Height();
    // Must be known before CheckGround, which uses it to accept one-way platforms and to reset the
    // jumps.
    isFalling = height - m_lastY < 0.0f;
    m_lastY = height;
    CheckGround();
    MoveStep();
    // First contact after a parachute flight: normal gravity returns, and jump state 0 is sent to
    // the listeners of jumpEvent.
    if (isGrounded && IsFlying) {
        IsFlying = false;
        m_lockJump = false;
        UpdateGravityScale(m_baseGravityScale);
        jumpEvent.Invoke(0);
    }
    // The sign is dropped, so running left and running right give the animator the same value.
    SetAnimatorFloat(StateParam::SPEED_X, std::fabs(static_cast<float>(m_moveInputValue)));
    if (const engine::Rigidbody2D* body = m_rigidbody2D.Get())
        SetAnimatorFloat(StateParam::SPEED_Y, body->velocity().y);
}

void CharacterController2D::CheckGround() {
    // Stays empty in the air and under forced ground, so MoveStep never sees the tag of an earlier
    // step.
    m_groundTag.clear();
    const bool wasGrounded = isGrounded;
    if (m_forceGrouned) {
        // The jump state is reset at each forced step, so a full set of jumps is available
        // whenever the forcing ends.
        isGrounded = true;
        m_jumpCountState = JumpState::None;
        m_jumpClickState = JumpClickState::CanClick;
    } else {
        const engine::Collider2D* collider = m_collider.Get();
        engine::RaycastHit2D hit;
        if (collider) {
            const engine::Bounds2D bounds = collider->bounds();
            hit = engine::Physics2D::BoxCast(bounds.center, bounds.size(), 0.0f, DOWN, M_GROUNDED_RAY_CAST_DISTANCE,
                                             static_cast<uint32_t>(m_groundLayer));
        }
        // A body already grounded stays so on whatever ground the cast meets, one-way platforms
        // included; the falling test applies to landing only.
        if (wasGrounded) {
            if (!hit) {
                isGrounded = false;
                SetAnimatorBool(StateParam::IS_GROUNDED, false);
                return;
            }
            m_groundTag = hit.collider->tag();
            RecordSavePoint(*hit.collider, hit.point);
        } else {
            // In the first step after a jump the body has not moved yet and the cast still meets
            // the ground it leaves; a body rising under the jump lock is not landing.
            const engine::Rigidbody2D* body = m_rigidbody2D.Get();
            const bool leaving = m_lockJump && body && body->velocity().y > 0.0f;
            if (hit && !leaving) {
                const std::string& tag = hit.collider->tag();
                // Rising from 2.0 to 2.1 through a wooden platform is no landing, while sinking
                // from 2.1 to 2.0 onto it is. Other ground counts either way.
                isGrounded = !IsOneWay(tag) || isFalling;
                if (isGrounded) {
                    m_groundTag = tag;
                    // Touching ground without falling, such as a ledge met on the way up, does not
                    // give the jumps back.
                    if (isFalling) {
                        m_jumpCountState = JumpState::None;
                        m_jumpClickState = JumpClickState::CanClick;
                    }
                }
            }
            // The material for movement also serves in the air; after a landing without a
            // direction it is replaced by the standing one further down.
            SetMaterial(m_friction0);
            if (!isGrounded) {
                SetAnimatorBool(StateParam::IS_GROUNDED, false);
                return;
            }
        }
    }
    // Reached only with ground contact, so the camera's target height does not follow the player
    // through a jump.
    GameController::UpdateTargetYCamera(Height());
    if (m_moveInputValue == EDirection::None) SetMaterial(m_friction1);
    // Sent once per landing, not at each grounded step.
    if (!wasGrounded) groundEvent.Invoke();
    SetAnimatorBool(StateParam::IS_GROUNDED, isGrounded);
}

// Challenge and auto-fire levels revive the player where it last stood on solid ground.
void CharacterController2D::RecordSavePoint(const engine::Collider2D& hit, engine::Vector2 point) {
    const bool challenge = MainModel::IsChallenge();
    if (!challenge && !MainModel::IsAutoFire()) return;
    const engine::Transform& ground = hit.transform();
    // The player's own collider, or one directly below it in the hierarchy, is not ground to
    // revive on.
    if (&ground == &transform() || ground.parent() == &transform()) return;
    const std::string& tag = hit.tag();
    // Wood is accepted in auto-fire levels but not in challenges; clouds are accepted in neither.
    const bool solid = tag == GameConstant::TAG_GROUND || (!challenge && tag == GameConstant::TAG_WOOD);
    if (!solid) return;
    // Raised above the contact point: ground met at height 3 is saved as 3.5.
    GameController::SavePoint({point.x, point.y + SAVE_POINT_RAISE});
}

void CharacterController2D::MoveStep() {
    if (!m_activeLockX) return;
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    const engine::Collider2D* collider = m_collider.Get();
    if (!body || !collider) return;
    const float direction = static_cast<float>(m_moveInputValue);
    float speed = m_maxVelocity * direction;
    std::string wallTag;
    // Walls are looked for only when walking on the ground; otherwise the tag stays empty, which
    // also clears the walled and push states below.
    if (isGrounded && m_moveInputValue != EDirection::None) {
        const engine::Bounds2D bounds = collider->bounds();
        const engine::RaycastHit2D wall =
            engine::Physics2D::Raycast(bounds.center + engine::Vector2(0.0f, RAY_RAISE), {direction, 0.0f},
                                       bounds.extents.x + WALL_RAY_EXTRA, static_cast<uint32_t>(m_groundLayer));
        if (wall) wallTag = wall.collider->tag();
        // A box is pushed at half speed: a maximum of 6 becomes 3.
        if (wallTag == GameConstant::TAG_OBJECT_BOX) speed *= 0.5f;
    }
    m_isWalled = wallTag == GameConstant::TAG_GROUND;
    const engine::Vector2 velocity = body->velocity();
    // The horizontal speed is overwritten at each step, so a push from elsewhere lasts only if it
    // comes as bonus velocity or with ActiveLockX off. The vertical speed is kept, so gravity and
    // jumps go on.
    body->SetVelocity({speed + m_bonusVelocity.x, velocity.y + m_bonusVelocity.y});
    m_bonusVelocity = {};
    // Pushing shows against a box, and also against a ground wall while standing on a box.
    SetAnimatorBool(StateParam::IS_PUSH, wallTag == GameConstant::TAG_OBJECT_BOX ||
                                             (m_isWalled && m_groundTag == GameConstant::TAG_OBJECT_BOX));
}

// ---- Helpers -----------------------------------------------------------------------------------

void CharacterController2D::SetMaterial(const engine::PhysicsMaterial2D& material) {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    // The material is assigned only when it differs, since callers ask for it at nearly every
    // step.
    if (body && !(body->sharedMaterial() == material)) body->SetSharedMaterial(material);
}

void CharacterController2D::SetVelocityX(float x) {
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetVelocity({x, body->velocity().y});
}

float CharacterController2D::Height() const {
    if (const engine::Rigidbody2D* body = m_rigidbody2D.Get()) return body->position().y;
    return transform().position().y;
}

void CharacterController2D::SetAnimatorBool(const char* name, bool value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(name, value);
}

void CharacterController2D::SetAnimatorFloat(const char* name, float value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetFloat(name, value);
}

void CharacterController2D::SetAnimatorTrigger(const std::string& name, bool set) {
    engine::Animator* animator = m_animator.Get();
    // An empty trigger name is allowed: a jump entry without one simply plays no animation.
    if (!animator || name.empty()) return;
    if (set) {
        animator->SetTrigger(name);
    } else {
        animator->ResetTrigger(name);
    }
}

}  // namespace game
