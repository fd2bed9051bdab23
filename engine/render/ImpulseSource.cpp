/*
 * Turns the source's settings into impulses and hands them to ImpulseManager. The force variant
 * scales the default velocity and passes it to the velocity variant, which fills in the rest.
 */
#include "engine/render/ImpulseSource.h"

#include "engine/core/Transform.h"
#include "engine/render/ImpulseManager.h"

namespace engine {

namespace {

// Takes the first key at or past t, so the keys must be in ascending x order. Outside their range
// the nearest end value holds. With keys (0,0), (0.5,1), (1,0), t = 0.25 gives u = 0.5 and the
// value 0.5.
float Keys(const std::vector<Vector2>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            float span = keys[i].x - keys[i - 1].x;
            float u = span > 0.0f ? (t - keys[i - 1].x) / span : 1.0f;
            return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * u;
        }
    }
    return keys.back().y;
}

}  // namespace

void ImpulseSource::Fields(FieldVisitor& v) {
    v.Field("m_impulseDuration", m_impulseDuration);
    v.Field("m_impulseShape", m_impulseShape);
    v.Field("m_customShape", m_customShape);
    v.Field("m_defaultVelocity", m_defaultVelocity);
    v.Field("m_dissipationDistance", m_dissipationDistance);
}

float ImpulseSource::ShapeValue(float t) const {
    if (t < 0.0f || t >= 1.0f) return 0.0f;
    if (m_impulseShape != ImpulseShape::Custom) return ImpulseShapeValue(m_impulseShape, t);
    return m_customCurve ? m_customCurve(t) : Keys(m_customShape, t);
}

void ImpulseSource::GenerateImpulseWithForce(float force) { GenerateImpulseWithVelocity(m_defaultVelocity * force); }

void ImpulseSource::GenerateImpulseWithVelocity(Vector3 velocity) {
    ImpulseManager::Impulse impulse;
    // The position is read once, so a running impulse does not follow the object.
    impulse.position = transform().position();
    impulse.velocity = velocity;
    impulse.duration = m_impulseDuration;
    impulse.dissipationDistance = m_dissipationDistance;
    if (m_impulseShape == ImpulseShape::Custom) {
        if (m_customCurve)
            impulse.shape = m_customCurve;
        else
            impulse.shape = [keys = m_customShape](float t) { return Keys(keys, t); };
    } else {
        // Like the custom key points above, the shape is captured by value, so later changes to
        // the source leave running impulses alone.
        impulse.shape = [shape = m_impulseShape](float t) { return ImpulseShapeValue(shape, t); };
    }
    ImpulseManager::Add(std::move(impulse));
}

}  // namespace engine
