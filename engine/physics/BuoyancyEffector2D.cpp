/*
 * Floats a body by working out how much of its collider lies in the fluid, then applying lift,
 * flow and drag for that part. It measures with axis-aligned bounding boxes, so a round or tilted
 * shape counts as its box.
 */
#include "engine/physics/BuoyancyEffector2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void BuoyancyEffector2D::Fields(FieldVisitor& v) {
    Effector2D::Fields(v);
    v.Field("m_surfaceLevel", m_surfaceLevel);
    v.Field("m_density", m_density);
    v.Field("m_linearDrag", m_linearDrag);
    v.Field("m_angularDrag", m_angularDrag);
    v.Field("m_flowAngle", m_flowAngle);
    v.Field("m_flowMagnitude", m_flowMagnitude);
    v.Field("m_flowVariation", m_flowVariation);
}

float BuoyancyEffector2D::SurfaceY() const { return transform().position().y + m_surfaceLevel; }

void BuoyancyEffector2D::ApplyTo(Rigidbody2D& body, const Collider2D& bodyCollider, const Collider2D& effectorCollider,
                                 float dt) {
    Bounds2D shape = bodyCollider.bounds();
    Bounds2D fluid = effectorCollider.bounds();
    float bottom = std::max(shape.min().y, fluid.min().y);
    // The fluid ends at the surface level or at the effector's own top, whichever is lower.
    float top = std::min({shape.max().y, fluid.max().y, SurfaceY()});
    float height = shape.size().y;
    // Out of the fluid, or flat, which would divide by zero below.
    if (top <= bottom || height <= 0.0f) return;
    // A box 2 wide and 1 high, sunk by 0.25, gives a fraction of 0.25 and an area of 0.5.
    float fraction = std::clamp((top - bottom) / height, 0.0f, 1.0f);
    float submergedArea = shape.size().x * (top - bottom);
    Vector2 centroid{shape.center.x, (top + bottom) * 0.5f};

    // Density times area is the displaced mass; the minus sign turns its weight against gravity.
    Vector2 lift = Physics2D::gravity * (-m_density * submergedArea);
    body.AddForceAtPosition(lift, centroid);
    float flow = m_flowMagnitude;
    if (m_flowVariation != 0.0f) flow += Random::Range(-m_flowVariation, m_flowVariation);
    if (flow != 0.0f) {
        float radians = m_flowAngle * Mathf::DEG_2_RAD;
        body.AddForceAtPosition(Vector2{std::cos(radians), std::sin(radians)} * (flow * fraction), centroid);
    }
    ApplyDrag(body, m_linearDrag * fraction, m_angularDrag * fraction, dt);
}

}  // namespace engine
