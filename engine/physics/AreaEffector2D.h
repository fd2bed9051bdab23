#pragma once

#include "engine/physics/Effector2D.h"

namespace engine {

/// Pushes the bodies inside its colliders in one direction with a constant force, and can slow
/// them with drag.
class AreaEffector2D final : public Effector2D {
    ENGINE_COMPONENT(AreaEffector2D)

    void Fields(FieldVisitor& v) override;

    /// Direction of the force in degrees (0 = +x), relative to the object's rotation unless
    /// useGlobalAngle is set.
    float forceAngle() const { return m_forceAngle; }
    void SetForceAngle(float degrees) { m_forceAngle = degrees; }
    bool useGlobalAngle() const { return m_useGlobalAngle; }
    void SetUseGlobalAngle(bool use) { m_useGlobalAngle = use; }
    /// Force in N.
    float forceMagnitude() const { return m_forceMagnitude; }
    void SetForceMagnitude(float magnitude) { m_forceMagnitude = magnitude; }
    /// Random spread added to the magnitude each step, in [-variation, variation].
    float forceVariation() const { return m_forceVariation; }
    void SetForceVariation(float variation) { m_forceVariation = variation; }
    float drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag; }
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }
    /// Applied at the body's centre of mass or at the centre of its collider.
    EffectorSelection2D forceTarget() const { return m_forceTarget; }
    void SetForceTarget(EffectorSelection2D target) { m_forceTarget = target; }

protected:
    void ApplyTo(Rigidbody2D& body, const Collider2D& bodyCollider, const Collider2D& effectorCollider,
                 float deltaTime) override;

private:
    float m_forceAngle = 0.0f;
    bool m_useGlobalAngle = false;
    float m_forceMagnitude = 0.0f;
    float m_forceVariation = 0.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.0f;
    EffectorSelection2D m_forceTarget = EffectorSelection2D::Rigidbody;
};

}  // namespace engine
