#pragma once

#include "engine/core/FieldVisitor.h"

namespace engine {

/// Surface properties of the colliders of a rigid body.
struct PhysicsMaterial2D {
    /// Coulomb friction, 0 (ice) and up; two touching surfaces mix as sqrt(a * b).
    float friction = 0.4f;
    /// Restitution, 0 (no bounce) to 1 (full bounce); the larger of the two wins.
    float bounciness = 0.0f;

    void Fields(FieldVisitor& v) {
        v.Field("friction", friction);
        v.Field("bounciness", bounciness);
    }
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
