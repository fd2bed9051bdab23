/*
 * Connects a component's settings to a Box2D body that exists only while the physics world holds
 * one. Setters store their value in a field and pass it on, either straight to the body or through
 * ApplyToBody, which has the world refresh it. Getters for motion and pose prefer the live body
 * and fall back to the fields or the Transform. Enabling registers with the world; disabling and
 * destruction unregister. Angles are degrees in this interface and radians in Box2D, so they are
 * converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

// A body still registered at destruction must leave the world, which would otherwise keep a
// pointer to a dead object. With no active world there is nothing to leave.
Rigidbody2D::~Rigidbody2D() {
    if (m_registered) {
        if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RemoveBody(*this);
    }
}

// Only settings are visited; velocities, pending moves and the world's bookkeeping are left out.
void Rigidbody2D::Fields(FieldVisitor& v) {
    v.Field("m_bodyType", m_bodyType);
    v.Field("m_mass", m_mass);
    v.Field("m_gravityScale", m_gravityScale);
    v.Field("m_linearDrag", m_linearDrag);
    v.Field("m_angularDrag", m_angularDrag);
    v.Field("m_constraints", m_constraints);
    v.Field("m_simulated", m_simulated);
    v.Field("m_interpolation", m_interpolation);
    v.Field("m_sleepMode", m_sleepMode);
    v.Field("m_collisionDetection", m_collisionDetection);
    v.Field("m_sharedMaterial", m_sharedMaterial);
}

// Rejects infinities as well as NaN. One flag serves all quantities, so a warning about mass also
// silences a later one about velocity, though the value is still refused.
bool Rigidbody2D::Accepts(const char* what, float value) {
    if (std::isfinite(value)) return true;
    if (!m_warnedNotANumber) {
        m_warnedNotANumber = true;
        Log::Warning(std::string("Rigidbody2D of '") + name() + "': " + what + " is not a number; ignored");
    }
    return false;
}

// Non-finite values must be replaced before the clamps, because std::max(NaN, 1e-4f) returns NaN.
// A NaN mass becomes 1, a mass of -5 becomes 0.0001 and a drag of -2 becomes 0. Unlike Accepts,
// this logs each bad value.
void Rigidbody2D::Sanitize() {
    auto fix = [&](float& value, float fallback, const char* what) {
        if (std::isfinite(value)) return;
        Log::Warning(std::string("Rigidbody2D of '") + name() + "': " + what + " is not a number; using the default");
        value = fallback;
    };
    fix(m_mass, 1.0f, "mass");
    fix(m_gravityScale, 1.0f, "gravity scale");
    fix(m_linearDrag, 0.0f, "drag");
    fix(m_angularDrag, 0.05f, "angular drag");
    fix(m_velocity.x, 0.0f, "velocity");
    fix(m_velocity.y, 0.0f, "velocity");
    fix(m_angularVelocityDeg, 0.0f, "angular velocity");
    m_mass = std::max(m_mass, 1e-4f);
    m_linearDrag = std::max(m_linearDrag, 0.0f);
    m_angularDrag = std::max(m_angularDrag, 0.0f);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Ensure()) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (!m_registered) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RemoveBody(*this);
}

// Without a body this does nothing; the setting stays in its field, which callers must have
// written beforehand.
void Rigidbody2D::ApplyToBody() {
    if (!m_body) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->RefreshBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (m_bodyType == type) return;
    m_bodyType = type;
    // A static body takes no move requests, so targets still waiting are dropped.
    if (type == RigidbodyType2D::Static) {
        m_movePosition.reset();
        m_moveRotation.reset();
    }
    // Done before the refresh, since Box2D ignores velocity writes on a body that is already
    // static.
    if (m_body && type == RigidbodyType2D::Static) {
        m_body->SetLinearVelocity({0.0f, 0.0f});
        m_body->SetAngularVelocity(0.0f);
    }
    ApplyToBody();
    // A sleeping body would not react to its new type until something else woke it.
    if (m_body && m_bodyType != RigidbodyType2D::Static) m_body->SetAwake(true);
}

Vector2 Rigidbody2D::velocity() const { return m_body ? ToVector(m_body->GetLinearVelocity()) : m_velocity; }

// Frozen axes are zeroed before storing, so field and body agree: with FreezePositionX, (3, 4)
// becomes (0, 4). Static bodies ignore the call without a warning.
void Rigidbody2D::SetVelocity(Vector2 v) {
    if (m_bodyType == RigidbodyType2D::Static || !Accepts("velocity", v)) return;
    if (HasConstraint(m_constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
    if (HasConstraint(m_constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
    m_velocity = v;
    if (m_body) m_body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * Mathf::RAD_2_DEG : m_angularVelocityDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (m_bodyType == RigidbodyType2D::Static || !Accepts("angular velocity", degreesPerSecond)) return;
    if (HasConstraint(m_constraints, RigidbodyConstraints2D::FreezeRotation)) degreesPerSecond = 0.0f;
    m_angularVelocityDeg = degreesPerSecond;
    // 180 degrees per second reaches Box2D as about 3.14 radians per second.
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * Mathf::DEG_2_RAD);
}

void Rigidbody2D::SetMass(float mass) {
    if (!Accepts("mass", mass)) return;
    // Keeps the mass above zero: SetMass(0) stores 0.0001.
    m_mass = std::max(mass, 1e-4f);
    ApplyToBody();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Accepts("gravity scale", scale)) return;
    m_gravityScale = scale;
    ApplyToBody();
}

void Rigidbody2D::SetDrag(float drag) {
    if (!Accepts("drag", drag)) return;
    m_linearDrag = std::max(drag, 0.0f);
    ApplyToBody();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!Accepts("angular drag", drag)) return;
    m_angularDrag = std::max(drag, 0.0f);
    ApplyToBody();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    if (m_constraints == constraints) return;
    m_constraints = constraints;
    if (m_body) {
        // Removes motion the body already has along axes that are now frozen; the other components
        // keep their speed. FreezeAll (7) contains all three bits, so it stops the body entirely.
        b2Vec2 v = m_body->GetLinearVelocity();
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
        m_body->SetLinearVelocity(v);
        if (HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation)) m_body->SetAngularVelocity(0.0f);
    }
    ApplyToBody();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (m_simulated == simulated) return;
    m_simulated = simulated;
    ApplyToBody();
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    m_sleepMode = mode;
    ApplyToBody();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    m_collisionDetection = mode;
    ApplyToBody();
}

void Rigidbody2D::SetSharedMaterial(PhysicsMaterial2D material) {
    m_sharedMaterial = material;
    ApplyToBody();
}

Vector2 Rigidbody2D::position() const {
    return m_body ? ToVector(m_body->GetPosition()) : Vector2(transform().position());
}

// Writes Transform and body together, keeping the Transform's z, which the 2D body does not have.
void Rigidbody2D::SetPosition(Vector2 position) {
    if (!Accepts("position", position)) return;
    Transform& t = transform();
    t.SetPosition({position.x, position.y, t.position().z});
    if (m_body) {
        m_body->SetTransform(ToB2(position), m_body->GetAngle());
        if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->BodyMoved(*m_body);
        if (m_body->GetType() != b2_staticBody) m_body->SetAwake(true);
        // This field holds the pose last exchanged with the Transform, so it has to follow the
        // write above.
        m_writtenPosition = position;
        // The joint holds the frozen position axes, so it has to be brought up to date after a
        // teleport.
        if (m_constraintJoint) ApplyToBody();
    }
}

float Rigidbody2D::rotation() const { return m_body ? m_body->GetAngle() * Mathf::RAD_2_DEG : transform().rotationZ(); }

void Rigidbody2D::SetRotation(float degrees) {
    if (!Accepts("rotation", degrees)) return;
    transform().SetRotationZ(degrees);
    if (m_body) {
        m_body->SetTransform(m_body->GetPosition(), degrees * Mathf::DEG_2_RAD);
        if (PhysicsWorld2D* world = PhysicsWorld2D::Active()) world->BodyMoved(*m_body);
        if (m_body->GetType() != b2_staticBody) m_body->SetAwake(true);
        // Kept in radians, as read back from the body: SetRotation(90) leaves about 1.571 here.
        m_writtenAngle = m_body->GetAngle();
    }
}

Vector2 Rigidbody2D::worldCenterOfMass() const { return m_body ? ToVector(m_body->GetWorldCenter()) : position(); }

// Does nothing without a body or on a non-dynamic one; nothing is queued for later. Accepts is
// tested last, so such calls cannot use up the single warning. The true argument wakes a sleeping
// body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!m_body || m_bodyType != RigidbodyType2D::Dynamic || !Accepts("force", force)) return;
    if (mode == ForceMode2D::Impulse)
        m_body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        m_body->ApplyForceToCenter(ToB2(force), true);
}

// A push off the centre of mass adds torque: (0, 10) applied 2 units to its right gives 20
// counter-clockwise.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 at, ForceMode2D mode) {
    if (!m_body || m_bodyType != RigidbodyType2D::Dynamic || !Accepts("force", force) || !Accepts("force position", at))
        return;
    if (mode == ForceMode2D::Impulse)
        m_body->ApplyLinearImpulse(ToB2(force), ToB2(at), true);
    else
        m_body->ApplyForce(ToB2(force), ToB2(at), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!m_body || m_bodyType != RigidbodyType2D::Dynamic || !Accepts("torque", torque)) return;
    if (mode == ForceMode2D::Impulse)
        m_body->ApplyAngularImpulse(torque, true);
    else
        m_body->ApplyTorque(torque, true);
}

// Only records the target; the body does not move here, and a second call before the target is
// used replaces the first.
void Rigidbody2D::MovePosition(Vector2 target) {
    if (m_bodyType == RigidbodyType2D::Static || !Accepts("move target", target)) return;
    m_movePosition = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (m_bodyType == RigidbodyType2D::Static || !Accepts("move rotation", degrees)) return;
    m_moveRotation = degrees;
}

// A missing or static body counts as awake.
bool Rigidbody2D::IsSleeping() const { return m_body && m_body->GetType() != b2_staticBody && !m_body->IsAwake(); }

void Rigidbody2D::Sleep() {
    // Besides zeroing the velocity, Box2D discards forces gathered since the last step, so a force
    // added just before is lost.
    if (m_body) m_body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (m_body) m_body->SetAwake(true);
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
    // Stops at the first match; a body without colliders touches nothing.
    return std::any_of(m_colliders.begin(), m_colliders.end(),
                       [&](const Collider2D* c) { return c->IsTouching(collider); });
}

bool Rigidbody2D::IsTouchingLayers(uint32_t layerMask) const {
    return std::any_of(m_colliders.begin(), m_colliders.end(),
                       [&](const Collider2D* c) { return c->IsTouchingLayers(layerMask); });
}

int Rigidbody2D::GetContacts(const ContactFilter2D& filter, std::vector<ContactPoint2D>& results) const {
    results.clear();
    std::vector<ContactPoint2D> points;
    for (const Collider2D* c : m_colliders) {
        c->GetContacts(points);
        for (const ContactPoint2D& p : points) {
            const Collider2D* other = p.collider.Get();
            // Points whose other collider is gone are skipped, since the filter needs its layer
            // and trigger flag.
            if (other && filter.Accepts(other->gameObject().layer, other->isTrigger())) results.push_back(p);
        }
    }
    return static_cast<int>(results.size());
}

int Rigidbody2D::GetAttachedColliders(std::vector<Collider2D*>& results) const {
    // Copies the list over whatever results held, so later changes to the attachments do not show
    // in it.
    results = m_colliders;
    return static_cast<int>(results.size());
}

}  // namespace engine
