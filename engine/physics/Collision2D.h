#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// A solid contact as one side sees it, passed to OnCollisionEnter2D / Stay2D / Exit2D:
/// `collider()` is the collider touched, `otherCollider()` this side's own. Contact points are
/// read from the physics world when first asked for; an exit has none.
class Collision2D {
public:
    /// `collider` is the one touched, `otherCollider` the receiver's own.
    Collision2D(Collider2D& collider, Collider2D& otherCollider, bool withContacts);

    /// The collider touched (nullptr once it has been destroyed).
    Collider2D* collider() const { return m_collider.Get(); }
    /// This side's collider.
    Collider2D* otherCollider() const { return m_otherCollider.Get(); }
    /// Rigid body of the collider touched, nullptr for a static collider.
    Rigidbody2D* rigidbody() const;
    /// Rigid body of this side's collider.
    Rigidbody2D* otherRigidbody() const;
    /// Object of the collider touched.
    GameObject* gameObject() const;
    /// Transform of the collider touched.
    Transform* transform() const;

    /// Number of contact points (0 on exit).
    int contactCount() const { return static_cast<int>(contacts().size()); }
    /// Contact point i (a zero point when out of range).
    ContactPoint2D GetContact(int index) const;
    /// Copies the contact points into `results`; returns the count.
    int GetContacts(std::vector<ContactPoint2D>& results) const;
    /// The contact points; normals point from the collider touched towards this side.
    const std::vector<ContactPoint2D>& contacts() const;
    /// Velocity of the touched body minus this side's body (units/s; static colliders count
    /// as still).
    Vector2 relativeVelocity() const;

private:
    Ref<Collider2D> m_collider;
    Ref<Collider2D> m_otherCollider;
    bool m_withContacts;
    mutable bool m_computed = false;
    mutable std::vector<ContactPoint2D> m_contacts;
};

}  // namespace engine
