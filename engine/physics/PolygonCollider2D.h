#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A collider bounded by a closed outline of points (convex or not, without self-crossings).
/// Concave outlines are cut into triangles; a convex outline of up to 8 points stays one shape.
class PolygonCollider2D final : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)

    void Fields(FieldVisitor& v) override;

    /// The outline in local units, in either winding (a unit square by default).
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
