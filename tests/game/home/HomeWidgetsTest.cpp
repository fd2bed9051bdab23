#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/frame/FrameFixture.h"
#include "game/home/BallUi.h"
#include "game/home/LevelUI.h"

using game::BallUi;

namespace {

class HomeWidgetsTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::UiModule::Install();
    }

    /// A home character with its life-keeper; `fixed` is set before its first frame.
    BallUi& MakeCharacter(const std::string& fixed = "") {
        auto& object = engine::GameObject::Create("character");
        object.SetActive(false);
        spine = object.AddComponent<engine::SkeletonGraphic>();
        spine->m_skeletonDataName = "home-character";
        auto* ball = object.AddComponent<BallUi>();
        ball->m_spine = spine;
        object.SetActive(true);
        if (!fixed.empty()) ball->SetAnimation(fixed);
        return *ball;
    }
    std::string Playing() const {
        engine::TrackEntry* entry = spine->state()->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    engine::SkeletonGraphic* spine = nullptr;
};

// Idle for 5 s, then one full cycle of an extra animation, then idle again for 5 s.
TEST_F(HomeWidgetsTest, TheCharacterIdlesThenPlaysOneCycleOfAnExtraAnimation) {
    BallUi& ball = MakeCharacter();
    m_harness->Frames(1);
    EXPECT_EQ(Playing(), "idle");
    m_harness->Step(4.9);
    EXPECT_EQ(Playing(), "idle");
    m_harness->Step(0.2);
    const std::string extra = Playing();
    ASSERT_NE(std::find(ball.m_animsHome.begin(), ball.m_animsHome.end(), extra), ball.m_animsHome.end()) << extra;
    EXPECT_TRUE(spine->state()->GetCurrent(0)->loop);
    // Its cycle ends within its own length; the next frame shows idle again.
    const float length = spine->state()->GetCurrent(0)->duration();
    m_harness->Step(length + 0.05);
    EXPECT_EQ(Playing(), "idle");
    m_harness->Step(4.8);
    EXPECT_EQ(Playing(), "idle") << "the next extra waits its 5 s";
    m_harness->Step(0.3);
    EXPECT_NE(Playing(), "idle");
}

// An animation fixed before the first frame keeps the idle cycle from ever starting.
TEST_F(HomeWidgetsTest, AnAnimationFixedBeforeTheFirstFrameStaysForGood) {
    MakeCharacter("dance");
    m_harness->Frames(1);
    EXPECT_EQ(Playing(), "dance");
    m_harness->Step(12.0);
    EXPECT_EQ(Playing(), "dance");
}

// The level row is laid out for one frame when shown and then frozen 40 below its anchor; a
// refresh lays it out at once and freezes it again.
TEST_F(HomeWidgetsTest, TheLevelRowIsLaidOutOnceAndFrozen) {
    auto& canvas = engine::GameObject::Create("strip");
    canvas.AddComponent<engine::RectTransform>();
    auto& row = engine::GameObject::Create("nodes", &canvas.transform());
    auto* rect = row.AddComponent<engine::RectTransform>();
    auto* fitter = row.AddComponent<engine::ContentSizeFitter>();
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    rect->SetAnchoredPosition({120, 15});
    canvas.SetActive(false);
    auto* levels = canvas.AddComponent<game::LevelUI>();
    levels->m_sizeFitter = fitter;
    levels->m_horizontal = layout;
    levels->m_nodes = rect;
    canvas.SetActive(true);
    EXPECT_TRUE(fitter->enabled());
    EXPECT_TRUE(layout->enabled());
    m_harness->Frames(2);
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FALSE(layout->enabled());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 120.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, game::LevelUI::NODES_Y);

    rect->SetAnchoredPosition({80, 0});
    levels->UpdateUI();
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FALSE(layout->enabled());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 80.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, game::LevelUI::NODES_Y);
}

}  // namespace
