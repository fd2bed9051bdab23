/*
 * Drives single rigid bodies through the engine's frame loop and checks where they end up against
 * numbers worked out by hand. The tests build a small scene, change a body, its Transform or its
 * parent, run whole frames of 0.02 s and then compare the Transform, the body and the physics
 * queries with each other. Several of them turn on timing: some changes show at once, while
 * others, such as a new parent or MovePosition, show only after the next frame. The fixture sets
 * the global gravity before each test, and a test that wants none overwrites it first thing.
 */
#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/platform/LogCapture.h"

using namespace engine;
using namespace physics_test;

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // With 10 downwards, each 0.02 s step adds 0.2 to the falling speed, and a fall of n steps
    // from rest covers 0.002 n (n + 1) units. The limits in the tests below come from this.
    void SetUp() override { Physics2D::gravity = {0.0f, -10.0f}; }
};

TEST_F(RigidbodyTest, GravityPullsDynamicBodiesAndTheTransformFollows) {
    // The expected height is 10 - 5.1 = 4.9. Using the old velocity in each step would give 5.1
    // and the exact parabola 5.0, so the tolerance of 0.001 also pins down the order of
    // integration.
    GameObject& box = DynamicBox("box", {0, 10});
    harness.Frames(50);  // 50 steps of 0.02 s
    // Semi-implicit Euler: y = y0 - g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(box.transform().position().y, 10.0f - 10.0f * 0.0004f * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(Body(box).velocity().y, -10.0f, 1e-3f);
    EXPECT_EQ(Vector2(box.transform().position()), Body(box).position());
    // The Transform was written by physics here, and that must not look like a move made by a
    // script.
    EXPECT_FALSE(box.transform().hasChanged());

    Body(box).SetGravityScale(0.0f);
    Body(box).SetVelocity({0, 0});
    float y = box.transform().position().y;
    harness.Frames(10);
    // Compared exactly: with no gravity and no velocity, even a rounding error per step would be a
    // failure.
    EXPECT_EQ(box.transform().position().y, y);
}

TEST_F(RigidbodyTest, ImpulseChangesVelocityByImpulseOverMass) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& box = DynamicBox("box", {0, 0});
    Body(box).SetMass(2.0f);
    Body(box).AddForce({6.0f, 0.0f}, ForceMode2D::Impulse);
    // An impulse counts at once, with no frame in between: 6 / 2 = 3.
    EXPECT_NEAR(Body(box).velocity().x, 3.0f, 1e-5f);
    // A force acts over one step: dv = F / m * dt.
    Body(box).AddForce({100.0f, 0.0f});
    harness.Frames(1);
    // The force waits for the step and adds 100 / 2 * 0.02 = 1, for a speed of 4.
    EXPECT_NEAR(Body(box).velocity().x, 3.0f + 100.0f / 2.0f * 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, BodyTypeSwitchesAtRunTime) {
    GameObject& box = KinematicBox("box", {0, 10});
    Body(box).SetVelocity({1, 0});
    harness.Frames(10);
    // Ten steps at speed 1 cover 10 * 0.02 = 0.2.
    EXPECT_NEAR(box.transform().position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(box.transform().position().y, 10.0f, 1e-5f);  // no gravity on kinematic bodies

    Body(box).SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_EQ(Body(box).bodyType(), RigidbodyType2D::Dynamic);
    harness.Frames(10);
    // Gravity takes hold after the switch: ten steps drop the body by 0.22, to about 9.78.
    EXPECT_LT(box.transform().position().y, 9.9f);
    EXPECT_NEAR(Body(box).velocity().x, 1.0f, 1e-4f);  // the velocity carries over

    Body(box).SetBodyType(RigidbodyType2D::Static);
    Vector3 at = box.transform().position();
    // A static body does not take a velocity, so the value set here must neither move it nor be
    // read back below.
    Body(box).SetVelocity({5, 5});
    harness.Frames(10);
    EXPECT_EQ(box.transform().position(), at);
    EXPECT_EQ(Body(box).velocity(), Vector2{});
}

TEST_F(RigidbodyTest, KinematicBodyPushesDynamicButIsNotPushed) {
    GameObject& ground = StaticBox("ground", {0, -0.5f}, {40, 1});
    (void)ground;
    GameObject& pusher = KinematicBox("pusher", {-2, 0.5f});
    GameObject& box = DynamicBox("box", {0, 0.5f});
    Body(pusher).SetVelocity({2, 0});
    harness.Frames(100);
    // Exactly the free path, -2 + 100 * 0.02 * 2 = 2: pushing the box costs the kinematic body
    // nothing. The box has to end up about one unit further on.
    EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-3f);
    EXPECT_GT(box.transform().position().x, 2.9f);
}

