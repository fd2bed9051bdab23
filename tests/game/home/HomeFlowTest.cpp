#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "HomeFixture.h"
#include "engine/platform/SettingsStore.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"
#include "game/frame/EncryptedBundleProvider.h"
#include "game/frame/GameFrame.h"
#include "game/frame/MainModel.h"
#include "game/frame/SystemVariable.h"
#include "game/services/AppOpenAdManager.h"
#include "sdk/StandInSettings.h"
#include "support/KitTestHost.h"

using game::MainModel;

namespace {

/// The real start-up from the loading scene, with every service on its desktop stand-in.
class HomeFlowTest : public game_tests::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        m_kit.emplace();
        sdk::StandInSettings::Reset();
        sdk::MediationSdk::Set(nullptr);
        game::GameFrame::ConnectServices();
        game::EncryptedBundleProvider::Install();
        MainModel::ResetState();
        // The start-up makes its own holders, sound service and level list.
        for (engine::GameObject* object : engine::GameObject::FindActiveObjects()) engine::Destroy(object);
        m_harness->Frames(1);
    }
    void TearDown() override {
        HomeFixture::TearDown();
        m_kit.reset();
    }
    /// Runs frames until `scene` is the active scene (at most `seconds`).
    bool RunUntilScene(const std::string& scene, double seconds) {
        for (double t = 0; t < seconds; t += m_harness->frameSeconds()) {
            if (engine::Engine::ActiveScene().name() == scene) return true;
            m_harness->Frames(1);
        }
        return engine::Engine::ActiveScene().name() == scene;
    }

    /// The analytics kit on a temporary folder, from SetUp to TearDown.
    std::optional<test_support::KitTestHost> m_kit;
};

// Loading, the first level, a scripted win through the gameplay hub, home with the level's
// result and its coins counted up, then Play starts the next level.
TEST_F(HomeFlowTest, ALevelWonGoesHomeWithItsResultAndPlayStartsTheNextLevel) {
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Loading"));
    ASSERT_TRUE(RunUntilScene("Level", 15.0)) << "the first start goes straight into a level";
    m_harness->Step(3.0);
    ASSERT_TRUE(MainModel::levelResult) << "the run has started";
    EXPECT_EQ(MainModel::GetMapLevel(), 0);
    EXPECT_NE(engine::GameObject::Find("level-manager/level-forest-1"), nullptr);

    // The scripted win: 12 coins picked up, the exit reached, the level completed.
    game::GameController::UpdateCoin(12);
    game::GameController::Finish({10, 0, 0}, {12, 0, 0});
    game::GameController::CompleteLevel(game::CompleteAction::Home);
    ASSERT_TRUE(RunUntilScene("Home", 5.0)) << "a won level goes home";
    m_harness->Frames(1);
    home = engine::GameObject::Find("home")->GetComponent<game::MainScene>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(MainModel::totalCoin, 60) << "the level credited 12 x 5";
    EXPECT_TRUE(Active(std::string(MAIN) + "panel-complete"));
    EXPECT_EQ(TextOf(std::string(MAIN) + "board-level/text-level"), "Tutorial") << "the level just won";
    EXPECT_EQ(home->currentCoins(), 0) << "the counter starts from the total before the level";

    m_harness->Step(8.0);
    EXPECT_EQ(TextOf(std::string(MAIN) + "panel-complete/level-reward/text-level-value"), "60");
    EXPECT_EQ(home->currentCoins(), 60) << "the level's coins counted up";
    EXPECT_EQ(TextOf(std::string(MAIN) + "coin-counter/text-coin"), "60");
    ASSERT_TRUE(Active(std::string(MAIN) + "panel-complete/text-nothanks"));
    ASSERT_EQ(Press(std::string(MAIN) + "panel-complete/text-nothanks"), engine::PressResult::Clicked);
    ASSERT_EQ(Press(std::string(MAIN) + "button-play"), engine::PressResult::Clicked);
    ASSERT_TRUE(RunUntilScene("Level", 5.0));
    m_harness->Step(3.0);
    EXPECT_EQ(MainModel::GetMapLevel(), 1);
    EXPECT_NE(engine::GameObject::Find("level-manager/level-forest-2"), nullptr) << "the next level";
    for (const auto& entry : m_log.Entries()) EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

}  // namespace
