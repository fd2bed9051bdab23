/*
 * Presents a solid contact from one side, holding both colliders as references that may expire.
 * The accessors resolve the reference at each call and give nullptr once the collider is gone.
 * Contact points are fetched once and kept, so later calls return the same list.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collision2D::Collision2D(Collider2D& collider, Collider2D& otherCollider, bool withContacts)
    : m_collider(collider), m_otherCollider(otherCollider), m_withContacts(withContacts) {}

Rigidbody2D* Collision2D::rigidbody() const {
    Collider2D* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

Rigidbody2D* Collision2D::otherRigidbody() const {
    Collider2D* c = otherCollider();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    Collider2D* c = collider();
    return c ? &c->transform() : nullptr;
}

const std::vector<ContactPoint2D>& Collision2D::contacts() const {
    if (!m_computed) {
        // Set before the lookup so that an empty result also counts as an answer and is not looked
        // up again.
        m_computed = true;
        const PhysicsWorld2D* world = PhysicsWorld2D::Active();
        Collider2D* touched = collider();
        Collider2D* self = otherCollider();
        if (m_withContacts && world && touched && self)
            world->contacts().AppendContactPoints(*self, *touched, m_contacts);
    }
    return m_contacts;
}

ContactPoint2D Collision2D::GetContact(int index) const {
    const auto& all = contacts();
    if (index < 0 || static_cast<size_t>(index) >= all.size()) return {};
    return all[static_cast<size_t>(index)];
}

int Collision2D::GetContacts(std::vector<ContactPoint2D>& results) const {
    results = contacts();
    return static_cast<int>(results.size());
}

// Uses the velocities at the time of the call: a touched body at (3, 0) and an own body at (1, 0)
// give (2, 0). A missing body, whether the collider is static or destroyed, counts as zero.
Vector2 Collision2D::relativeVelocity() const {
    Rigidbody2D* touched = rigidbody();
    Rigidbody2D* self = otherRigidbody();
    Vector2 a = touched ? touched->velocity() : Vector2{};
    Vector2 b = self ? self->velocity() : Vector2{};
    return a - b;
}

}  // namespace engine
