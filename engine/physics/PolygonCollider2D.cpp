/*
 * Keeps an outline of points and turns it into convex polygon shapes, with ShapeBuilder2D doing
 * the cutting; replacing the points reports a shape change.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeBuilder2D.h"

namespace engine {

void PolygonCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_points", m_points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    std::vector<Vector2> outline;
    outline.reserve(m_points.size());
    // The offset is added to a copy, so m_points stays free of it.
    for (Vector2 p : m_points) outline.push_back(p + m_offset);
    for (auto& piece : ShapeBuilder2D::ConvexPieces(outline)) {
        out.push_back({ColliderShape2D::Kind::Polygon, std::move(piece), 0.0f});
    }
}

}  // namespace engine
