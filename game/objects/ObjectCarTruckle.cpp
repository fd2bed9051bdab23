/*
 * Moves a trolley along a rail under the control of the player aboard. The enter message makes the
 * player a child of the trolley and registers the left and right handlers, which shift m_target;
 * Update then eases the trolley after it, taking the player along. The exit message drops the
 * rider and the handlers, which also halts the easing. m_target and m_startPos are in the
 * trolley's local space, and Start has to fill them before the first boarding.
 */
#include "game/objects/ObjectCarTruckle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CharacterController2D.h"
#include "game/core/InputController.h"
#include "game/core/Player.h"
#include "game/core/PlayerChild.h"
#include "game/objects/ObjectCarrier.h"

namespace game {

void ObjectCarTruckle::Fields(engine::FieldVisitor& v) {
    v.Field("m_truckle", m_truckle);
    v.Field("m_line", m_line);
    v.Field("m_wheelLeft", m_wheelLeft);
    v.Field("m_wheelRight", m_wheelRight);
}

void ObjectCarTruckle::Awake() {
    Messages("OnTruckleEnter", &ObjectCarTruckle::OnTruckleEnter);
    Messages("OnTruckleExit", &ObjectCarTruckle::OnTruckleExit);
}

void ObjectCarTruckle::Start() {
    if (const engine::Transform* truckle = m_truckle.Get()) m_target = m_startPos = truckle->localPosition();
}

// The input actions are reached through the class and can outlive this trolley, so its handlers
// must not stay registered.
void ObjectCarTruckle::OnDestroy() { UnRegMove(); }

Player* ObjectCarTruckle::rider() const { return m_rider.Get(); }

// The player's body collider: the one its controller moves, on the player or a marked part.
Player* ObjectCarTruckle::BodyOf(engine::Collider2D* other) {
    if (!other) return nullptr;
    Player* player = other->GetComponent<Player>();
    if (!player) {
        const PlayerChild* child = other->GetComponent<PlayerChild>();
        player = child ? child->player.Get() : nullptr;
    }
    // Other colliders of the same player are turned down, so one player does not board or leave
    // once for each part that touches the zone.
    return player && player->GetCollider() == other ? player : nullptr;
}

void ObjectCarTruckle::OnTruckleEnter(engine::Collider2D* other) {
    Player* player = BodyOf(other);
    engine::Transform* truckle = m_truckle.Get();
    // A player who is already a child of the trolley is not boarded again.
    if (!player || !truckle || player->transform().parent() == truckle) return;
    ObjectCarrier::Carry(player->transform(), *truckle);
    player->LockMove();
    if (auto* body = player->GetComponent<CharacterController2D>()) {
        // A player who walks aboard with a move button held would keep that move, the lock
        // notwithstanding, and walk off the far end: aboard, the buttons steer the trolley.
        body->ClearInputMove();
        body->UnFreezeX();
    }
    m_rider = *player;
    RegMove();
}

void ObjectCarTruckle::OnTruckleExit(engine::Collider2D* other) {
    Player* player = BodyOf(other);
    // An exit counts only for the player recorded on boarding; anyone else leaving the zone
    // changes nothing.
    if (!player || player != m_rider.Get()) return;
    player->ResetPlayer();
    player->ResetState();
    if (auto* body = player->GetComponent<CharacterController2D>()) body->FreezeX();
    m_rider = {};
    UnRegMove();
}

void ObjectCarTruckle::RegMove() {
    // Removing first keeps one registration per handler, so a single input does not move the
    // target by two steps.
    UnRegMove();
    InputController::leftAction.Add(this, &ObjectCarTruckle::OnMoveLeft);
    InputController::rightAction.Add(this, &ObjectCarTruckle::OnMoveRight);
}

void ObjectCarTruckle::UnRegMove() {
    InputController::leftAction.Remove(this, &ObjectCarTruckle::OnMoveLeft);
    InputController::rightAction.Remove(this, &ObjectCarTruckle::OnMoveRight);
}

void ObjectCarTruckle::OnMoveLeft() {
    m_target.x -= TARGET_STEP;
    CheckTarget();
}

void ObjectCarTruckle::OnMoveRight() {
    m_target.x += TARGET_STEP;
    CheckTarget();
}

void ObjectCarTruckle::CheckTarget() {
    const engine::SpriteRenderer* line = m_line.Get();
    const float length = line ? line->size().x * line->transform().localScale().x : 0.0f;
    // The trolley's start is the low end of the range. With a start x of 0 and a rail 10 long the
    // end is 7.7, so a target of 7.75 is pulled back to 7.7. The rail must be at least RAIL_MARGIN
    // long for the range to hold a point.
    const float end = m_startPos.x + (length - RAIL_MARGIN);
    if (m_target.x < m_startPos.x) m_target = m_startPos;
    if (m_target.x > end) m_target = m_startPos + engine::Vector3{length - RAIL_MARGIN, 0.0f, 0.0f};
}

// The follow step runs while a rider is aboard, so a boarded player is carried along the rail.
void ObjectCarTruckle::Update() {
    engine::Transform* truckle = m_truckle.Get();
    if (!truckle || !m_rider) return;
    const engine::Vector3 at = truckle->localPosition();
    // Each frame covers 5 % of what is left, so the trolley slows as it nears the target. The
    // target survives an exit, and the next rider resumes the move towards it.
    const engine::Vector3 next = at + (m_target - at) * FOLLOW;
    truckle->SetLocalPosition(next);
    // The turn is eased as well, so the wheels speed up and run down gradually. A first move of
    // 0.05 asks for 0.05 * 2000 = 100 degrees, of which a wheel at rest gets 5; subtracting it
    // below turns the wheel clockwise for a move to the right.
    m_wheelStep += ((next.x - at.x) * WHEEL_TURN - m_wheelStep) * FOLLOW;
    for (engine::Transform* wheel : {m_wheelLeft.Get(), m_wheelRight.Get()}) {
        if (wheel) wheel->SetLocalRotationZ(wheel->localRotationZ() - m_wheelStep);
    }
}

}  // namespace game
