/*
 * Stores the points of an open line and turns them, shifted by the collider offset, into one chain
 * shape.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_points", m_points);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    // Must follow the assignment, so that shapes are rebuilt from the new points.
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    ColliderShape2D chain{ColliderShape2D::Kind::Chain, {}, 0.0f};
    for (Vector2 p : m_points) chain.points.push_back(p + m_offset);
    out.push_back(std::move(chain));
}

}  // namespace engine
