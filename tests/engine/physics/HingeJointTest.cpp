/*
 * Checks hinge joints by swinging bodies about a fixed pivot and reading back both the joint's
 * angle and the body's pose. The hinges here have no connected body set, so they pin their object
 * to a point in the world. The tests cover angle limits, a free pendulum, and how a hinge follows
 * its body through deactivation and destruction.
 */
#include "PhysicsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/physics/HingeJoint2D.h"

using namespace engine;
using namespace physics_test;

namespace {

class HingeJointTest : public PhysicsTest {
protected:
    // A lever arm 2 long standing up from a pivot at the origin, at `startDegrees`.
    GameObject& Arm(float startDegrees, JointAngleLimits2D limits) {
        GameObject& arm = DynamicBox("arm", {0, 0}, {0.2f, 2.0f});
        // Shifts the box, not the body: it spans local y 0 to 2 while the body's position stays on
        // the pivot.
        arm.GetComponent<BoxCollider2D>()->SetOffset({0, 1});
        // Must come before the hinge is added, because the joint angle counts from the pose at
        // that moment.
        arm.transform().SetRotationZ(startDegrees);
        auto* hinge = arm.AddComponent<HingeJoint2D>();
        hinge->SetUseLimits(true);
        hinge->SetLimits(limits);
        return arm;
    }
};

TEST_F(HingeJointTest, ArmSwingsAboutThePivotWithinItsLimits) {
    Physics2D::gravity = {0.0f, 0.0f};
    // Limits (0, -80): from its start the arm may turn up to 80 degrees counter-clockwise.
    GameObject& arm = Arm(-40.0f, {0.0f, -80.0f});
    auto* hinge = arm.GetComponent<HingeJoint2D>();
    ASSERT_TRUE(hinge->isActive());
    // The arm stands at -40 degrees, yet the joint reads 0, its reference pose.
    EXPECT_NEAR(hinge->jointAngle(), 0.0f, 1e-4f);

    // 200 degrees per second for 2 s would turn the arm 400 degrees, so the limit is certain to be
    // reached.
    Body(arm).SetAngularVelocity(200.0f);
    harness.Frames(100);
    EXPECT_NEAR(arm.transform().rotationZ(), 40.0f, 1.0f);
    // The joint angle runs opposite to the rotation: turning from -40 to 40 degrees is +80 for the
    // arm and -80 here.
    EXPECT_NEAR(hinge->jointAngle(), -80.0f, 1.0f);
    EXPECT_NEAR(Body(arm).position().x, 0.0f, 1e-3f);  // the pivot holds
    EXPECT_NEAR(Body(arm).position().y, 0.0f, 1e-3f);

    Body(arm).SetAngularVelocity(-200.0f);
    harness.Frames(100);
    EXPECT_NEAR(arm.transform().rotationZ(), -40.0f, 1.0f);
    EXPECT_NEAR(hinge->jointAngle(), 0.0f, 1.0f);
}

TEST_F(HingeJointTest, GravityRocksAPendulumAboutAWorldPivot) {
    Physics2D::gravity = {0.0f, -10.0f};
    GameObject& bob = DynamicBox("bob", {2, 0}, {0.3f, 0.3f});
    auto* hinge = bob.AddComponent<HingeJoint2D>();
    // The anchor is local to the bob, so (2, 0) + (-2, 0) gives the origin.
    hinge->SetAnchor({-2, 0});  // the pivot at the world origin
    EXPECT_EQ(hinge->connectedAnchor(), (Vector2{0, 0}));
    float lowest = 10.0f;
    // 1.2 s is enough, since the fall from horizontal to the lowest point takes roughly 0.8 s at
    // this length.
    for (int i = 0; i < 60; ++i) {
        harness.Frames(1);
        lowest = std::min(lowest, bob.transform().position().y);
        Vector2 p = Body(bob).position();
        EXPECT_NEAR(p.magnitude(), 2.0f, 0.02f);
    }
    EXPECT_NEAR(lowest, -2.0f, 0.05f);
}

TEST_F(HingeJointTest, JointWaitsForItsBodyAndGoesWithIt) {
    Physics2D::gravity = {0.0f, -10.0f};
    GameObject& door = DynamicBox("door", {0, 0}, {1, 1});
    auto* hinge = door.AddComponent<HingeJoint2D>();
    EXPECT_TRUE(hinge->isActive());
    door.SetActive(false);
    EXPECT_FALSE(hinge->isActive());
    door.SetActive(true);
    harness.Frames(1);
    EXPECT_TRUE(hinge->isActive());
    harness.Frames(20);
    // Without a working hinge, 0.4 s of gravity would have dropped the door by about 0.8.
    EXPECT_NEAR(door.transform().position().y, 0.0f, 1e-3f);
    DestroyImmediate(door.GetComponent<Rigidbody2D>());
    EXPECT_FALSE(hinge->isActive());
    // Steps the world once more with the hinge still on the object but its body gone.
    harness.Frames(2);
}

}  // namespace
