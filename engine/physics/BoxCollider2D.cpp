/*
 * Describes a rectangle as a four-cornered polygon around the offset.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_size", m_size);
}

void BoxCollider2D::SetSize(Vector2 size) {
    m_size = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    // Made positive again because Fields exposes m_size without going through SetSize. Size 2 x 1
    // at offset (3, 0) spans (2, -0.5) to (4, 0.5).
    Vector2 h{std::fabs(m_size.x) * 0.5f, std::fabs(m_size.y) * 0.5f};
    Vector2 c = m_offset;
    out.push_back({ColliderShape2D::Kind::Polygon,
                   {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}},
                   0.0f});
}

}  // namespace engine
