/*
 * Turns an angle and a strength into a force on a body in the area, then applies drag.
 */
#include "engine/physics/AreaEffector2D.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void AreaEffector2D::Fields(FieldVisitor& v) {
    Effector2D::Fields(v);
    v.Field("m_forceAngle", m_forceAngle);
    v.Field("m_useGlobalAngle", m_useGlobalAngle);
    v.Field("m_forceMagnitude", m_forceMagnitude);
    v.Field("m_forceVariation", m_forceVariation);
    v.Field("m_drag", m_drag);
    v.Field("m_angularDrag", m_angularDrag);
    v.Field("m_forceTarget", m_forceTarget);
}

void AreaEffector2D::ApplyTo(Rigidbody2D& body, const Collider2D& bodyCollider, const Collider2D&, float dt) {
    // An angle of 0 on an object rotated by 90 degrees pushes along +y, unless the global angle is
    // used.
    float degrees = m_useGlobalAngle ? m_forceAngle : m_forceAngle + transform().rotationZ();
    float radians = degrees * Mathf::DEG_2_RAD;
    float magnitude = m_forceMagnitude;
    // Drawn anew on each call: magnitude 10 with variation 2 gives 8 to 12. A variation larger
    // than the magnitude can reverse the push.
    if (m_forceVariation != 0.0f) magnitude += Random::Range(-m_forceVariation, m_forceVariation);
    Vector2 force = Vector2{std::cos(radians), std::sin(radians)} * magnitude;
    if (m_forceTarget == EffectorSelection2D::Collider)
        body.AddForceAtPosition(force, bodyCollider.bounds().center);
    else
        body.AddForce(force);
    ApplyDrag(body, m_drag, m_angularDrag, dt);
}

}  // namespace engine
