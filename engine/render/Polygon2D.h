#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

/// Plane geometry on point lists (polygons in order around them).
class Polygon2D {
public:
    /// The convex hull, counter-clockwise, without repeated points.
    static std::vector<Vector2> ConvexHull(std::vector<Vector2> points);
    /// The part of convex `subject` inside convex `clip` (both counter-clockwise).
    static std::vector<Vector2> ClipConvex(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip);
    /// True when p is inside or on the edge of a convex counter-clockwise polygon.
    static bool ContainsConvex(const std::vector<Vector2>& polygon, Vector2 p);
    /// The point of the polygon's outline (or of a single point / segment) nearest to p.
    static Vector2 ClosestOnOutline(const std::vector<Vector2>& polygon, Vector2 p);
    static Rect Bounds(const std::vector<Vector2>& points);
    /// Signed area (positive counter-clockwise).
    static float Area(const std::vector<Vector2>& polygon);
    /// The polygon moved by an offset.
    static std::vector<Vector2> Translated(const std::vector<Vector2>& polygon, Vector2 offset);
};

}  // namespace engine
