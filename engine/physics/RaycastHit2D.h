#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// What a ray or shape cast found. Reads as false when nothing was hit, or when the collider
/// hit has been destroyed since.
struct RaycastHit2D {
    /// The collider hit.
    Ref<Collider2D> collider;
    /// World point where the ray (or cast shape) first touched the collider.
    Vector2 point;
    /// Surface normal at the point, pointing out of the collider hit. For a query that started
    /// inside the collider it is the reverse of the cast direction.
    Vector2 normal;
    /// Where the cast shape's centre was when it touched (the point itself for rays).
    Vector2 centroid;
    /// Distance travelled from the origin, 0 for a query that started inside the collider.
    float distance = 0.0f;
    /// distance divided by the cast length (0 for an unbounded cast that started inside).
    float fraction = 0.0f;

    explicit operator bool() const { return Object::IsAlive(collider.id()); }
    /// The collider's rigid body, or nullptr for a static collider.
    Rigidbody2D* rigidbody() const;
    /// The Transform of the collider's object, or nullptr when nothing was hit.
    Transform* transform() const;
    /// The collider's object, or nullptr when nothing was hit.
    GameObject* gameObject() const;
};

}  // namespace engine
