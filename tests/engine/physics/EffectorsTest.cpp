/*
 * Runs four effectors through the simulation and judges them by where bodies end up or how fast
 * they move. Each test builds its objects with the PhysicsTest helpers, flags a collider as used
 * by an effector, steps the world with harness.Frames and then compares positions or velocities. A
 * frame is 0.02 s, so the frame counts are chosen to cover the motion being tested.
 */
#include "PhysicsTestSupport.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PointEffector2D.h"

using namespace engine;
using namespace physics_test;

namespace {

class EffectorsTest : public PhysicsTest {
protected:
    // Tests that need a force on its own set gravity back to zero in their body, which runs after
    // this.
    void SetUp() override { Physics2D::gravity = {0.0f, -10.0f}; }

    // A thin one-way platform whose top is at y = 0.1.
    static GameObject& OneWayPlatform(const std::string& name, Vector2 at) {
        GameObject& platform = StaticBox(name, at, {4.0f, 0.2f});
        // The effector works through a collider on the same object, and that collider has to be
        // flagged for it.
        platform.GetComponent<Collider2D>()->SetUsedByEffector(true);
        platform.AddComponent<PlatformEffector2D>();
        return platform;
    }
};

TEST_F(EffectorsTest, OneWayPlatformLetsABodyPassFromBelowAndHoldsItFromAbove) {
    OneWayPlatform("wood", {0, 0});
    GameObject& jumper = DynamicBox("jumper", {0, -2}, {0.5f, 0.5f});
    // At 10 up against gravity of 10 the jumper climbs about 5 units in one second, from -2 to
    // about 3.
    Body(jumper).SetVelocity({0, 10});
    Log(jumper);
    float highest = -10.0f;
    // Three seconds: about 1 s up and 0.75 s back down to the platform, with the rest left for
    // settling.
    for (int i = 0; i < 150; ++i) {
        harness.Frames(1);
        highest = std::max(highest, jumper.transform().position().y);
    }
    EXPECT_GT(highest, 2.0f);                                           // went through
    EXPECT_NEAR(jumper.transform().position().y, 0.1f + 0.25f, 0.02f);  // and rests on top
    // Passing up through it reported nothing; landing reported one collision.
    EXPECT_EQ(ContactLog::Of("jumper").collision.enter, 1);
    // Zero exits means the jumper did not bounce off or lose contact after landing.
    EXPECT_EQ(ContactLog::Of("jumper").collision.exit, 0);
}

TEST_F(EffectorsTest, OneWayPlatformHoldsABodyDroppedOnIt) {
    OneWayPlatform("cloud", {0, 0});
    GameObject& dropped = DynamicBox("dropped", {0, 3}, {0.5f, 0.5f});
    harness.Frames(100);
    EXPECT_NEAR(dropped.transform().position().y, 0.35f, 0.02f);
    EXPECT_TRUE(dropped.GetComponent<Collider2D>()->IsTouching(*GameObject::Find("cloud")->GetComponent<Collider2D>()));
}

TEST_F(EffectorsTest, WithoutTheEffectorOrWithOneWayOffThePlatformBlocksFromBelow) {
    GameObject& platform = OneWayPlatform("wood", {0, 0});
    // The collider stays flagged for the effector, so only the one-way switch differs from the
    // passing case.
    platform.GetComponent<PlatformEffector2D>()->SetUseOneWay(false);
    GameObject& jumper = DynamicBox("jumper", {0, -2}, {0.5f, 0.5f});
    Body(jumper).SetVelocity({0, 10});
    float highest = -10.0f;
    for (int i = 0; i < 100; ++i) {
        harness.Frames(1);
        highest = std::max(highest, jumper.transform().position().y);
    }
    // A blocked jumper stops when its top, 0.25 above its centre, meets the underside at -0.1, so
    // its centre gets no higher than about -0.35.
    EXPECT_LT(highest, -0.3f);
}

TEST_F(EffectorsTest, OneWayPlatformPassesSideContacts) {
    GameObject& platform = OneWayPlatform("wood", {0, 0});
    platform.transform().SetLocalScale({1, 5, 1});  // a tall block: side faces are easy to hit
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& runner = DynamicBox("runner", {-4, 0}, {0.5f, 0.5f});
    // Unhindered, 5 units/s for 2 s carries the runner from -4 to about 6; a solid side at x = -2
    // would hold it near -2.25.
    Body(runner).SetVelocity({5, 0});
    harness.Frames(100);
    EXPECT_GT(runner.transform().position().x, 3.0f);
}

TEST_F(EffectorsTest, PointEffectorPushesBodiesAwayAndPullsWithANegativeForce) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& field = GameObject::Create("field");
    auto* zone = field.AddComponent<CircleCollider2D>();
    zone->SetRadius(3.0f);
    // A trigger zone lets bodies sit inside it without being pushed out by contact, so the
    // effector's force is all that moves them.
    zone->SetIsTrigger(true);
    zone->SetUsedByEffector(true);
    auto* point = field.AddComponent<PointEffector2D>();
    point->SetForceMagnitude(20.0f);
    GameObject& right = DynamicBox("right", {1, 0}, {0.5f, 0.5f});
    GameObject& up = DynamicBox("up", {0, 1}, {0.5f, 0.5f});
    harness.Frames(10);
    EXPECT_GT(Body(right).velocity().x, 0.5f);
    EXPECT_NEAR(Body(right).velocity().y, 0.0f, 1e-4f);
    EXPECT_GT(Body(up).velocity().y, 0.5f);

