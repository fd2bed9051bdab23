#include "engine/physics/PlatformEffector2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

void PlatformEffector2D::Fields(FieldVisitor& v) {
    Effector2D::Fields(v);
    v.Field("m_useOneWay", m_useOneWay);
    v.Field("m_surfaceArc", m_surfaceArc);
    v.Field("m_rotationalOffset", m_rotationalOffset);
}

bool PlatformEffector2D::Collides(Vector2 normal) const {
    if (!m_useOneWay) return true;
    float angle = (transform().rotationZ() + m_rotationalOffset) * Mathf::DEG_2_RAD;
    Vector2 up{-std::sin(angle), std::cos(angle)};
    float halfArc = std::clamp(m_surfaceArc, 0.0f, 360.0f) * 0.5f * Mathf::DEG_2_RAD;
    // A small margin so that a contact exactly on the arc's edge (a side face with the
    // default 180 degrees) lets the body pass.
    return Vector2::Dot(normal.normalized(), up) > std::cos(halfArc) + 1e-3f;
}

}  // namespace engine
