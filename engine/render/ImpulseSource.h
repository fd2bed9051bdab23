#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ImpulseShape.h"

namespace engine {

/// Makes camera impulses (shakes) felt by impulse listeners: each has this source's duration
/// and shape, and a strength given as a multiple of the source's default velocity.
class ImpulseSource final : public Component {
    ENGINE_COMPONENT(ImpulseSource)

    float impulseDuration() const { return m_impulseDuration; }
    void SetImpulseDuration(float seconds) { m_impulseDuration = seconds; }
    ImpulseShape impulseShape() const { return m_impulseShape; }
    void SetImpulseShape(ImpulseShape shape) { m_impulseShape = shape; }
    /// Key points (t in 0..1 of the duration, value) of the Custom shape, joined by straight lines.
    void SetCustomShape(std::vector<Vector2> keys) {
        m_customShape = std::move(keys);
        m_customCurve = {};
    }
    /// A function of t (0..1 of the duration) as the Custom shape (overrides the key points).
    void SetCustomCurve(std::function<float(float)> curve) { m_customCurve = std::move(curve); }
    /// Displacement of an impulse of force 1 at its peak.
    Vector3 defaultVelocity() const { return m_defaultVelocity; }
    void SetDefaultVelocity(Vector3 velocity) { m_defaultVelocity = velocity; }
    /// Beyond this distance the impulse is not felt; 0: felt everywhere.
    float dissipationDistance() const { return m_dissipationDistance; }
    void SetDissipationDistance(float distance) { m_dissipationDistance = distance; }

    /// One impulse of force 1 at this object.
    void GenerateImpulse() { GenerateImpulseWithForce(1.0f); }
    /// One impulse of the default velocity times `force`.
    void GenerateImpulseWithForce(float force);
    /// One impulse with an explicit velocity.
    void GenerateImpulseWithVelocity(Vector3 velocity);

    /// The shape value at t (0..1) for the current settings.
    float ShapeValue(float t) const;
    void Fields(FieldVisitor& v) override;

private:
    float m_impulseDuration = 0.2f;
    ImpulseShape m_impulseShape = ImpulseShape::Bump;
    std::vector<Vector2> m_customShape;
    Vector3 m_defaultVelocity{0.0f, -1.0f, 0.0f};
    float m_dissipationDistance = 0.0f;
    std::function<float(float)> m_customCurve;
};

}  // namespace engine
