/*
 * Sends a body from one portal to others through a static broadcast that receivers filter by key.
 * The entered portal puts the body on its ignore list and invokes the event; a receiver whose
 * private key matches lists it as growing and has PortalArrival bring it out. Either list keeps a
 * portal from taking the body again, which stops it from bouncing between the two ends.
 */
#include "game/objects/ObjectTeleport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/PortalArrival.h"

namespace game {

void ObjectTeleport::Fields(engine::FieldVisitor& v) {
    v.Field("m_privateKey", m_privateKey);
    v.Field("m_publicKey", m_publicKey);
    v.Field("m_showPoint", m_showPoint);
    v.Field("m_startShowPoint", m_startShowPoint);
    v.Field("m_safeZone", m_safeZone);
}

void ObjectTeleport::Start() { m_trigger.Add(this, &ObjectTeleport::OnReceive); }

void ObjectTeleport::OnDestroy() { m_trigger.Remove(this, &ObjectTeleport::OnReceive); }

bool ObjectTeleport::Ignores(const engine::GameObject& body) const {
    return PortalArrival::Contains(m_ignoreObj, body);
}
bool ObjectTeleport::IsGrowing(const engine::GameObject& body) const {
    return PortalArrival::Contains(m_growingObj, body);
}

void ObjectTeleport::RemoveIgnore(engine::GameObject& body) { PortalArrival::Remove(m_ignoreObj, body); }

void ObjectTeleport::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& body = other.gameObject();
    if (Ignores(body) || IsGrowing(body) || !PortalArrival::CanTravel(body)) return;
    // Listed before the broadcast, so a further trigger entry by the same body is turned away
    // until RemoveIgnore drops it.
    m_ignoreObj.emplace_back(&body);
    const auto* rigidbody = other.attachedRigidbody();
    m_trigger.Invoke(m_publicKey, this, &body, rigidbody ? rigidbody->velocity() : engine::Vector2::zero());
}

void ObjectTeleport::OnReceive(const std::string& key, ObjectTeleport* sender, engine::GameObject* body,
                               engine::Vector2 velocity) {
    // The sender hears its own broadcast and would answer itself if its two keys were equal.
    if (sender == this || key != m_privateKey || !body || Ignores(*body) || IsGrowing(*body)) return;
    engine::Transform* show = m_showPoint.Get();
    // Leaving before the body is listed matters: with no arrival to follow, it would stay marked
    // as growing.
    if (!show) return;
    m_growingObj.emplace_back(body);
    const engine::Vector2 direction = PortalArrival::ExitDirection(m_startShowPoint.Get(), show);
    engine::Ref<ObjectTeleport> self(this), from(sender);
    engine::Ref<engine::GameObject> bodyRef(body);
    // Only the speed is kept, not the heading: a body falling at (0, -6) that comes out along (1,
    // 0) gets (6, 0).
    PortalArrival::Arrive(*body, show->position(), direction, direction * velocity.magnitude(), 0.0f,
                          [self, bodyRef, from] {
                              if (self && bodyRef) PortalArrival::Settle(*self, *bodyRef, from.Get());
                          });
}

bool ObjectTeleport::InSafeZone(const engine::GameObject& body) const {
    return PortalArrival::InZone(body, m_safeZone.Get());
}

void ObjectTeleport::AddIgnore(engine::GameObject& body) {
    if (!Ignores(body)) m_ignoreObj.emplace_back(&body);
}

void ObjectTeleport::StopGrowing(const engine::GameObject& body) { PortalArrival::Remove(m_growingObj, body); }

}  // namespace game
