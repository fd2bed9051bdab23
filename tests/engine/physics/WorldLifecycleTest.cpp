/*
 * Boots the engine twice in one test to show that the physics world and the static settings of
 * Physics2D do not outlive a Harness, then covers the simulation modes and the copying of physics
 * objects. The plain and parameterized tests build their own Harness, as they depend on its
 * lifetime or frame length, while the PhysicsTest ones use the fixture's. Settings are set once a
 * Harness exists, and their effect is read back through positions, counts and queries.
 */
#include "PhysicsTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/platform/LogCapture.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(WorldLifecycle, EveryBootStartsWithAnEmptyWorldAndDefaultSettings) {
    {
        // The inner scope sets the lifetime: this Harness is destroyed at the closing brace, and
        // the checks after it run with no harness alive.
        Harness first;
        Physics2D::Install();
        EXPECT_TRUE(Physics2D::IsInstalled());
        Physics2D::gravity = {0.0f, 0.0f};
        Physics2D::queriesStartInColliders = false;
        Physics2D::simulationMode = SimulationMode2D::Script;
        Physics2D::IgnoreLayerCollision(8, 9);
        GameObject& a = GameObject::Create("a");
        a.AddComponent<Rigidbody2D>();
        a.AddComponent<BoxCollider2D>();
        EXPECT_EQ(PhysicsWorld2D::Active()->bodyCount(), 1u);
    }
    EXPECT_FALSE(Physics2D::IsInstalled());
    // Read before the second boot, so the defaults have to be back once the first Harness is gone,
    // not merely when the next one starts.
    EXPECT_EQ(Physics2D::gravity, (Vector2{0.0f, -9.81f}));
    EXPECT_TRUE(Physics2D::queriesStartInColliders);
    EXPECT_EQ(Physics2D::simulationMode, SimulationMode2D::FixedUpdate);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));

    Harness second{Harness::Options{.frameSeconds = 0.02f}};
    EXPECT_FALSE(Physics2D::IsInstalled());
    // The first physics component installs the world.
    GameObject& b = GameObject::Create("b");
    b.AddComponent<BoxCollider2D>();
    ASSERT_TRUE(Physics2D::IsInstalled());
    EXPECT_EQ(PhysicsWorld2D::Active()->colliderCount(), 1u);
    // A collider without a Rigidbody2D counts as a collider but adds no body.
    EXPECT_EQ(PhysicsWorld2D::Active()->bodyCount(), 0u);
    // No frame has run since the collider was added, so queries must see it without waiting for a
    // step.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), b.GetComponent<Collider2D>());
    EXPECT_TRUE(ComponentRegistry::Has("Rigidbody2D"));
    EXPECT_TRUE(ComponentRegistry::Has("PlatformEffector2D"));
}

struct ModeCase {
    SimulationMode2D mode;
    float afterOneFrame;  // x of a body moving at 1 unit/s, 0.005 s frames
    float afterFourFrames;
};

class SimulationModes : public ::testing::TestWithParam<ModeCase> {};

// Four frames of 0.005 s make 0.02 s, so at 1 unit/s the fixed rate shows x = 0 after one frame
// and 0.02 after four. Update moves 0.005 per frame, and Script stays at 0.
TEST_P(SimulationModes, StepAtTheFixedRateOncePerFrameOrOnlyWhenAsked) {
    Harness harness{Harness::Options{.frameSeconds = 0.005f}};
    Physics2D::Install();
    Physics2D::simulationMode = GetParam().mode;
    GameObject& go = GameObject::Create("mover");
    auto* body = go.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({1, 0});
    go.AddComponent<BoxCollider2D>();
    harness.Frames(1);
    EXPECT_NEAR(go.transform().position().x, GetParam().afterOneFrame, 1e-5f);
    harness.Frames(3);
    EXPECT_NEAR(go.transform().position().x, GetParam().afterFourFrames, 1e-5f);
    // Back to the fixed rate.
    Physics2D::simulationMode = SimulationMode2D::FixedUpdate;
    // The modes leave the body at different places, 0.02 or 0, so the last check measures from
    // here.
    float x = go.transform().position().x;
    harness.Frames(4);
    EXPECT_NEAR(go.transform().position().x, x + 0.02f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, SimulationModes,
                         ::testing::Values(ModeCase{SimulationMode2D::FixedUpdate, 0.0f, 0.02f},
                                           ModeCase{SimulationMode2D::Update, 0.005f, 0.02f},
                                           ModeCase{SimulationMode2D::Script, 0.0f, 0.0f}));

TEST_F(PhysicsTest, ScriptModeStepsOnSimulateButNotFromACallback) {
    Physics2D::simulationMode = SimulationMode2D::Script;
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& mover = KinematicBox("mover", {0, 0}, {1, 1}, true);
    Body(mover).SetVelocity({1, 0});
    StaticBox("zone", {0, 0}, {2, 2});
    bool refused = false;
    // Runs inside the outer Simulate call below, so this nested call must return false.
    Log(mover).onEnter = [&](ContactLog&, Collider2D&) { refused = !Physics2D::Simulate(0.1f); };
    LogCapture log;
    harness.Frames(5);
    EXPECT_EQ(mover.transform().position().x, 0.0f);
    EXPECT_TRUE(Physics2D::Simulate(0.1f));
    // One step of 0.1 s at 1 unit/s; had the nested step run as well, x would be near 0.2.
    EXPECT_NEAR(mover.transform().position().x, 0.1f, 1e-5f);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(log.Contains(LogType::Warning, "contact callback"));
    EXPECT_FALSE(Physics2D::Simulate(0.0f));
}

TEST_F(PhysicsTest, CopiesOfPhysicsObjectsCarryTheirSettings) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& bullet = GameObject::Create("bullet");
    auto* body = bullet.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    auto* box = bullet.AddComponent<BoxCollider2D>();
    box->SetSize({2, 1});
    box->SetIsTrigger(true);
    box->SetOffset({0.5f, 0});

    GameObject* copy = Instantiate(bullet, Vector3{10, 0, 0}, 0.0f);
    auto* copyBox = copy->GetComponent<BoxCollider2D>();
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    EXPECT_EQ(copyBox->size(), (Vector2{2, 1}));
    EXPECT_TRUE(copyBox->isTrigger());
    EXPECT_EQ(copyBody->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(copyBody->constraints(), RigidbodyConstraints2D::FreezeRotation);
    // The copied collider must belong to the copied body, not to the bullet's.
    EXPECT_EQ(copyBox->attachedRigidbody(), copyBody);
    Bounds2D b = copyBox->bounds();
    // The copy stands at x = 10 and the collider offset adds 0.5, giving 10.5.
    EXPECT_NEAR(b.center.x, 10.5f, 1e-5f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-5f);
}

}  // namespace
