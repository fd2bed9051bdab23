/*
 * Finds the next victim for a chaining shot: a circle query fills a fixed buffer, and the first
 * collider with a living owner that AddHurt has not recorded is handed back.
 */
#include "game/core/ChainShootTarget.h"

#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/ObjectBase.h"

namespace game {

void ChainShootTarget::Fields(engine::FieldVisitor& v) {
    v.Field("m_monsterLayer", m_monsterLayer);
    v.Field("m_collider", m_collider);
}

void ChainShootTarget::AddHurt(engine::Transform& target) { m_hasHurt.emplace_back(&target); }

// Compares addresses, so an object matches only through the very transform that was given to
// AddHurt.
bool ChainShootTarget::WasHurt(const engine::Transform& target) const {
    for (const auto& hurt : m_hasHurt) {
        if (hurt.Get() == &target) return true;
    }
    return false;
}

engine::Transform* ChainShootTarget::GetNearestTarget() {
    const engine::CircleCollider2D* circle = m_collider.Get();
    // Without a collider the query still runs, with radius 0.
    const float radius = circle ? circle->radius() : 0.0f;
    const engine::Vector3 at = transform().position();
    const int found = engine::Physics2D::OverlapCircleNonAlloc({at.x, at.y}, radius, m_arrayCollider2D,
                                                               static_cast<uint32_t>(m_monsterLayer));
    if (found <= 0) return nullptr;
    for (const auto& slot : m_arrayCollider2D) {
        engine::Collider2D* collider = slot.Get();
        if (!collider) continue;
        const ObjectBase* object = collider->GetComponentInParent<ObjectBase>();
        // The hit list is checked against the collider's own transform, not that of the ObjectBase
        // found above it, so AddHurt must be given the collider's transform too.
        if (!object || object->isDead() || WasHurt(collider->transform())) continue;
        return &collider->transform();
    }
    return nullptr;
}

}  // namespace game
