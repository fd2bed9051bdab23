#pragma once

#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

/// An axis-aligned rectangle: the corner with the smallest x and y, and a size. Used for screen
/// areas (pixels, origin bottom left), UI rectangles (canvas units) and world areas.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    /// The rectangle between two corners, in any order.
    static Rect FromMinMax(Vector2 a, Vector2 b) {
        float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
    }
    /// The rectangle of a centre and a size.
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// True when the point lies inside or on the edge.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    /// True when the two rectangles overlap or touch.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() >= x && o.x <= xMax() && o.yMax() >= y && o.y <= yMax();
    }
    /// The common part of two rectangles (zero size when they do not overlap).
    Rect Intersection(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    /// The smallest rectangle holding this one and the point.
    Rect Encapsulate(Vector2 p) const {
        return FromMinMax({std::min(x, p.x), std::min(y, p.y)}, {std::max(xMax(), p.x), std::max(yMax(), p.y)});
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
