#include <string>
#include <vector>

#include "ChallengeLevelFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CameraMovement.h"
#include "game/core/CameraMovementNormal.h"
#include "game/modes/play/ProgressBar.h"
#include "game/modes/play/WaveChallenge.h"

using namespace game;

namespace {

class ChallengeLevelTest : public ChallengeLevelFixture {
protected:
    void SetUp() override {
        ChallengeLevelFixture::SetUp();
        GameController::triggerEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(const std::string&, bool)>([this](const std::string& key, bool on) {
                if (on) keys.push_back(key);
            }));
        ChallengeController::onNewWaveEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                        std::function<void(bool)>([this](bool on) {
                                                            if (on) ++banners;
                                                        }));
    }
    void TearDown() override {
        GameController::triggerEvent.Clear();
        ChallengeController::onNewWaveEvent.Clear();
        ChallengeLevelFixture::TearDown();
    }

    std::string Counter() const {
        engine::Text* text = At<engine::Text>(Hud() + "point/text_process");
        return text ? text->text() : "";
    }
    std::vector<std::string> Markers() const {
        std::vector<std::string> sprites;
        if (ProgressBar* bar = At<ProgressBar>(Hud() + "progress-bar")) {
            for (const auto& marker : bar->markers()) sprites.push_back(marker->sprite());
        }
        return sprites;
    }
    bool Active(const std::string& path) const {
        engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    /// Runs frames until `done` holds (at most 10 s); false when it never does.
    bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) return true;
            harness.Frames(1);
        }
        return done();
    }
    /// Kills the last member of wave `wave` (the others first), leaving the portal time to run.
    void FinishWave(int wave) {
        ClearWave(wave);
        harness.Step(2.5);
    }

    std::vector<std::string> keys;
    int banners = 0;
};

// The first challenge level from its opening to its way home, through the real portals, the
// gacha statue and the boss wave: the counter, the markers and the banner follow the waves, a
// cleared wave slows the game and shows its way out, and the won level is recorded.
TEST_F(ChallengeLevelTest, ALevelIsPlayedThroughItsWavesToTheWayHome) {
    ASSERT_TRUE(OpenLevel());
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<CameraMovement>().empty()) << "the level's follow camera is gone";
    auto* camera = engine::GameObject::FindObjectOfType<CameraMovementNormal>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(MainModel::maxWaveChallenge, 3);
    EXPECT_EQ(MainModel::waveChallenge, 1);
    EXPECT_EQ(Counter(), "0/3");
    EXPECT_EQ(Markers(), (std::vector<std::string>{"wave-marker", "wave-marker", "wave-marker-boss"}));
    EXPECT_FALSE(Active(Level() + "arena/port-out-1")) << "the way out shows once the wave is cleared";

    // Wave 1: its second walker comes once the first is gone; the last death slows the game.
    KillActiveMembersOf(1);
    ASSERT_TRUE(RunUntil([&] { return Active(Level() + "wave-1/walker-2"); }));
    KillActiveMembersOf(1);
    harness.Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, ChallengeScene::SLOW_MOTION_SCALE);
    harness.Step(2.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(camera->state(), CameraMovementNormal::State::Wave) << "the camera shows the way out";
    ASSERT_TRUE(RunUntil([&] { return Active(Level() + "arena/port-out-1"); }));
    EXPECT_EQ(banners, 0);

    Enter("arena/port-out-1");
    harness.Step(3.0);
    EXPECT_EQ(MainModel::waveChallenge, 2);
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_EQ(banners, 1) << "a new wave is announced";
    EXPECT_EQ(Markers()[0], "wave-marker-cleared");
    EXPECT_GT(player()->transform().position().x, 15.0f) << "the player is in the second arena";

    // The gacha statue opens the gacha; its first reel's booster is taken for free.
    Enter("gacha");
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(Find(Level() + "gacha"), nullptr) << "the statue is gone";
    harness.Step(1.5);
    ASSERT_EQ(engine::EventSystem::Press(Hud() + "panel-gacha/content-gacha/reel-1/button-claim"),
              engine::PressResult::Clicked);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    FinishWave(2);
    Enter("arena/port-out-2");
    harness.Step(3.0);
    EXPECT_EQ(Counter(), "2/3");
    EXPECT_EQ(banners, 1) << "the last wave comes without a banner";

    // The boss wave: the player walking in wakes its boss, which can be hurt once its intro has
    // ended; the wave's end opens the way home, and the gate wins the level.
    Enter("boss-trigger");
    harness.Step(4.0);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "boss"), keys.end());
    FinishWave(3);
    EXPECT_EQ(MainModel::waveChallenge, 3) << "the boss bar stands in for the counter";
    EXPECT_NE(std::find(keys.begin(), keys.end(), "challenge-1-home"), keys.end());
    harness.Step(2.0);
    Enter("arena/exit");
    for (int frame = 0; frame < 900 && !MainModel::levelResult->isComplete; ++frame) harness.Frames(1);
    EXPECT_TRUE(MainModel::levelResult->isComplete);
    EXPECT_EQ(MainModel::GetStatsChallengeLevel(0), std::make_pair(true, 0)) << "Easy is recorded as won";
}

}  // namespace