TEST_F(RigidbodyTest, MovePositionSweepsAKinematicBodyToTheTargetInOneStep) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& lift = KinematicBox("lift", {0, 0});
    Body(lift).MovePosition({0.5f, 0.25f});
    // Asking for the move does not touch the Transform; only the next step carries the body there.
    EXPECT_EQ(Vector2(lift.transform().position()), (Vector2{0, 0}));
    harness.Frames(1);
    EXPECT_EQ(Vector2(lift.transform().position()), (Vector2{0.5f, 0.25f}));
    // The speed needed for the sweep lasts one step. If it stayed, the second frame would carry
    // the lift beyond its target.
    EXPECT_EQ(Body(lift).velocity(), Vector2{});
    harness.Frames(1);
    EXPECT_EQ(Vector2(lift.transform().position()), (Vector2{0.5f, 0.25f}));
}

TEST_F(RigidbodyTest, FrozenAxesHold) {
    GameObject& ground = StaticBox("ground", {0, -0.5f}, {40, 1});
    (void)ground;
    GameObject& standing = DynamicBox("standing", {0, 0.5f});
    Body(standing).SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    GameObject& pusher = DynamicBox("pusher", {-2, 0.5f});
    Body(pusher).SetMass(5.0f);
    Body(pusher).SetVelocity({6, 0});
    // Unhindered, 60 frames at speed 6 would take the pusher 7.2 units, well past the standing
    // body.
    harness.Frames(60);
    EXPECT_LT(pusher.transform().position().x, -0.9f);  // stopped by the standing body
    EXPECT_NEAR(standing.transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(standing.transform().rotationZ(), 0.0f, 1e-3f);

    // Free along y only while x is frozen: a frozen body still falls.
    GameObject& faller = DynamicBox("faller", {5, 5});
    Body(faller).SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    Body(faller).SetVelocity({3, 0});
    // The frozen part of a velocity is dropped as it is set, before any step runs.
    EXPECT_EQ(Body(faller).velocity().x, 0.0f);
    Body(faller).AddForce({50, 0}, ForceMode2D::Impulse);
    harness.Frames(20);
    EXPECT_NEAR(faller.transform().position().x, 5.0f, 1e-3f);
    // Twenty steps of free fall make 0.84, so about 4.16 is expected.
    EXPECT_LT(faller.transform().position().y, 4.5f);

    GameObject& spinner = DynamicBox("spinner", {10, 5});
    Body(spinner).SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    Body(spinner).AddTorque(100.0f, ForceMode2D::Impulse);
    harness.Frames(10);
    // Exactly zero although the torque was large: the frozen axis takes up no spin at all, and
    // none is left over to appear once the constraint is lifted.
    EXPECT_EQ(spinner.transform().rotationZ(), 0.0f);
    Body(spinner).SetConstraints(RigidbodyConstraints2D::None);
    Body(spinner).AddTorque(1.0f, ForceMode2D::Impulse);
    harness.Frames(10);
    EXPECT_GT(spinner.transform().rotationZ(), 1.0f);
}

TEST_F(RigidbodyTest, ScriptMovesOfTheTransformTeleportTheBody) {
    GameObject& box = DynamicBox("box", {0, 10});
    harness.Frames(5);
    box.transform().SetPosition({30, 2});
    harness.Frames(1);
    EXPECT_NEAR(Body(box).position().x, 30.0f, 1e-4f);
    // Still a dynamic body after the jump, so the same frame already pulls it below 2.
    EXPECT_LT(Body(box).position().y, 2.0f);
    // The ray starts 5 units to the left at the box's own height, so a hit shows that the collider
    // went along and not just the body's position.
    EXPECT_TRUE(Physics2D::Raycast({25, box.transform().position().y}, {1, 0}));
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheirParent) {
    // A static collider under a moving parent without a body, and one under a falling body.
    GameObject& platform = GameObject::Create("platform");
    // Passing false keeps the local position (0, 0), so the top follows the platform to (10, 3),
    // where the ray straight down from (10, 10) meets it.
    StaticBox("top", {0, 0}, {2, 0.2f}).transform().SetParent(&platform.transform(), false);
    platform.transform().SetPosition({10, 3});
    harness.Frames(1);
    EXPECT_EQ(Physics2D::Raycast({10, 10}, {0, -1}).gameObject()->name, "top");

    GameObject& monster = GameObject::Create("monster");
    monster.transform().SetPosition({-10, 10});
    monster.AddComponent<Rigidbody2D>();
    // Placed one unit above the monster, a distance that the checks below expect to hold during
    // the fall.
    GameObject& body = Box("body", {-10, 11}, {1, 1}, nullptr, false, &monster.transform());
    Collider2D& bodyCollider = *body.GetComponent<Collider2D>();
    EXPECT_EQ(bodyCollider.attachedRigidbody(), monster.GetComponent<Rigidbody2D>());
    harness.Frames(20);
    float y = monster.transform().position().y;
    EXPECT_LT(y, 9.9f);
    EXPECT_NEAR(bodyCollider.bounds().center.y, y + 1.0f, 1e-4f);
    EXPECT_NEAR(body.transform().position().y, y + 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ReparentingAColliderAttachesItAtTheNextStep) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& carrier = DynamicBox("carrier", {0, 0});
    GameObject& rider = StaticBox("rider", {0, 2}, {1, 1});
    rider.transform().SetParent(&carrier.transform());
    harness.Frames(1);
    Collider2D& collider = *rider.GetComponent<Collider2D>();
    // Asserted, because the distance checked next means nothing unless the collider rides on the
    // carrier: 10 steps * 0.02 * 5 = 1.
    ASSERT_EQ(collider.attachedRigidbody(), &Body(carrier));
    Body(carrier).SetVelocity({5, 0});
    harness.Frames(10);
    EXPECT_NEAR(collider.bounds().center.x, 1.0f, 1e-3f);

    rider.transform().SetParent(nullptr);
    harness.Frames(1);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesAStaticCollider) {
    GameObject& coin = DynamicBox("coin", {0, 5});
    harness.Frames(5);
    Destroy(&Body(coin));
    // The component is gone after this frame; the check that follows relies on it, and the height
    // is read only afterwards.
    harness.Frames(1);
    ASSERT_EQ(coin.GetComponent<Rigidbody2D>(), nullptr);
    Collider2D& collider = *coin.GetComponent<Collider2D>();
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    float y = coin.transform().position().y;
    harness.Frames(10);
    EXPECT_EQ(coin.transform().position().y, y);
    // The collider outlives its body and can still be found by queries, now standing still.
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), &collider);
}

