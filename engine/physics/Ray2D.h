#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// A ray of a batched ray test (Physics2D::RaycastTest).
struct Ray2D {
    /// Where the ray starts, world units.
    Vector2 origin;
    /// Which way it goes (need not be unit length).
    Vector2 direction;
    /// How far it reaches, world units.
    float distance = 0.0f;
};

}  // namespace engine
