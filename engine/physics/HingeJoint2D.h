#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

/// Angle range of a hinge, degrees. The order of min and max does not matter.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 359.0f;
    void Fields(FieldVisitor& v) {
        v.Field("min", min);
        v.Field("max", max);
    }
};

/// A motor turning a hinge at a speed (degrees per second) with at most a torque (N m).
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
    void Fields(FieldVisitor& v) {
        v.Field("motorSpeed", motorSpeed);
        v.Field("maxMotorTorque", maxMotorTorque);
    }
};

/// Pins the Rigidbody2D of its object to a point of another body (or of the world) so that it
/// can only turn about it. The joint angle is 0 at creation and grows as the connected body
/// turns counter-clockwise relative to this one, so this body turning counter-clockwise
/// against a fixed world gives negative angles. Limits hold the angle in [min, max].
class HingeJoint2D final : public Component {
    ENGINE_COMPONENT(HingeJoint2D)

    ~HingeJoint2D() override;
    void Fields(FieldVisitor& v) override;

    /// The other body, or nullptr to pin to the world.
    Rigidbody2D* connectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    /// The pivot in this object's local space.
    Vector2 anchor() const { return m_anchor; }
    void SetAnchor(Vector2 anchor);
    /// The pivot in the connected body's local space, or a world point without a connected
    /// body. Computed from `anchor` when the joint is made, if autoConfigureConnectedAnchor.
    Vector2 connectedAnchor() const { return m_connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return m_autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    /// Whether the two joined bodies collide with each other (off by default).
    bool enableCollision() const { return m_enableCollision; }
    void SetEnableCollision(bool enable);

    bool useLimits() const { return m_useLimits; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return m_limits; }
    void SetLimits(JointAngleLimits2D limits);
    bool useMotor() const { return m_useMotor; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return m_motor; }
    void SetMotor(JointMotor2D motor);

    /// Current angle in degrees relative to the angle at creation (0 while not simulated).
    float jointAngle() const;
    /// Current angular speed of the joint in degrees per second.
    float jointSpeed() const;
    /// Relative angle of the two bodies when the joint was made, degrees.
    float referenceAngle() const;
    /// True while the Box2D joint exists (both bodies take part).
    bool isActive() const { return m_joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void Rebuild();

    Ref<Rigidbody2D> m_connectedBody;
    Vector2 m_anchor;
    Vector2 m_connectedAnchor;
    bool m_autoConfigureConnectedAnchor = true;
    bool m_enableCollision = false;
    bool m_useLimits = false;
    JointAngleLimits2D m_limits;
    bool m_useMotor = false;
    JointMotor2D m_motor;

    b2Joint* m_joint = nullptr;
    bool m_registered = false;
};

}  // namespace engine