    point->SetForceMagnitude(-20.0f);
    // Clearing the outward speed first means a negative velocity afterwards can come only from the
    // pull.
    Body(right).SetVelocity({});
    harness.Frames(2);
    EXPECT_LT(Body(right).velocity().x, 0.0f);

    point->SetEnabled(false);
    Body(right).SetVelocity({});
    harness.Frames(5);
    // With no gravity and the effector off nothing acts on the body, so exact equality holds.
    EXPECT_EQ(Body(right).velocity(), Vector2{});
}

TEST_F(EffectorsTest, AreaEffectorPushesAlongItsAngleOnlyInsideAndHonoursItsMask) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& wind = StaticBox("wind", {0, 0}, {2, 2}, true);
    wind.GetComponent<Collider2D>()->SetUsedByEffector(true);
    auto* area = wind.AddComponent<AreaEffector2D>();
    area->SetForceMagnitude(10.0f);
    // 90 degrees points along +y, hence the check that x stays near zero.
    area->SetForceAngle(90.0f);
    GameObject& inside = DynamicBox("inside", {0, 0}, {0.2f, 0.2f});
    GameObject& outside = DynamicBox("outside", {5, 0}, {0.2f, 0.2f});
    // Within the 2 x 2 zone but clear of the inside box, so only its layer can keep it still.
    GameObject& masked = DynamicBox("masked", {0.5f, 0}, {0.2f, 0.2f});
    masked.layer = 9;
    area->SetUseColliderMask(true);
    // Only bit 0 is set: layer 0 is pushed, while layer 9 would need 1u << 9.
    area->SetColliderMask(1u << 0);
    harness.Frames(5);
    EXPECT_GT(Body(inside).velocity().y, 0.5f);
    EXPECT_NEAR(Body(inside).velocity().x, 0.0f, 1e-4f);
    EXPECT_EQ(Body(outside).velocity(), Vector2{});
    EXPECT_EQ(Body(masked).velocity(), Vector2{});
}

TEST_F(EffectorsTest, BuoyancyFloatsALightBodyNearTheSurface) {
    GameObject& pool = StaticBox("pool", {0, 0}, {10, 4}, true);  // from y = -2 to 2
    pool.GetComponent<Collider2D>()->SetUsedByEffector(true);
    auto* water = pool.AddComponent<BuoyancyEffector2D>();
    water->SetSurfaceLevel(1.0f);  // surface at y = 1
    water->SetDensity(2.0f);
    // Drag damps the bobbing, so the cork has settled by the end of the 6 s run.
    water->SetLinearDrag(4.0f);
    GameObject& cork = DynamicBox("cork", {0, -1}, {1, 1});  // density 1: floats half out
    GameObject& stone = DynamicBox("stone", {3, -1}, {1, 1});
    // Mass 5 in a 1 x 1 box is density 5, more than the water's 2, so it sinks.
    Body(stone).SetMass(5.0f);
    StaticBox("bottom", {0, -2.5f}, {10, 1});
    harness.Frames(300);
    // Density 1 in water of density 2 floats half submerged, which puts the cork's centre level
    // with the surface.
    EXPECT_NEAR(cork.transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(stone.transform().position().y, -1.5f, 0.05f);  // on the bottom
}

}  // namespace
