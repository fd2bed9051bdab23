/*
 * Turns move-button events into a velocity on the car's rigidbody and lets a player standing on
 * the floor ride along. Zone messages keep two flags, and floor messages name the driver in two
 * steps: the trigger entry first, then the collision. Press weighs the flags against the car's
 * facing and records whether the car is to drive. FixedUpdate alone writes the velocity, so the
 * handlers can run between physics steps without moving the car themselves.
 */
#include "game/objects/ObjectGroundCar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/CharacterController2D.h"
#include "game/core/InputController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/objects/ObjectCarrier.h"

namespace game {

void ObjectGroundCar::Fields(engine::FieldVisitor& v) {
    v.Field("m_speed", m_speed);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_spine", m_spine);
    v.Field("m_collider", m_collider);
    v.Field("m_layerWall", m_layerWall);
}

void ObjectGroundCar::Awake() {
    // The input events are static and outlast this object, so OnDestroy has to remove the same
    // three handlers.
    InputController::leftAction.Add(this, &ObjectGroundCar::OnMoveLeft);
    InputController::rightAction.Add(this, &ObjectGroundCar::OnMoveRight);
    InputController::releaseMove.Add(this, &ObjectGroundCar::OnStopMove);
    // These names must match the messages sent by the child colliders, since the binding is by
    // string.
    Messages("OnLeftEnter", &ObjectGroundCar::OnLeftEnter);
    Messages("OnLeftExit", &ObjectGroundCar::OnLeftExit);
    Messages("OnRightEnter", &ObjectGroundCar::OnRightEnter);
    Messages("OnRightExit", &ObjectGroundCar::OnRightExit);
    Messages("OnFloorTriggerEnter", &ObjectGroundCar::OnFloorTriggerEnter);
    Messages("OnFloorTriggerExit", &ObjectGroundCar::OnFloorTriggerExit);
    Messages("OnFloorCollisionEnter", &ObjectGroundCar::OnFloorCollisionEnter);
}

void ObjectGroundCar::OnDestroy() {
    InputController::leftAction.Remove(this, &ObjectGroundCar::OnMoveLeft);
    InputController::rightAction.Remove(this, &ObjectGroundCar::OnMoveRight);
    InputController::releaseMove.Remove(this, &ObjectGroundCar::OnStopMove);
}

// A scale of exactly zero counts as facing right.
int ObjectGroundCar::face() const { return transform().localScale().x < 0.0f ? -1 : 1; }

// Gives null for a null collider, another tag or a tagged collider without a Player, so the
// handlers need no other filter.
Player* ObjectGroundCar::PlayerOf(engine::Collider2D* other) {
    if (!other || !other->CompareTag(GameConstant::TAG_PLAYER)) return nullptr;
    return other->GetComponent<Player>();
}

// ---- Zones -------------------------------------------------------------------------------------

void ObjectGroundCar::OnLeftEnter(engine::Collider2D* other) {
    if (PlayerOf(other)) m_activeLeft = true;
}

void ObjectGroundCar::OnRightEnter(engine::Collider2D* other) {
    if (PlayerOf(other)) m_activeRight = true;
}

// Leaving either zone clears both flags, because FixedUpdate drives while either one is set. This
// ends the drive even if m_moving is still true.
void ObjectGroundCar::OnLeftExit(engine::Collider2D* other) {
    if (PlayerOf(other)) m_activeLeft = m_activeRight = false;
}

void ObjectGroundCar::OnRightExit(engine::Collider2D* other) { OnLeftExit(other); }

// Prepares the ride but names no driver yet: Press stays without effect until
// OnFloorCollisionEnter sets m_player, which needs m_playerEnter from here.
void ObjectGroundCar::OnFloorTriggerEnter(engine::Collider2D* other) {
    Player* player = PlayerOf(other);
    if (!player) return;
    ObjectCarrier::Carry(player->transform(), transform());
    if (auto* body = player->GetComponent<CharacterController2D>()) {
        body->ActiveLockX(false);
        body->LockMove();
        body->ClearInterpolation();
    }
    m_playerEnter = true;
}

void ObjectGroundCar::OnFloorCollisionEnter(const engine::Collision2D* collision) {
    // A collision before the floor trigger is ignored, and a driver already set is kept on further
    // contacts.
    if (!collision || !m_playerEnter || m_player) return;
    if (Player* player = PlayerOf(collision->collider())) m_player = *player;
}

void ObjectGroundCar::OnFloorTriggerExit(engine::Collider2D* other) {
    Player* player = PlayerOf(other);
    if (!player) return;
    if (auto* body = player->GetComponent<CharacterController2D>()) body->ActiveLockX(true);
    player->ResetState();
    if (auto* body = player->GetComponent<CharacterController2D>()) body->ForceGrounded(false);
    // With no driver, Press returns at once and FixedUpdate skips the rider's part.
    m_player = {};
    m_playerEnter = false;
}

// ---- Input -------------------------------------------------------------------------------------

void ObjectGroundCar::OnMoveLeft() { Press(-1); }

void ObjectGroundCar::OnMoveRight() { Press(1); }

// The zones are relative to the car's facing, not to the screen. With face() at -1, a left press
// (-1) matches the facing and needs m_activeRight to drive; a right press (1) then goes to the
// m_activeLeft branch.
void ObjectGroundCar::Press(int direction) {
    Player* player = m_player.Get();
    if (!player) return;
    CharacterController2D* body = player->GetComponent<CharacterController2D>();
    if (!body) return;
    if (direction == face()) {
        if (m_activeRight) {
            // The loop starts only on the change from standing to driving, so repeated presses do
            // not restart it.
            if (!m_moving) PlayLoop("active");
            m_moving = true;
            m_moveDirection = direction;
            player->UpdateFace(direction);
            body->ClearInputMove();
            body->ForceGrounded(true);
        } else {
            body->FakeMove(direction);
        }
    } else if (m_activeLeft) {
        body->ClearInputMove();
    } else {
        body->FakeMove(direction);
    }
}

// Does not brake: FixedUpdate merely stops renewing the drive speed, and the remaining speed is
// left to the physics.
void ObjectGroundCar::OnStopMove() {
    if (m_moving) PlayLoop("idle");
    m_moving = false;
}

// ---- Physics step ------------------------------------------------------------------------------

void ObjectGroundCar::ClampTilt() {
    float z = transform().localRotationZ();
    // Wraps the angle into 0 to 360 so that both limits can be tested. A tilt of -50 becomes 310,
    // which lies between 180 and 315 and is set to 315, the same as -45; a tilt of 50 is set to
    // 45.
    z -= 360.0f * std::floor(z / 360.0f);
    if (z > MAX_TILT && z < 180.0f) transform().SetLocalRotationZ(MAX_TILT);
    if (z > 180.0f && z < 360.0f - MAX_TILT) transform().SetLocalRotationZ(360.0f - MAX_TILT);
}

void ObjectGroundCar::FixedUpdate() {
    // Runs before the early returns, so the tilt is limited even when a wall blocks the car.
    ClampTilt();
    engine::Rigidbody2D* car = m_rigidbody.Get();
    const engine::Collider2D* collider = m_collider.Get();
    if (!car || !collider) return;
    const engine::Bounds2D bounds = collider->bounds();
    // Multiplied by the facing so that the ray points ahead of a mirrored car too.
    const engine::Vector3 right = transform().right() * static_cast<float>(face());
    // The ray starts at the centre, so it must cover half the width before the margin counts: with
    // extents.x of 2 it is 2.1 long.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        bounds.center, {right.x, right.y}, bounds.extents.x + WALL_MARGIN, static_cast<uint32_t>(m_layerWall));
    if (hit.collider) {
        // Keeps the vertical speed so that the car still falls at a wall. The return also skips
        // the rider's part, while m_moving stays set and lets the drive resume once the ray is
        // clear.
        car->SetVelocity({0.0f, car->velocity().y});
        return;
    }
    if ((m_activeLeft || m_activeRight) && m_moving) {
        car->SetVelocity({m_speed * static_cast<float>(m_moveDirection), car->velocity().y});
    }
    if (Player* player = m_player.Get()) {
        if (auto* body = player->GetComponent<CharacterController2D>()) {
            const engine::Vector2 v = car->velocity();
            // Passes on sideways and downward speed only: a car velocity of (5, 3) gives (5, 0),
            // and (5, -2) is passed unchanged.
            body->AddBonusVelocity({v.x, std::min(v.y, 0.0f)});
        }
        // The driver rides as the car's child, so the car's own move carries it; speed it took
        // from the floor by friction would move it a second time and off the car.
        if (auto* rider = player->GetComponent<engine::Rigidbody2D>()) rider->SetVelocity({0.0f, rider->velocity().y});
    }
}

void ObjectGroundCar::PlayLoop(const char* animation) {
    engine::SkeletonAnimation* spine = m_spine.Get();
    // Initializes the skeleton on demand, as a play request may come before it is ready; without a
    // usable skeleton nothing plays.
    if (spine && (spine->valid() || spine->Initialize())) spine->state()->SetAnimation(0, animation, true);
}

}  // namespace game
