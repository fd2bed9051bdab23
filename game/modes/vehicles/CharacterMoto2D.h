#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "game/core/EDirection.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// The motorbike's body: one rigid body whose ground colliders each cast their box 0.1 down for
/// the ground every physics step. One-way "wood" and "cloud" platforms carry the bike only when
/// it falls onto them; any other ground lands it even while it rises. Jumps leave 0.1 s after
/// the press; the wheelie lock holds from one physics step after take-off to one step after landing.
/// Left and right input never move the bike (its pace comes from AutoMoveMoto): on the ground
/// they change the drive speed of the wheel animation and the camera's follow offset. The bike
/// stays parked (its template's constraints, the grounded friction) until the ride starts or the
/// first left or right input; from then on only its rotation is frozen.
class CharacterMoto2D final : public engine::Behaviour {
    ENGINE_COMPONENT(CharacterMoto2D)

    /// Length of the ground casts.
    static constexpr float M_GROUNDED_RAY_CAST_DISTANCE = 0.1f;
    /// Drive speeds while right is held, with neither, and while left is held.
    static constexpr float M_MAX_VELOCITY = 1.0f;
    static constexpr float M_BETWEEN_VELOCITY = 0.4f;
    static constexpr float M_MIN_VELOCITY = 0.2f;
    /// Seconds from a jump press to the take-off, and to the end of the jump lock.
    static constexpr float JUMP_DELAY = 0.1f;
    static constexpr float JUMP_LOCK = 0.2f;

    /// A jump's velocity was applied.
    engine::Event<> jumpEvent;
    /// Every physics step: grounded or not.
    engine::Event<bool> groundEvent;
    /// Every physics step: the drive speed.
    engine::Event<float> driveEvent;
    engine::Event<EDirection> faceChangeEvent;

    bool isGrounded = false;
    /// The bike moved down during the last physics step.
    bool isFalling = false;
    /// On from the physics step after the bike left the ground to the step after it landed.
    bool lockWheelie = false;

    // Editor fields.
    /// Upward velocity of a jump.
    float m_maxForceVelocityY = 20.0f;
    /// The camera offset aimed at while right is held, and otherwise.
    float m_maxOffsetX = -1.0f;
    /// The camera offset in x aimed at while right is not held (and at the start), world units.
    float m_minOffsetX = 7.5f;
    /// Gets the bike's vertical speed, grounded and wheelie-lock flags and the jump trigger.
    engine::Ref<engine::Animator> m_animator;
    /// The colliders whose boxes look for the ground.
    std::vector<engine::Ref<engine::Collider2D>> m_colliders;
    /// The bike's body (this object's when not set).
    engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
    /// The layers that count as ground (a layer mask).
    int m_groundLayer = 0;
    /// While moving, and while grounded and parked.
    engine::PhysicsMaterial2D m_friction0{0.0f, 0.0f};
    /// Material while grounded with no move input held (friction 1: the bike stays put).
    engine::PhysicsMaterial2D m_friction1{1.0f, 0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Input handlers.
    void OnMoveLeft();
    void OnMoveRight();
    void OnJump(bool active);
    void OnRelease();
    // Gameplay hub handlers.
    void OnStop(bool isFinish);
    void OnResume();

    /// Leaves the parked state for the rest of the level.
    void ActiveMove();
    /// Pins the bike in x once it has landed, if it is still parked (armed by a resume).
    void FreezeX();
    void LockInput();
    void UnLockInput();
    void LockMove();
    void UnlockMove();
    void ActiveMoveLeft(bool active);
    void ActiveMoveRight(bool active);
    void FakeMove(EDirection move);

    EDirection moveInputValue() const { return m_moveInputValue; }
    /// Tag of the ground the bike last landed on ("" while grounded since, or airborne).
    const std::string& groundTag() const { return m_groundTag; }
    float speed() const { return m_speed; }
    float offsetX() const { return m_offsetX; }
    bool lockJump() const { return m_lockJump; }
    bool stopped() const { return m_stop; }
    bool parked() const { return !m_activeMoveInput; }
    bool inputAttached() const { return m_inputAttached; }

private:
    void CheckGround();
    bool CastsGround(const engine::Collider2D& collider, std::string& tag) const;
    void Drive(float deltaTime);
    void SetMaterial(const engine::PhysicsMaterial2D& material);
    void SetVelocityX(float x);
    float Height() const;
    bool IsAnimatorBool(const char* name) const;
    void AttachInput();
    void DetachInput();
    engine::Routine IJump(float velocityX);
    engine::Routine IFreezeX();

    EDirection m_moveInputValue = EDirection::None;
    std::string m_groundTag;
    float m_lastY = 0.0f;
    float m_speed = M_BETWEEN_VELOCITY;
    float m_offsetX = 0.0f;
    engine::CoroutineHandle m_timerLockX;
    /// The wheelie lock of the next physics step.
    std::optional<bool> m_pendingLockWheelie;
    bool m_lockJump = false;
    bool m_stop = false;
    bool m_activeMoveInput = false;
    bool m_activeMoveLeft = true;
    bool m_activeMoveRight = true;
    bool m_activeLockX = false;
    bool m_inputAttached = false;
};

}  // namespace game
