/*
 * Drives the tracking kit through the engine's own frame loop and application notifications
 * instead of calling its frame and pause methods directly. The fixture boots the engine and then
 * installs a host whose createRunner is the real QELTRunner::Spawn. The test checks that repeated
 * Init and Spawn calls leave one runner object, and that ticks, a scene load, pause and quit reach
 * the kit.
 */
#include <thread>

#include "KitTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/analytics_kit/QELTRunner.h"

using namespace kit_test;

namespace {

class QELTRunnerTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::Engine::Boot();
        QELTHost host = TestHost(dir.Path(), &executor, uplink);
        host.createRunner = &QELTRunner::Spawn;
        QELTTracking::UseHost(host);
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        KitTest::TearDown();
    }
    int RunnerObjects() {
        int count = 0;
        for (engine::GameObject* root : engine::Engine::PersistentScene().GetRootGameObjects()) {
            // Name and component must both match; the bool adds 0 or 1 to the count.
            count += root->name == QELTRunner::OBJECT_NAME && root->GetComponent<QELTRunner>() != nullptr;
        }
        return count;
    }
};

}  // namespace

TEST_F(QELTRunnerTest, OnePersistentRunnerDrivesTheKitFromTheFrameLoop) {
    QELTTracking::Init();
    QELTTracking::Init();
    QELTRunner::Spawn();
    EXPECT_EQ(RunnerObjects(), 1);

    QELTTracking::Configure("", "");
    // The join guarantees the call is queued before the tick starts, so a single tick must record
    // it.
    std::thread([] { QELTTracking::LogEvent("from-worker"); }).join();
    engine::Engine::Tick(0.016f);
    EXPECT_EQ(QueuedNames().back(), "from-worker") << "the frame ran the queued call";

    engine::Engine::LoadSceneNow("next");
    EXPECT_EQ(RunnerObjects(), 1) << "survives scene changes";

    engine::Clock::AdvanceMs(3000);
    engine::Engine::NotifyApplicationPause(true);
    EXPECT_NE(FileText(TrackingImpl::RunFile).find("\"fg\":false"), std::string::npos);
    engine::Engine::NotifyApplicationPause(false);
    engine::Engine::NotifyApplicationQuit();
    EXPECT_EQ(QueuedNames().back(), "user_engagement");
    EXPECT_NE(FileText(TrackingImpl::QueueFile).find("from-worker"), std::string::npos);
}
