#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// A 2D affine map: p -> origin + xAxis * p.x + yAxis * p.y. Takes a component's local points
/// to the screen in one step.
struct Affine2D {
    Vector2 origin;
    Vector2 xAxis{1.0f, 0.0f};
    Vector2 yAxis{0.0f, 1.0f};

    constexpr Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// How much a local unit grows, on average over the two axes.
    float Scale() const { return (xAxis.magnitude() + yAxis.magnitude()) * 0.5f; }
    /// The inverse map; identity when this one flattens the plane.
    Affine2D Inverse() const {
        float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (det > -1e-12f && det < 1e-12f) return {};
        Affine2D inv;
        inv.xAxis = {yAxis.y / det, -xAxis.y / det};
        inv.yAxis = {-yAxis.x / det, xAxis.x / det};
        inv.origin = {-(inv.xAxis.x * origin.x + inv.yAxis.x * origin.y),
                      -(inv.xAxis.y * origin.x + inv.yAxis.y * origin.y)};
        return inv;
    }
};

}  // namespace engine
