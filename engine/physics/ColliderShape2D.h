#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

/// One piece of a collider's outline in the collider's own (local) space, offset included.
/// Colliders describe themselves with these; the physics world turns them into Box2D shapes.
struct ColliderShape2D {
    enum class Kind {
        /// A convex polygon of 3 to 8 points.
        Polygon,
        /// A circle at points[0] with `radius`.
        Circle,
        /// An open chain of two-sided segments through the points.
        Chain,
    };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;
    float radius = 0.0f;
};

}  // namespace engine
