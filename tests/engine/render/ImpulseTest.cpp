/*
 * Checks camera shake from the impulse a source emits to the offset a listener adds to the view.
 * Most tests emit an impulse, advance frames and ask the manager for the sum at the origin, with
 * no camera involved. One test adds a brain, a virtual camera and a listener to follow the offset
 * to the main camera. The manager is reached through static calls, so the last test checks that
 * its state does not pass from one engine to the next.
 */
#include <algorithm>

#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ImpulseListener.h"
#include "engine/render/ImpulseManager.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/VirtualCamera.h"

using namespace engine;

class ImpulseTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        source = GameObject::Create("shaker").AddComponent<ImpulseSource>();
    }
    ImpulseSource* source = nullptr;
};

TEST_F(ImpulseTest, AnExplosionKicksAtOnceThenDiesAwayWithinItsDuration) {
    source->SetImpulseShape(ImpulseShape::Explosion);
    source->SetImpulseDuration(0.5f);
    source->SetDefaultVelocity({0, -1, 0});
    source->GenerateImpulseWithForce(2.0f);
    EXPECT_EQ(ImpulseManager::GetImpulseAt({}), Vector3(0, -2, 0)) << "full kick at the start: velocity x force";
    // The largest displacement over each tenth of the duration shrinks.
    float previous = 2.0f;
    // Five windows of six frames at 1/60 s cover the 0.5 s duration. Comparing the peak of a
    // window rather than single frames lets the shake swing through zero without failing the test.
    for (int window = 0; window < 5; ++window) {
        float peak = 0.0f;
        for (int f = 0; f < 6; ++f) {
            harness.Frame(1.0f / 60.0f);
            peak = std::max(peak, ImpulseManager::GetImpulseAt({}).magnitude());
        }
        EXPECT_LE(peak, previous + 1e-5f) << "window " << window;
        previous = peak;
    }
    EXPECT_LT(previous, 0.2f);
    // One frame more puts the clock past the end, so a rounding error in the summed steps cannot
    // keep the impulse alive.
    harness.Frames(1);
    EXPECT_EQ(ImpulseManager::activeCount(), 0);
    EXPECT_EQ(ImpulseManager::GetImpulseAt({}), Vector3::zero());
}

TEST_F(ImpulseTest, ShapesStayWithinTheForceAndEndAtZero) {
    for (ImpulseShape shape :
         {ImpulseShape::Recoil, ImpulseShape::Bump, ImpulseShape::Explosion, ImpulseShape::Rumble}) {
        float peak = 0.0f;
        // Samples the life of the impulse from 0 to 1 in steps of 0.01. The lower limit of 0.5
        // below rules out a shape that keeps within the force by staying flat.
        for (int i = 0; i <= 100; ++i) peak = std::max(peak, std::fabs(ImpulseShapeValue(shape, i / 100.0f)));
        EXPECT_LE(peak, 1.0f + 1e-5f);
        EXPECT_GT(peak, 0.5f);
        EXPECT_EQ(ImpulseShapeValue(shape, 1.0f), 0.0f);
        EXPECT_NEAR(ImpulseShapeValue(shape, 0.999f), 0.0f, 0.05f) << "fades out rather than stopping dead";
    }
}

TEST_F(ImpulseTest, ACustomShapeFollowsItsKeyPoints) {
    source->SetImpulseShape(ImpulseShape::Custom);
    source->SetImpulseDuration(1.0f);
    // A quarter of the way lies midway between the first two points, so the value is 0.5 x 3 =
    // 1.5; at the half it is 1 x 3 = 3.
    source->SetCustomShape({{0, 0}, {0.5f, 1}, {1, 0}});
    source->SetDefaultVelocity({1, 0, 0});
    source->GenerateImpulseWithForce(3.0f);
    harness.Frames(15);  // 0.25 s
    EXPECT_NEAR(ImpulseManager::GetImpulseAt({}).x, 1.5f, 1e-3f);
    harness.Frames(15);
    EXPECT_NEAR(ImpulseManager::GetImpulseAt({}).x, 3.0f, 1e-3f);
}

TEST_F(ImpulseTest, AListenerShakesTheLiveCameraUntilClearAll) {
    camera->gameObject().AddComponent<CameraBrain>();
    GameObject& v = GameObject::Create("vcam");
    v.transform().SetPosition({1, 1, -10});
    v.AddComponent<VirtualCamera>();
    v.AddComponent<ImpulseListener>()->SetGain(0.5f);
    harness.Frames(1);
    ASSERT_EQ(Vector2(camera->transform().position()), Vector2(1, 1));
    source->SetImpulseShape(ImpulseShape::Rumble);
    // Ten seconds outlast the 60 frames below, so the return to rest at the end comes from Clear
    // and not from the impulse running out.
    source->SetImpulseDuration(10.0f);
    source->SetDefaultVelocity({0, 1, 0});
    source->GenerateImpulseWithForce(4.0f);
    float most = 0.0f;
    for (int i = 0; i < 60; ++i) {
        harness.Frames(1);
        most = std::max(most, std::fabs(camera->transform().position().y - 1.0f));
        EXPECT_LE(std::fabs(camera->transform().position().y - 1.0f), 2.0f + 1e-4f) << "gain 0.5 x force 4";
    }
    EXPECT_GT(most, 0.5f);
    EXPECT_EQ(Vector2(v.transform().position()), Vector2(1, 1)) << "the shake moves the view, not the object";
    ImpulseManager::Clear();
    harness.Frames(1);
    EXPECT_EQ(Vector2(camera->transform().position()), Vector2(1, 1));
}

TEST_F(ImpulseTest, ImpulsesPauseWithGameTime) {
    source->SetImpulseShape(ImpulseShape::Bump);
    source->SetImpulseDuration(0.2f);
    source->GenerateImpulse();
    Time::timeScale = 0.0f;
    harness.Frames(60);
    EXPECT_EQ(ImpulseManager::activeCount(), 1);
    Time::timeScale = 1.0f;
    // The impulse lasts 0.2 s, or 12 frames; the 13th takes the clock past its end.
    harness.Frames(13);
    EXPECT_EQ(ImpulseManager::activeCount(), 0);
}

// Uses no fixture, because the fixture holds a harness for the whole test. Here the inner scope
// must destroy the first engine before the second is made.
TEST(ImpulseShutdownTest, AFreshEngineHasNoImpulses) {
    {
        Harness first;
        RenderModule::Install();
        GameObject::Create("s").AddComponent<ImpulseSource>()->GenerateImpulseWithForce(1.0f);
        ASSERT_EQ(ImpulseManager::activeCount(), 1);
    }
    Harness second;
    EXPECT_EQ(ImpulseManager::activeCount(), 0);
}
