/*
 * Drives two on-screen debug aids with simulated time: a level panel opened by ten quick taps, and
 * a frame statistics label. Taps are direct Trigger calls, and stepping the harness supplies the
 * pauses between them and the hiding delay.
 */
#include <string>

#include "FrameFixture.h"
#include "engine/ui/Text.h"
#include "game/frame/FPSDisplay.h"
#include "game/frame/LevelInfoForTesting.h"

namespace {

class DebugOverlaysTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        auto& panelObject = engine::GameObject::Create("level-info");
        panel = &panelObject;
        text = panelObject.AddComponent<engine::Text>();
        // The panel starts hidden, so finding it active later means the taps opened it.
        panelObject.SetActive(false);
        info = engine::GameObject::Create("tap-target").AddComponent<game::LevelInfoForTesting>();
        info->m_levelInfo = panelObject;
        info->m_levelText = *text;
        game::MainModel::mapLevel = 7;
    }
    /// `count` taps, `gap` seconds apart (the first one now).
    void Taps(int count, double gap) {
        for (int i = 0; i < count; ++i) {
            // No wait before the first tap, so nine taps 0.9 s apart span eight gaps, or 7.2 s:
            // the limit applies to each gap, not the whole burst.
            if (i > 0) m_harness->Step(gap);
            info->Trigger();
        }
    }

    engine::GameObject* panel = nullptr;
    engine::Text* text = nullptr;
    game::LevelInfoForTesting* info = nullptr;
};

TEST_F(DebugOverlaysTest, TenQuickTapsShowTheLevelForThreeSeconds) {
    Taps(9, 0.9);
    EXPECT_FALSE(panel->activeSelf());
    Taps(1, 0.0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text(), "Level 7");
    // Hidden by hand so that a reopening by the eleventh tap would be noticed.
    panel->SetActive(false);
    info->Trigger();
    EXPECT_FALSE(panel->activeSelf()) << "the eleventh tap of a burst shows nothing";
    panel->SetActive(true);
    m_harness->Step(3.05);
    EXPECT_FALSE(panel->activeSelf()) << "hidden 3 s after it showed";
    EXPECT_EQ(info->counting(), 0) << "the burst ended after a second without taps";
}

TEST_F(DebugOverlaysTest, APauseOfASecondStartsANewCount) {
    Taps(9, 0.5);
    m_harness->Step(1.05);
    Taps(1, 0.0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(info->counting(), 1);
    // The late tap counted as 1, so nine more make ten.
    Taps(9, 0.95);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(DebugOverlaysTest, TheStatisticsSmoothTheFrameTime) {
    auto& object = engine::GameObject::Create("fps");
    auto* label = object.AddComponent<engine::Text>();
    auto* fps = object.AddComponent<game::FPSDisplay>();
    // The five extra bytes are dropped by the conversion to whole megabytes.
    fps->systemMemoryBytes = 300LL * 1048576 + 5;
    m_harness->Frames(1);
    // The average starts at 0 and moves a tenth of the way each frame: 1/60 * 0.1 is about 0.00167
    // s, shown as 600 FPS.
    EXPECT_FLOAT_EQ(fps->deltaTime, (1.0f / 60.0f) * 0.1f);
    EXPECT_EQ(fps->statsText, "Frame Time: 0.0 ms\nGC Memory: 0 MB\nSystem Memory: 300 MB\nFPS: 600.0");
    EXPECT_EQ(label->text(), fps->statsText);
    m_harness->Frames(300);
    // After some 300 frames the distance from the true frame time has shrunk by 0.9 per frame to
    // almost nothing.
    EXPECT_NEAR(1.0f / fps->deltaTime, 60.0f, 0.1f);
}

}  // namespace
