/*
 * Turns a field's settings into one force on one body, then damps that body. The force runs along
 * the line from a source point to a target point, each taken from collider bounds or from the
 * object or body itself. Its size is the base magnitude plus an optional random spread, divided by
 * the scaled distance in the two inverse modes.
 */
#include "engine/physics/PointEffector2D.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Closer than this the direction is meaningless and the fall-off would blow up.
constexpr float MIN_DISTANCE = 1e-3f;
}  // namespace

void PointEffector2D::Fields(FieldVisitor& v) {
    Effector2D::Fields(v);
    v.Field("m_forceMagnitude", m_forceMagnitude);
    v.Field("m_forceVariation", m_forceVariation);
    v.Field("m_distanceScale", m_distanceScale);
    v.Field("m_forceMode", m_forceMode);
    v.Field("m_forceSource", m_forceSource);
    v.Field("m_forceTarget", m_forceTarget);
    v.Field("m_drag", m_drag);
    v.Field("m_angularDrag", m_angularDrag);
}

void PointEffector2D::ApplyTo(Rigidbody2D& body, const Collider2D& bodyCollider, const Collider2D& effectorCollider,
                              float dt) {
    Vector2 source = m_forceSource == EffectorSelection2D::Collider ? effectorCollider.bounds().center
                                                                    : Vector2(transform().position());
    Vector2 target =
        m_forceTarget == EffectorSelection2D::Collider ? bodyCollider.bounds().center : body.worldCenterOfMass();
    Vector2 away = target - source;
    float distance = away.magnitude();
    if (distance > MIN_DISTANCE) {
        float magnitude = m_forceMagnitude;
        if (m_forceVariation != 0.0f) magnitude += Random::Range(-m_forceVariation, m_forceVariation);
        // The lower bound keeps the divisor positive even for a zero or negative scale; Constant
        // mode never uses it.
        float scaled = std::max(distance * m_distanceScale, MIN_DISTANCE);
        if (m_forceMode == EffectorForceMode2D::InverseLinear)
            magnitude /= scaled;
        else if (m_forceMode == EffectorForceMode2D::InverseSquared)
            magnitude /= scaled * scaled;
        // Dividing by distance cancels the length of away. Magnitude 10 at distance 2, scale 1,
        // InverseSquared: 10 / 4 = 2.5, so (0, 2) becomes (0, 2.5).
        Vector2 force = away * (magnitude / distance);
        if (m_forceTarget == EffectorSelection2D::Collider)
            body.AddForceAtPosition(force, target);
        else
            body.AddForce(force);
    }
    // Runs even when the points coincide and no force was added.
    ApplyDrag(body, m_drag, m_angularDrag, dt);
}

}  // namespace engine
