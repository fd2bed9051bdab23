/*
 * Runs a platform along a list of points and carries what stands on it. The first true raise
 * builds a single path tween, and later raises play that same tween forward or backward. Riders
 * are attached by reparenting while they stay in the zone and are let go on exit. Boxes and the
 * player are taken only from their own parent and released only if this platform still holds them,
 * so two carriers do not fight over one rider.
 */
#include "game/objects/ObjectElevatorPath.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/objects/ObjectBoxChild.h"
#include "game/objects/ObjectCarrier.h"
#include "game/objects/PortalArrival.h"

namespace game {

namespace {
Player* PlayerOf(engine::Collider2D& collider) {
    if (collider.gameObject().tag != "Player") return nullptr;
    return collider.GetComponent<Player>();
}

/// A walking follower monster (its component lives in a higher layer and is known by name).
bool IsWalkingMonster(const engine::Collider2D& collider) {
    const engine::GameObject& body = collider.gameObject();
    return body.tag == GameConstant::TAG_MONSTER_MOVE_GROUND &&
           PortalArrival::HasComponentNamed(body, "ObjectMonsterFollow");
}

/// The top zone of a box whose body is this collider's.
ObjectBoxChild* BoxOf(engine::Collider2D& collider) {
    // The tag sits on the box's body, while the component is looked up through its children.
    if (collider.gameObject().tag != "object-box") return nullptr;
    return collider.gameObject().GetComponentInChildren<ObjectBoxChild>();
}
}  // namespace

void ObjectElevatorPath::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_path", m_path);
}

void ObjectElevatorPath::Awake() { GameController::triggerEvent.Add(this, &ObjectElevatorPath::OnTrigger); }

void ObjectElevatorPath::Start() {
    // Puts the platform on the first point, wherever it was placed in the level.
    if (!m_path.empty()) transform().SetPosition(m_path.front());
}

void ObjectElevatorPath::OnDestroy() {
    // The tween is not killed on completion, so it has to be ended here before the transform goes
    // away.
    if (m_tween) m_tween->Kill();
    engine::Tweens::Kill(gameObject());
    engine::TransformTweens::DOKill(transform());
    GameController::triggerEvent.Remove(this, &ObjectElevatorPath::OnTrigger);
}

void ObjectElevatorPath::OnTrigger(const std::string& key, bool state) {
    // Only a change of state passes: true, true, false gives one Move, nothing, then one
    // MoveInvert.
    if (key != m_key || state == m_state) return;
    m_state = state;
    if (state) {
        Move();
    } else {
        MoveInvert();
    }
}

void ObjectElevatorPath::Move() {
    if (m_tween) {
        m_tween->PlayForward();
        return;
    }
    if (m_path.empty()) return;
    auto& tween = engine::TransformTweens::DOPath(transform(), m_path, m_moveTime, engine::PathType::Linear, 10);
    // Without auto-kill the finished tween stays alive, which MoveInvert needs to run it back.
    tween.SetEase(engine::Ease::Linear).SetAutoKill(false);
    m_tween = &tween;
}

void ObjectElevatorPath::MoveInvert() {
    // There is no tween when the path was empty at the true raise, and the platform then stays
    // put.
    if (m_tween) m_tween->PlayBackwards();
}

void ObjectElevatorPath::UpdatePath(engine::Vector3 value, int index) {
    // An index outside the list is ignored; the path never grows here.
    if (index < 0 || index >= static_cast<int>(m_path.size())) return;
    m_path[static_cast<size_t>(index)] = value;
}

void ObjectElevatorPath::OnTriggerStay2D(engine::Collider2D& other) {
    if (IsWalkingMonster(other)) {
        ObjectCarrier::CarryMonster(other.transform(), transform());
        return;
    }
    if (ObjectBoxChild* box = BoxOf(other)) {
        engine::Transform& body = other.transform();
        // A box whose parent is not its own recorded one is already being carried, by this
        // platform or another, and is left alone.
        if (body.parent() == box->parent.Get()) ObjectCarrier::Carry(body, transform());
        return;
    }
    Player* player = PlayerOf(other);
    // A rider already under another carrier is not taken over.
    if (!player || player->transform().parent() != player->parent.Get()) return;
    ObjectCarrier::Carry(player->transform(), transform());
}

void ObjectElevatorPath::OnTriggerExit2D(engine::Collider2D& other) {
    if (IsWalkingMonster(other)) {
        ObjectCarrier::ReleaseMonster(other.transform(), transform());
        return;
    }
    if (ObjectBoxChild* box = BoxOf(other)) {
        if (other.transform().parent() == &transform()) box->Reset();
        return;
    }
    Player* player = PlayerOf(other);
    // A player who has meanwhile gone to another carrier must not be reset by leaving this zone.
    if (!player || player->transform().parent() != &transform()) return;
    player->Reset();
}

}  // namespace game
