/*
 * Rebuilds a Box2D world from the public getters of another one, so that it can be stepped without
 * the engine around it. CopyFrom creates the bodies with their fixtures first, remembers which
 * copy belongs to which source body, and uses that map to attach the joints. Each copied fixture
 * carries its layer number in its user data, which the contact filter reads back during steps.
 * CopyFrom must run before Step, because it is what creates the world.
 */
#include "bench/levels/RawWorldCopy.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace bench_levels {

namespace {

// What the engine's world steps with.
constexpr int VELOCITY_ITERATIONS = 8;
// Both counts have to match the engine's own, or the two step times would not measure the same
// amount of solving.
constexpr int POSITION_ITERATIONS = 3;

int LayerOf(const b2Fixture& fixture) {
    const engine::Collider2D* collider = engine::PhysicsWorld2D::ColliderOf(&fixture);
    // A fixture that has no collider counts as layer 0.
    return collider ? collider->gameObject().layer : 0;
}

// Covers motion state and flags only; mass is set after the fixtures exist. User data is left out,
// so a copied body holds no link to an engine object.
b2BodyDef BodyDefOf(const b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.gravityScale = body.GetGravityScale();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    // A new definition is awake by default, so without this line sleeping bodies would start awake
    // and give the copy more to solve than the source.
    def.awake = body.IsAwake();
    def.enabled = body.IsEnabled();
    def.allowSleep = body.IsSleepingAllowed();
    return def;
}

void CopyFixtures(const b2Body& from, b2Body& to) {
    for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef def;
        // CreateFixture clones the shape, so pointing at the source's shape here shares nothing
        // afterwards.
        def.shape = f->GetShape();
        def.density = f->GetDensity();
        def.friction = f->GetFriction();
        def.restitution = f->GetRestitution();
        def.isSensor = f->IsSensor();
        def.filter = f->GetFilterData();
        // In the copy this field holds a plain layer number, not a pointer: layer 9 is stored as
        // the value 9. Do not pass a copied fixture to ColliderOf.
        def.userData.pointer = static_cast<uintptr_t>(LayerOf(*f));
        to.CreateFixture(&def);
    }
    // The engine sets each body's mass itself; the fixtures' densities would give another.
    if (from.GetType() == b2_dynamicBody) {
        b2MassData mass;
        from.GetMassData(&mass);
        // Must follow the fixture loop, because adding a fixture with a density makes Box2D
        // recompute the body's mass. Box2D ignores SetMassData on bodies that are not dynamic,
        // hence the type check.
        to.SetMassData(&mass);
    }
}

void FillJointDef(const b2Joint& from, b2Body* a, b2Body* b, b2JointDef& def) {
    def.bodyA = a;
    def.bodyB = b;
    def.collideConnected = from.GetCollideConnected();
}

// Copies the local anchors, axis and reference angle directly instead of calling the definition's
// Initialize, which would take the current pose as the rest pose. A hinge now turned by 0.5 rad
// would then read as angle 0, and its limits would shift by 0.5 rad.
b2Joint* CopyJoint(b2World& world, b2Joint& from, b2Body* a, b2Body* b) {
    switch (from.GetType()) {
        case e_revoluteJoint: {
            auto& j = static_cast<b2RevoluteJoint&>(from);
            b2RevoluteJointDef def;
            FillJointDef(j, a, b, def);
            def.localAnchorA = j.GetLocalAnchorA();
            def.localAnchorB = j.GetLocalAnchorB();
            def.referenceAngle = j.GetReferenceAngle();
            def.enableLimit = j.IsLimitEnabled();
            def.lowerAngle = j.GetLowerLimit();
            def.upperAngle = j.GetUpperLimit();
            def.enableMotor = j.IsMotorEnabled();
            def.motorSpeed = j.GetMotorSpeed();
            def.maxMotorTorque = j.GetMaxMotorTorque();
            return world.CreateJoint(&def);
        }
        case e_prismaticJoint: {
            auto& j = static_cast<b2PrismaticJoint&>(from);
            b2PrismaticJointDef def;
            FillJointDef(j, a, b, def);
            def.localAnchorA = j.GetLocalAnchorA();
            def.localAnchorB = j.GetLocalAnchorB();
            def.localAxisA = j.GetLocalAxisA();
            def.referenceAngle = j.GetReferenceAngle();
            def.enableLimit = j.IsLimitEnabled();
            def.lowerTranslation = j.GetLowerLimit();
            def.upperTranslation = j.GetUpperLimit();
            def.enableMotor = j.IsMotorEnabled();
            def.motorSpeed = j.GetMotorSpeed();
            def.maxMotorForce = j.GetMaxMotorForce();
            return world.CreateJoint(&def);
        }
        case e_wheelJoint: {
            auto& j = static_cast<b2WheelJoint&>(from);
            b2WheelJointDef def;
            FillJointDef(j, a, b, def);
            def.localAnchorA = j.GetLocalAnchorA();
            def.localAnchorB = j.GetLocalAnchorB();
            def.localAxisA = j.GetLocalAxisA();
            def.enableLimit = j.IsLimitEnabled();
            def.lowerTranslation = j.GetLowerLimit();
            def.upperTranslation = j.GetUpperLimit();
            def.enableMotor = j.IsMotorEnabled();
            def.motorSpeed = j.GetMotorSpeed();
            def.maxMotorTorque = j.GetMaxMotorTorque();
            def.stiffness = j.GetStiffness();
            def.damping = j.GetDamping();
            return world.CreateJoint(&def);
        }
        default:
            return nullptr;  // the engine makes no other kind
    }
}

}  // namespace

// Replaces Box2D's default test, so the layer table alone decides here; the category and mask bits
// copied with the fixture are not consulted.
bool RawWorldCopy::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const int la = static_cast<int>(a->GetUserData().pointer);
    const int lb = static_cast<int>(b->GetUserData().pointer);
    return !engine::Physics2D::GetIgnoreLayerCollision(la, lb);
}

void RawWorldCopy::CopyFrom(const b2World& source, float settleSeconds) {
    m_world = std::make_unique<b2World>(source.GetGravity());
    // The world keeps only a pointer to the filter. m_filter is declared before m_world and so is
    // destroyed after it. It is set before the first step, when contacts are first made.
    m_world->SetContactFilter(&m_filter);
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        const b2BodyDef def = BodyDefOf(*body);
        b2Body* copy = m_world->CreateBody(&def);
        CopyFixtures(*body, *copy);
        copies[body] = copy;
    }
    // Joints come after all bodies because both ends must already have copies. The const_cast is
    // needed since GetBodyA and GetBodyB are not const; nothing is changed through it.
    for (b2Joint* joint = const_cast<b2World&>(source).GetJointList(); joint; joint = joint->GetNext()) {
        auto a = copies.find(joint->GetBodyA());
        auto b = copies.find(joint->GetBodyB());
        if (a != copies.end() && b != copies.end()) CopyJoint(*m_world, *joint, a->second, b->second);
    }
    // This step also moves the bodies, so the copy ends up settleSeconds ahead of the source.
    Step(settleSeconds);
}

void RawWorldCopy::Step(float seconds) { m_world->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS); }

}  // namespace bench_levels
