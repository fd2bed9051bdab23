/*
 * Describes the collider as one circle, taking the radius's magnitude again on building because
 * Fields hands m_radius to the visitor without going through SetRadius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_radius", m_radius);
}

void CircleCollider2D::SetRadius(float radius) {
    m_radius = std::fabs(radius);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    out.push_back({ColliderShape2D::Kind::Circle, {m_offset}, std::fabs(m_radius)});
}

}  // namespace engine
