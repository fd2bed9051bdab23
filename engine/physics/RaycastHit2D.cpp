/*
 * Looks up the collider reference anew on each call, so a reference that no longer yields a
 * collider gives nullptr instead of a stale pointer.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.Get();
    return c ? &c->transform() : nullptr;
}

GameObject* RaycastHit2D::gameObject() const {
    Collider2D* c = collider.Get();
    return c ? &c->gameObject() : nullptr;
}

}  // namespace engine
