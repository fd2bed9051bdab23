#pragma once

#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

/// An axis-aligned box in world units: a centre and half sizes (extents).
struct Bounds2D {
    Vector2 center;
    /// Half the size on each axis.
    Vector2 extents;

    /// Full width and height.
    Vector2 size() const { return extents * 2.0f; }
    /// Lower-left corner.
    Vector2 min() const { return center - extents; }
    /// Upper-right corner.
    Vector2 max() const { return center + extents; }

    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds2D& other) const {
        Vector2 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
    }
    /// True when the point lies inside or on the edge.
    bool Contains(Vector2 point) const {
        Vector2 a0 = min(), a1 = max();
        return point.x >= a0.x && point.x <= a1.x && point.y >= a0.y && point.y <= a1.y;
    }
    /// Grows the box to include a point.
    void Encapsulate(Vector2 point) {
        Vector2 lo{std::min(min().x, point.x), std::min(min().y, point.y)};
        Vector2 hi{std::max(max().x, point.x), std::max(max().y, point.y)};
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    /// The box spanning two corners.
    static Bounds2D FromMinMax(Vector2 lo, Vector2 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

}  // namespace engine