TEST_F(RigidbodyTest, AddingABodyLaterPicksUpTheColliders) {
    GameObject& crate = StaticBox("crate", {0, 5}, {1, 1});
    Rigidbody2D* body = crate.AddComponent<Rigidbody2D>();
    // Unlike a change of parent, adding a body to the collider's own object attaches it straight
    // away.
    EXPECT_EQ(crate.GetComponent<Collider2D>()->attachedRigidbody(), body);
    harness.Frames(10);
    EXPECT_LT(crate.transform().position().y, 4.9f);
}

TEST_F(RigidbodyTest, UnsimulatedBodiesNeitherMoveNorTouch) {
    GameObject& box = DynamicBox("box", {0, 5});
    Body(box).SetSimulated(false);
    harness.Frames(10);
    EXPECT_EQ(box.transform().position().y, 5.0f);
    // Switching the simulation off also hides the colliders from queries, not just from contacts.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
    Body(box).SetSimulated(true);
    harness.Frames(10);
    EXPECT_LT(box.transform().position().y, 5.0f);
}

TEST_F(RigidbodyTest, RestingBodiesFallAsleepWithExactlyZeroVelocity) {
    StaticBox("ground", {0, -0.5f}, {10, 1});
    GameObject& coin = DynamicBox("coin", {0, 1.5f}, {0.5f, 0.5f});
    // The fall from 1.5 to rest at 0.25 takes about half a second, which leaves ample time to
    // settle and fall asleep.
    harness.Step(3.0);
    EXPECT_TRUE(Body(coin).IsSleeping());
    EXPECT_EQ(Body(coin).velocity().y, 0.0f);
    Body(coin).AddForce({0, 50}, ForceMode2D::Impulse);
    EXPECT_FALSE(Body(coin).IsSleeping());
    // Puts the body to sleep just after an upward impulse, so the zero below shows that Sleep()
    // discards the velocity.
    Body(coin).Sleep();
    EXPECT_TRUE(Body(coin).IsSleeping());
    EXPECT_EQ(Body(coin).velocity(), Vector2{});
}

