/*
 * Drives a car sideways while a player is aboard. Entering the trigger records the rider, raises
 * the walls, makes the body kinematic and sets m_isMoving; leaving it undoes all four. In between,
 * Update pins the rider's x and FixedUpdate sets the speed until the target has been passed.
 * m_reached is never cleared here, so an arrived car takes no new rider.
 */
#include "game/objects/ObjectCarGround.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectCarGround::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_triggerIn", m_triggerIn);
    v.Field("m_triggerOut", m_triggerOut);
    v.Field("m_wallLeft", m_wallLeft);
    v.Field("m_wallRight", m_wallRight);
    v.Field("m_targetMoveX", m_targetMoveX);
}

void ObjectCarGround::Awake() {
    m_rigidbody = GetComponent<engine::Rigidbody2D>();
    // Moved out to the car's own parent with its world position kept: as a child of the car the
    // target would travel along, and its side would never change.
    if (engine::Transform* target = m_targetMoveX.Get()) target->SetParent(transform().parent(), true);
}

void ObjectCarGround::Start() {
    if (engine::Collider2D* in = m_triggerIn.Get()) in->SetEnabled(true);
    if (engine::Collider2D* out = m_triggerOut.Get()) out->SetEnabled(false);
    EnableWalls(false);
}

void ObjectCarGround::OnDestroy() { SetControl(false); }

void ObjectCarGround::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_isMoving || !other.CompareTag(GameConstant::TAG_PLAYER) || m_player || m_reached) return;
    Player* player = other.GetComponent<Player>();
    if (!player) return;
    m_player = *player;
    HoldRider();
    EnableWalls(true);
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    SetControl(true);
}

void ObjectCarGround::OnTriggerExit2D(engine::Collider2D& other) {
    if (!m_player || !other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    SetControl(false);
    EnableWalls(false);
    Stop();
}

void ObjectCarGround::Update() {
    if (m_player) HoldRider();
}

void ObjectCarGround::HoldRider() {
    Player* player = m_player.Get();
    const engine::Collider2D* in = m_triggerIn.Get();
    if (!player || !in) return;
    // Only x is pinned; y is left free, so the rider can still rise and fall. The body is moved
    // together with the transform so that the two agree on x.
    const float x = in->bounds().center.x;
    engine::Vector3 at = player->transform().position();
    at.x = x;
    player->transform().SetPosition(at);
    if (auto* body = player->GetComponent<engine::Rigidbody2D>()) body->SetPosition({x, body->position().y});
}

void ObjectCarGround::FixedUpdate() {
    engine::Rigidbody2D* body = m_rigidbody.Get();
    const engine::Transform* target = m_targetMoveX.Get();
    if (!body || !m_isMoving || m_reached || !target) {
        // A car that is idle or has arrived is braked again at each physics step, so a push gives
        // it no lasting speed.
        if (body && (m_reached || !m_isMoving)) Stop();
        return;
    }
    // Arrival is a change of side, not a distance. With the target at x 25 and the car starting at
    // 0, d is 1 and stays 1 up to and including 25; the first step that finds the car beyond 25
    // gives -1 and ends the drive, so it halts slightly past the mark.
    const int d = target->position().x - transform().position().x >= 0.0f ? 1 : -1;
    // Fixed on the first driven step and kept when the rider gets out, so a later boarding goes on
    // in the same direction.
    if (m_moveDir == 0) m_moveDir = d;
    if (d != m_moveDir) {
        PlayLoop("idle");
        m_reached = true;
        Stop();
        return;
    }
    body->SetVelocity({static_cast<float>(m_moveDir) * SPEED, body->velocity().y});
}

void ObjectCarGround::Stop() {
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetVelocity({0.0f, 0.0f});
}

void ObjectCarGround::SetControl(bool Allow) {
    PlayLoop(Allow ? "active" : "idle");
    m_isMoving = Allow;
    if (!Allow) m_player = {};
}

void ObjectCarGround::EnableWalls(bool enabled) {
    for (engine::Collider2D* wall : {m_wallLeft.Get(), m_wallRight.Get()}) {
        if (wall) wall->SetEnabled(enabled);
    }
}

void ObjectCarGround::PlayLoop(const char* animation) {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (spine && (spine->valid() || spine->Initialize())) spine->state()->SetAnimation(0, animation, true);
}

}  // namespace game
