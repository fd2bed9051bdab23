/*
 * Builds a capsule from its size and direction as a box capped by two circles, or as a single
 * circle when no straight part is left, and calls ShapeChanged after each setter so that the
 * simulated shapes follow.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("m_size", m_size);
    v.Field("m_direction", m_direction);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    m_size = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    m_direction = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
    bool vertical = m_direction != CapsuleDirection2D::Horizontal;
    float across = std::fabs(vertical ? m_size.x : m_size.y);
    float along = std::fabs(vertical ? m_size.y : m_size.x);
    float radius = std::min(across, along) * 0.5f;
    // For the default upright 0.5 x 1 size, radius is 0.25 and half is 0.5 - 0.25 = 0.25: the cap
    // centres sit 0.25 above and below the offset, and the ends reach 0.5.
    float half = std::max(along * 0.5f - radius, 0.0f);  // half length of the straight part
    Vector2 axis = vertical ? Vector2{0.0f, 1.0f} : Vector2{1.0f, 0.0f};
    Vector2 side = vertical ? Vector2{1.0f, 0.0f} : Vector2{0.0f, 1.0f};
    Vector2 c = m_offset;
    if (half <= 0.0f) {
        out.push_back({ColliderShape2D::Kind::Circle, {c}, radius});
        return;
    }
    out.push_back({ColliderShape2D::Kind::Polygon,
                   {c - axis * half - side * radius, c - axis * half + side * radius, c + axis * half + side * radius,
                    c + axis * half - side * radius},
                   0.0f});
    out.push_back({ColliderShape2D::Kind::Circle, {c + axis * half}, radius});
    out.push_back({ColliderShape2D::Kind::Circle, {c - axis * half}, radius});
}

}  // namespace engine
