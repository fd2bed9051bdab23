#pragma once

#include "engine/physics/Effector2D.h"

namespace engine {

/// A radial force field around a point: positive magnitudes push the bodies inside its
/// colliders away, negative ones pull them in.
class PointEffector2D final : public Effector2D {
    ENGINE_COMPONENT(PointEffector2D)

    void Fields(FieldVisitor& v) override;

    /// Force in N at distance 1 (or everywhere in Constant mode); negative attracts.
    float forceMagnitude() const { return m_forceMagnitude; }
    void SetForceMagnitude(float magnitude) { m_forceMagnitude = magnitude; }
    /// Random spread added to the magnitude each step, in [-variation, variation].
    float forceVariation() const { return m_forceVariation; }
    void SetForceVariation(float variation) { m_forceVariation = variation; }
    /// Scales the distance used by the fall-off.
    float distanceScale() const { return m_distanceScale; }
    void SetDistanceScale(float scale) { m_distanceScale = scale; }
    EffectorForceMode2D forceMode() const { return m_forceMode; }
    void SetForceMode(EffectorForceMode2D mode) { m_forceMode = mode; }
    /// The source point: the effector collider's centre or the effector object's position.
    EffectorSelection2D forceSource() const { return m_forceSource; }
    void SetForceSource(EffectorSelection2D source) { m_forceSource = source; }
    /// Applied at the body's centre of mass or at the centre of its collider.
    EffectorSelection2D forceTarget() const { return m_forceTarget; }
    void SetForceTarget(EffectorSelection2D target) { m_forceTarget = target; }
    float drag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag; }
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag; }

protected:
    void ApplyTo(Rigidbody2D& body, const Collider2D& bodyCollider, const Collider2D& effectorCollider,
                 float deltaTime) override;

private:
    float m_forceMagnitude = 0.0f;
    float m_forceVariation = 0.0f;
    float m_distanceScale = 1.0f;
    EffectorForceMode2D m_forceMode = EffectorForceMode2D::Constant;
    EffectorSelection2D m_forceSource = EffectorSelection2D::Collider;
    EffectorSelection2D m_forceTarget = EffectorSelection2D::Rigidbody;
    float m_drag = 0.0f;
    float m_angularDrag = 0.0f;
};

}  // namespace engine
