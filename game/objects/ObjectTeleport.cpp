#include "game/objects/ObjectTeleport.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Player.h"

namespace game {

namespace {
constexpr float kGrowTime = 0.1f;

/// Only the player travels through portals here.
bool CanTravel(const engine::GameObject& body) {
    return body.tag == "Player" && body.GetComponent<Player>() != nullptr;
}
}  // namespace

void ObjectTeleport::Fields(engine::FieldVisitor& v) {
    v.Field("m_privateKey", m_privateKey);
    v.Field("m_publicKey", m_publicKey);
    v.Field("m_showPoint", m_showPoint);
    v.Field("m_startShowPoint", m_startShowPoint);
    v.Field("m_safeZone", m_safeZone);
}

void ObjectTeleport::Start() { m_trigger.Add(this, &ObjectTeleport::OnReceive); }

void ObjectTeleport::OnDestroy() { m_trigger.Remove(this, &ObjectTeleport::OnReceive); }

bool ObjectTeleport::Contains(const std::vector<engine::Ref<engine::GameObject>>& list,
                              const engine::GameObject& body) {
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &body; });
}

void ObjectTeleport::Remove(std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject& body) {
    std::erase_if(list, [&](const auto& ref) { return !ref || ref.Get() == &body; });
}

bool ObjectTeleport::Ignores(const engine::GameObject& body) const { return Contains(m_ignoreObj, body); }
bool ObjectTeleport::IsGrowing(const engine::GameObject& body) const { return Contains(m_growingObj, body); }

void ObjectTeleport::RemoveIgnore(engine::GameObject& body) { Remove(m_ignoreObj, body); }

void ObjectTeleport::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& body = other.gameObject();
    if (Ignores(body) || IsGrowing(body) || !CanTravel(body)) return;
    m_ignoreObj.emplace_back(&body);
    const auto* rigidbody = other.attachedRigidbody();
    m_trigger.Invoke(m_publicKey, this, &body, rigidbody ? rigidbody->velocity() : engine::Vector2::zero());
}

engine::Vector2 ObjectTeleport::ExitDirection() const {
    if (!m_showPoint || !m_startShowPoint) return engine::Vector2::zero();
    const engine::Vector3 d = m_showPoint->position() - m_startShowPoint->position();
    const engine::Vector2 flat(d.x, d.y);
    const float length = flat.magnitude();
    return length <= 1e-5f ? engine::Vector2::zero() : flat / length;
}

void ObjectTeleport::OnReceive(const std::string& key, ObjectTeleport* sender, engine::GameObject* body,
                               engine::Vector2 velocity) {
    if (sender == this || key != m_privateKey || !body || Ignores(*body) || IsGrowing(*body)) return;
    engine::Transform* show = m_showPoint.Get();
    if (!show) return;
    m_growingObj.emplace_back(body);
    const engine::Vector2 direction = ExitDirection();

    engine::Transform& t = body->transform();
    const engine::Vector3 scale = t.localScale();
    const engine::Vector3 at = show->position();
    t.SetPosition(at);
    if (auto* rigidbody = body->GetComponent<engine::Rigidbody2D>()) {
        rigidbody->SetPosition({at.x, at.y});
        rigidbody->SetVelocity(direction * velocity.magnitude());
    }
    t.SetLocalScale(engine::Vector3::zero());

    // The body is pushed out beside the exit point by its growing half-width.
    auto* collider = body->GetComponent<engine::Collider2D>();
    auto lastOffset = std::make_shared<float>(0.0f);
    engine::Ref<engine::GameObject> bodyRef(body);
    engine::Ref<engine::Collider2D> colliderRef(collider);
    auto& grow = engine::TransformTweens::DOScale(t, scale, kGrowTime);
    grow.OnUpdate([bodyRef, colliderRef, lastOffset, direction] {
        if (!bodyRef || !colliderRef) return;
        const float offset = colliderRef->bounds().extents.x * direction.x;
        engine::Transform& bt = bodyRef->transform();
        engine::Vector3 p = bt.position();
        p.x += offset - *lastOffset;
        *lastOffset = offset;
        bt.SetPosition(p);
        if (auto* rigidbody = bodyRef->GetComponent<engine::Rigidbody2D>()) rigidbody->SetPosition({p.x, p.y});
    });
    engine::Ref<ObjectTeleport> self(this), from(sender);
    grow.OnComplete([self, bodyRef, from] {
        if (self) self->EndGrowth(bodyRef, from);
    });
}

bool ObjectTeleport::InSafeZone(engine::GameObject& body) const {
    const auto* zone = m_safeZone.Get();
    const auto* collider = body.GetComponent<engine::Collider2D>();
    return zone && collider && collider->bounds().Intersects(zone->bounds());
}

void ObjectTeleport::EndGrowth(engine::Ref<engine::GameObject> body, engine::Ref<ObjectTeleport> sender) {
    engine::GameObject* object = body.Get();
    if (!object) {
        std::erase_if(m_growingObj, [](const auto& ref) { return !ref; });
        return;
    }
    if (InSafeZone(*object)) {
        if (!Ignores(*object)) m_ignoreObj.emplace_back(object);
    } else {
        RemoveIgnore(*object);
    }
    if (ObjectTeleport* from = sender.Get(); from && !from->InSafeZone(*object)) from->RemoveIgnore(*object);
    Remove(m_growingObj, *object);
}

}  // namespace game
