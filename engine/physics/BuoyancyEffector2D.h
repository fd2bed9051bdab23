#pragma once

#include "engine/physics/Effector2D.h"

namespace engine {

/// A fluid filling its colliders up to a surface line: bodies inside are lifted by the weight
/// of the fluid they displace (density x submerged area x gravity), slowed by drag, and carried
/// by an optional flow. The submerged part is taken from the body collider's bounds.
class BuoyancyEffector2D final : public Effector2D {
    ENGINE_COMPONENT(BuoyancyEffector2D)

    void Fields(FieldVisitor& v) override;

    /// Height of the surface above the object's position, in world units.
    float surfaceLevel() const { return m_surfaceLevel; }
    void SetSurfaceLevel(float level) { m_surfaceLevel = level; }
    /// Density of the fluid (kg per square unit); a body of lower density floats.
    float density() const { return m_density; }
    void SetDensity(float density) { m_density = density; }
    float linearDrag() const { return m_linearDrag; }
    void SetLinearDrag(float drag) { m_linearDrag = drag; }
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }
    /// Direction of the flow in degrees (0 = +x, world).
    float flowAngle() const { return m_flowAngle; }
    void SetFlowAngle(float degrees) { m_flowAngle = degrees; }
    /// Force of the flow in N on a fully submerged body.
    float flowMagnitude() const { return m_flowMagnitude; }
    void SetFlowMagnitude(float magnitude) { m_flowMagnitude = magnitude; }
    float flowVariation() const { return m_flowVariation; }
    void SetFlowVariation(float variation) { m_flowVariation = variation; }
    /// World height of the surface.
    float SurfaceY() const;

protected:
    void ApplyTo(Rigidbody2D& body, const Collider2D& bodyCollider, const Collider2D& effectorCollider,
                 float deltaTime) override;

private:
    float m_surfaceLevel = 0.0f;
    float m_density = 2.0f;
    float m_linearDrag = 1.0f;
    float m_angularDrag = 1.0f;
    float m_flowAngle = 0.0f;
    float m_flowMagnitude = 0.0f;
    float m_flowVariation = 0.0f;
};

}  // namespace engine
