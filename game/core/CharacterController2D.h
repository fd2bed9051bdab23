#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "game/core/EDirection.h"
#include "game/core/PlayerJumpInfo.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// The player character's body on foot: it drives the object's rigid body from the input
/// actions. Each physics step it checks the ground under the character (one-way "wood" and
/// "cloud" platforms count only while falling onto them), sets the walking speed and ends a
/// parachute descent on landing; jumps are applied when the jump action arrives. It reports
/// jumps, landings and facing changes through its three events, and offers the operations with
/// which level objects carry, push, launch and hold the character.
class CharacterController2D final : public engine::Behaviour {
    ENGINE_COMPONENT(CharacterController2D)

    /// Jumps made since the last landing.
    enum class JumpState { None = 0, FirstJump = 1, End = 2 };
    /// Edge detector of the jump button for the double jump.
    enum class JumpClickState { None = -1, CanClick = 0, Clicked = 1, WaitForRelease = 2 };

    /// Length of the downward ground cast, world units.
    static constexpr float M_GROUNDED_RAY_CAST_DISTANCE = 0.1f;
    /// Seconds after a jump before the next one is accepted.
    static constexpr float JUMP_LOCK_SECONDS = 0.2f;
    /// A spawn at least this high above the ground descends by parachute.
    static constexpr float PARACHUTE_MIN_HEIGHT = 3.0f;

    /// A jump started; the jump state after it (0 for a normal jump, a spring or a parachute
    /// landing; 1 or 2 for the auto-fire jumps).
    engine::Event<int> jumpEvent;
    /// The character landed.
    engine::Event<> groundEvent;
    /// Move input set a direction.
    engine::Event<EDirection> faceChangeEvent;

    // Editor fields.
    /// Walking speed, world units per second.
    float m_maxVelocity = 20.0f;
    /// Vertical speed of a normal jump.
    float m_maxForceVelocityY = 20.0f;
    /// Auto-fire jumps: entry 0 for the first, entry 1 for the second.
    std::vector<PlayerJumpInfo> m_playerJumpInfos;
    /// Layers that count as ground and walls (a layer mask).
    int m_groundLayer = 0;
    /// The character's collider (the object's own when not set).
    engine::Ref<engine::Collider2D> m_collider;
    /// The character's body (the object's own when not set).
    engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
    /// The material while moving or airborne (no friction, no bounce).
    engine::PhysicsMaterial2D m_friction0{0.0f, 0.0f};
    /// The material while standing still (friction 1, no bounce).
    engine::PhysicsMaterial2D m_friction1{1.0f, 0.0f};
    /// The animator that gets the character's movement parameters.
    engine::Ref<engine::Animator> m_animator;

    // State other components read or set.
    /// The character is descending by parachute.
    bool IsFlying = false;
    /// The body's height dropped during the last physics step.
    bool isFalling = false;
    /// Ground was found under the character.
    bool isGrounded = false;
    bool m_activeMoveLeft = true;
    bool m_activeMoveRight = true;
    /// The move step runs and the idle X freeze is allowed.
    bool m_activeLockX = true;
    /// The ground check treats the character as grounded.
    bool m_forceGrouned = false;
    /// Jumps are refused.
    bool m_lockJump = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    bool isWalled() const { return m_isWalled; }
    EDirection moveDirection() const { return m_moveInputValue; }
    JumpState m_jumpCount() const { return m_jumpCountState; }
    JumpClickState jumpClickState() const { return m_jumpClickState; }
    /// Tag of the ground found at the last step ("" for none).
    const std::string& groundTag() const { return m_groundTag; }
    /// Move and jump input is ignored (stopped or dead).
    bool stopped() const { return m_stop; }
    /// The move and jump handlers are attached to the input actions.
    bool inputAttached() const { return m_inputAttached; }
    /// The delayed X freeze is waiting for the landing.
    bool freezePending() const { return m_timerLockX.IsRunning(); }

    // Input handlers.
    void OnMoveLeft();
    void OnMoveRight();
    void OnJump(bool active);
    void OnReleaseMove();
    // Gameplay hub handlers.
    void Stop(bool isFinish);
    void Resume();
    void OnActiveInput(bool active);

    // Operations for level objects and the player.
    void ActiveMove();
    void FakeMove(int move);
    void FakeJump();
    void AddSpringForce(engine::Vector2 force);
    void AddForce(engine::Vector2 force);
    void AddBonusVelocity(engine::Vector2 velocity);
    void FreezeX();
    void UnFreezeX();
    void ActiveLockX(bool active);
    void ActiveMoveLeft(bool active);
    void ActiveMoveRight(bool active);
    void LockMove();
    void UnlockMove();
    void LockJump();
    /// Detaches the move and jump handlers from the input (the release handler stays).
    void LockInput();
    /// Attaches them again, never twice.
    void UnLockInput();
    void LockDie();
    void ClearInputMove();
    void ForceGrounded(bool grounded);
    void UpdateGravityScale(float gravityScale);
    void ClearInterpolation();
    /// Turns the body's interpolation on again after a carrier let go.
    void ResetState();
    void Reset();
    engine::Collider2D* GetColidder() const;
    bool IsCanJump() const;
    void IncreaseJumpCount();
    void ResetJumpCount();
    void SetJumpClickState(JumpClickState state);
    void CheckingJumpClickState(bool active);
    /// The physics world steps once per rendered frame (a catcher carries the body) or back at
    /// the fixed step.
    void UpdatePhysicSimulation();
    void ResetPhysicSimulation();

    /// Whether the character starts high enough above the ground to parachute.
    bool IsParachute() const;

private:
    void CheckJump(bool active);
    void CheckJumpDouble(bool active);
    void Jump(float velocityY, int jumpState);
    void CheckGround();
    void RecordSavePoint(const engine::Collider2D& hit, engine::Vector2 point);
    void MoveStep();
    void SetMaterial(const engine::PhysicsMaterial2D& material);
    void SetVelocityX(float x);
    float Height() const;
    void SetAnimatorBool(const char* name, bool value);
    void SetAnimatorFloat(const char* name, float value);
    void SetAnimatorTrigger(const std::string& name, bool set);
    void AttachInput();
    void DetachInput();
    engine::Routine ILockJump();
    engine::Routine DelayFreeze();
    engine::Routine IIgnoreCollision();

    engine::Vector2 m_bonusVelocity;
    EDirection m_moveInputValue = EDirection::None;
    bool m_isWalled = false;
    std::vector<engine::Ref<engine::Collider2D>> m_ignoreObject;
    engine::CoroutineHandle m_timerLockX;
    bool m_stop = false;
    bool m_activeMoveInput = false;
    float m_lastY = 0.0f;
    float m_baseGravityScale = 1.0f;
    std::string m_groundTag;
    JumpState m_jumpCountState = JumpState::None;
    JumpClickState m_jumpClickState = JumpClickState::CanClick;
    bool m_inputAttached = false;
    bool m_emptyJumpListLogged = false;
};

}  // namespace game
