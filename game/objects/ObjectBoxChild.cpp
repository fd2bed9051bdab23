/*
 * Carries a player who enters the zone and, on a pushable box, moves the box while the player
 * walks. Start records the box's parent and scale and sets its constraints; entering stores the
 * player and subscribes to the left and right input actions, and leaving undoes both. OnPlayerMove
 * then shifts the box on each of those actions and puts the player back where they stood.
 */
#include "game/objects/ObjectBoxChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/CharacterController2D.h"
#include "game/core/InputController.h"
#include "game/core/Player.h"
#include "game/objects/ObjectBox.h"
#include "game/objects/ObjectCarrier.h"
#include "game/objects/ObjectSwitchChild.h"

namespace game {

void ObjectBoxChild::Fields(engine::FieldVisitor& v) {
    v.Field("m_box", m_box);
    v.Field("m_rigidbody", m_rigidbody);
}

Player* ObjectBoxChild::player() const { return m_player.Get(); }

bool ObjectBoxChild::IsPush() const { return m_box && m_box->IsPush(); }

void ObjectBoxChild::Start() {
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) {
        // Reset restores this parent and scale, so they are taken before play can change them.
        parent = body->transform().parent();
        m_scale = body->transform().localScale();
    }
    if (IsPush()) {
        UnFreeze();
    } else {
        Freeze();
    }
}

void ObjectBoxChild::OnDestroy() { Listen(false); }

void ObjectBoxChild::Freeze() {
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
}

void ObjectBoxChild::UnFreeze() {
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) {
        // Rotation stays locked even on a pushable box, so it can slide but not tip over.
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    }
}

void ObjectBoxChild::Reset() {
    engine::Rigidbody2D* body = m_rigidbody.Get();
    if (!body) return;
    engine::Transform& box = body->transform();
    box.SetParent(parent.Get(), true);
    box.SetLocalScale(m_scale);
    body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    if (IsPush()) {
        UnFreeze();
    } else {
        Freeze();
    }
}

void ObjectBoxChild::Listen(bool on) {
    // Removing first means that two Listen(true) calls in a row leave one subscription per action,
    // not two, which would double the step.
    InputController::leftAction.Remove(this, &ObjectBoxChild::OnPlayerMove);
    InputController::rightAction.Remove(this, &ObjectBoxChild::OnPlayerMove);
    if (!on) return;
    InputController::leftAction.Add(this, &ObjectBoxChild::OnPlayerMove);
    InputController::rightAction.Add(this, &ObjectBoxChild::OnPlayerMove);
}

void ObjectBoxChild::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* player = ObjectSwitchChild::PlayerBody(&other);
    // A player already parented to this zone is ignored, so a repeated entry does not carry them
    // twice.
    if (!player || player->transform().parent() == &transform()) return;
    m_player = player;
    ObjectCarrier::Carry(player->transform(), transform());
    if (IsPush()) Listen(true);
}

void ObjectBoxChild::OnTriggerExit2D(engine::Collider2D& other) {
    Player* player = ObjectSwitchChild::PlayerBody(&other);
    // Another player's exit must not release the one being carried.
    if (!player || player != m_player.Get()) return;
    player->ResetPlayer();
    player->ResetState();
    Listen(false);
    m_player.Reset();
}

void ObjectBoxChild::OnPlayerMove() {
    Player* player = m_player.Get();
    engine::Rigidbody2D* body = m_rigidbody.Get();
    if (!player || !body) return;
    const auto* controller = player->GetComponent<CharacterController2D>();
    // Without a controller the input is 0, and the box stays in place.
    const float input = controller ? static_cast<float>(controller->moveDirection()) : 0.0f;
    // Taken before the box moves, because a player parented under it would be dragged along.
    const engine::Vector3 keep = player->transform().position();
    engine::Transform& box = body->transform();
    // The box's own right axis is used, so a tilted box slides along its tilt.
    const engine::Vector3 right = box.TransformDirection({1, 0, 0});
    // With input 1 and a frame of 0.02 s the step is -2 * 1 * 0.02 = -0.04 units, opposite to the
    // walk.
    const float step = -PUSH_SPEED * input * engine::Time::deltaTime;
    box.SetPosition(box.position() + right * step);
    const engine::Vector3 p = box.position();
    // The body is given the same position as the transform, so the physics side agrees with the
    // move.
    body->SetPosition({p.x, p.y});
    player->transform().SetPosition(keep);
}

}  // namespace game