TEST_F(RigidbodyTest, MaterialSwapChangesFriction) {
    StaticBox("ground", {0, -0.5f}, {100, 1});
    GameObject& slider = DynamicBox("slider", {0, 0.5f});
    Body(slider).SetSharedMaterial({0.0f, 0.0f});
    GameObject& sticky = DynamicBox("sticky", {10, 0.5f});
    Body(sticky).SetSharedMaterial({1.0f, 0.0f});
    // Lets both boxes settle on the ground first, so that friction works from the first step of
    // the slide.
    harness.Frames(5);
    Body(slider).SetVelocity({5, 0});
    Body(sticky).SetVelocity({5, 0});
    // In this second the slider travels 5 units, from x = 0 to about 5, and does not reach the
    // sticky box that started at 10.
    harness.Frames(50);
    EXPECT_NEAR(Body(slider).velocity().x, 5.0f, 1e-3f);
    EXPECT_LT(Body(sticky).velocity().x, 0.5f);
}

TEST_F(RigidbodyTest, SettingsBeforeTheBodyExistsAreKept) {
    GameObject& go = GameObject::CreateDormant("late");
    go.transform().SetPosition({0, 3});
    auto* body = go.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetVelocity({2, 0});
    go.AddComponent<BoxCollider2D>();
    // Everything above was set while the object was dormant; velocity and gravity scale have to
    // survive until it wakes. Ten steps at speed 2 make the expected 0.4.
    go.WakeDormant();
    harness.Frames(10);
    EXPECT_NEAR(go.transform().position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(go.transform().position().y, 3.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ValuesThatAreNotNumbersNeverReachTheWorld) {
    LogCapture log;
    GameObject& box = DynamicBox("box", {0, 5});
    GameObject& other = DynamicBox("other", {3, 5});
    Body(box).SetVelocity({std::nanf(""), 1.0f});
    Body(box).AddForce({INFINITY, 0.0f}, ForceMode2D::Impulse);
    Body(box).MovePosition({std::nanf(""), 0.0f});
    EXPECT_EQ(log.Count(LogType::Warning), 1);  // one line per body, not one per call
    // The same kind of value by another road: through the Transform, from where it would reach the
    // body at the next step.
    other.transform().SetPosition({std::nanf(""), 0.0f});
    harness.Frames(10);
    EXPECT_TRUE(log.Contains(LogType::Warning, "'other'"));
    EXPECT_TRUE(std::isfinite(Body(box).position().y));
    // The refused calls leave the body working normally: it still falls, and the ray below still
    // finds it.
    EXPECT_LT(Body(box).position().y, 5.0f);
    EXPECT_TRUE(std::isfinite(Body(other).position().x));
    EXPECT_TRUE(Physics2D::Raycast({-5, box.transform().position().y}, {1, 0}));
}

}  // namespace
