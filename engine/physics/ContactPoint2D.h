#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// One point of a solid contact, as seen from one side ("this" side): `collider` is the one
/// touched, `otherCollider` is this side's own. The normal points from the touched collider
/// towards this side, so a body resting on the ground sees (0, 1) and the ground sees (0, -1).
struct ContactPoint2D {
    /// World position of the point.
    Vector2 point;
    /// Unit normal from the touched collider towards this side.
    Vector2 normal;
    /// Distance between the surfaces at the point; negative while they overlap.
    float separation = 0.0f;
    /// Impulse along the normal the solver applied in the last step (N s).
    float normalImpulse = 0.0f;
    /// Impulse along the surface the solver applied in the last step (N s).
    float tangentImpulse = 0.0f;
    /// Velocity of the touched body minus this side's body at the point (units/s).
    Vector2 relativeVelocity;
    /// The collider touched.
    Ref<Collider2D> collider;
    /// This side's collider.
    Ref<Collider2D> otherCollider;
    /// Rigid body of the collider touched (empty for a static collider).
    Ref<Rigidbody2D> rigidbody;
    /// Rigid body of this side's collider.
    Ref<Rigidbody2D> otherRigidbody;
};

}  // namespace engine
