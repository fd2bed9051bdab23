/*
 * Keeps a hinge's settings and passes them to a Box2D revolute joint that exists only while the
 * world simulates it. Changes to the body, anchors or collision flag go through a rebuild by the
 * world, while limits and motor are set directly on the live joint. Settings are in degrees and
 * Box2D works in radians, so angles and speeds are converted on the way in and out.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// The cast is unchecked, so the joint passed in must be a revolute one.
b2RevoluteJoint* Revolute(b2Joint* joint) { return static_cast<b2RevoluteJoint*>(joint); }
}  // namespace

HingeJoint2D::~HingeJoint2D() {
    // Covers destruction without a prior OnDisable, which would have cleared the flag.
    if (m_registered) {
        if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RemoveJoint(*this);
    }
}

void HingeJoint2D::Fields(FieldVisitor& v) {
    v.Field("m_connectedBody", m_connectedBody);
    v.Field("m_anchor", m_anchor);
    v.Field("m_connectedAnchor", m_connectedAnchor);
    v.Field("m_autoConfigureConnectedAnchor", m_autoConfigureConnectedAnchor);
    v.Field("m_enableCollision", m_enableCollision);
    v.Field("m_useLimits", m_useLimits);
    v.Field("m_limits", m_limits);
    v.Field("m_useMotor", m_useMotor);
    v.Field("m_motor", m_motor);
}

void HingeJoint2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Ensure()) {
        m_registered = true;
        world->AddJoint(*this);
    }
}

void HingeJoint2D::OnDisable() {
    if (!m_registered) return;
    m_registered = false;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RemoveJoint(*this);
}

void HingeJoint2D::Rebuild() {
    // While unregistered, the setters just store their values.
    if (!m_registered) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RebuildJoint(*this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    m_connectedBody = body;
    Rebuild();
}

void HingeJoint2D::SetAnchor(Vector2 anchor) {
    m_anchor = anchor;
    Rebuild();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 anchor) {
    m_connectedAnchor = anchor;
    // Otherwise the next rebuild would compute the anchor again and overwrite the given point.
    m_autoConfigureConnectedAnchor = false;
    Rebuild();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    m_autoConfigureConnectedAnchor = automatic;
    Rebuild();
}

void HingeJoint2D::SetEnableCollision(bool enable) {
    m_enableCollision = enable;
    Rebuild();
}

void HingeJoint2D::SetUseLimits(bool use) {
    m_useLimits = use;
    if (m_joint) Revolute(m_joint)->EnableLimit(use);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    m_limits = limits;
    if (m_joint) {
        // Box2D requires lower <= upper, so the pair is sorted here while m_limits keeps the order
        // given: min 90, max -45 becomes about -0.785 to 1.571 rad.
        Revolute(m_joint)->SetLimits(std::min(limits.min, limits.max) * Mathf::DEG_2_RAD,
                                     std::max(limits.min, limits.max) * Mathf::DEG_2_RAD);
    }
}

void HingeJoint2D::SetUseMotor(bool use) {
    m_useMotor = use;
    if (m_joint) Revolute(m_joint)->EnableMotor(use);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    m_motor = motor;
    if (m_joint) {
        // Only the speed is an angle: 180 degrees/s becomes about 3.14 rad/s, while the torque
        // passes unchanged.
        Revolute(m_joint)->SetMotorSpeed(motor.motorSpeed * Mathf::DEG_2_RAD);
        Revolute(m_joint)->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

float HingeJoint2D::jointAngle() const {
    // A result of 0 can also mean there is no joint; isActive() tells the two apart.
    return m_joint ? Revolute(m_joint)->GetJointAngle() * Mathf::RAD_2_DEG : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return m_joint ? Revolute(m_joint)->GetJointSpeed() * Mathf::RAD_2_DEG : 0.0f;
}

float HingeJoint2D::referenceAngle() const {
    return m_joint ? Revolute(m_joint)->GetReferenceAngle() * Mathf::RAD_2_DEG : 0.0f;
}

}  // namespace engine
