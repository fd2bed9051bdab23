#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/ui/Image.h"
#include "game/frame/MainModel.h"
#include "game/home/CircleLoading.h"
#include "game/home/PopupUnlockNewMode.h"

using game::MainController;
using game::MainModel;
using game::PopupType;

namespace {

class HomeUnlockTest : public game_tests::HomeFixture {
protected:
    static constexpr const char* POPUP = "canvas/popups/popup-unlock-new-mode";
    void SetUp() override {
        HomeFixture::SetUp();
        MainController::onTutorialNewModeEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(bool)>([this](bool active) { tutorials.push_back(active); }));
    }
    void OpenNewModePopup() {
        MainModel::SaveMapLevel(20);
        OpenHomeAndWait();
        MainController::OpenPopup(PopupType::UnlockNewMode);
        m_harness->Frames(1);
    }
    bool FireShown() const { return Active(std::string(POPUP) + "/panel/fx-fire"); }
    std::vector<bool> tutorials;
};

// Left alone, the news shows its fire from 0.75 s and closes itself at 3.5 s, asking once for
// the tutorial hand, which dims the screen and lifts the challenge icon above the dimming.
TEST_F(HomeUnlockTest, TheNewModeNewsClosesItselfAndPointsAtTheMode) {
    OpenNewModePopup();
    EXPECT_TRUE(Active(POPUP));
    EXPECT_FALSE(FireShown());
    m_harness->Step(0.8);
    EXPECT_TRUE(FireShown());
    m_harness->Step(2.0);
    EXPECT_TRUE(tutorials.empty());
    m_harness->Step(0.8);
    EXPECT_EQ(tutorials, std::vector<bool>{true});
    m_harness->Step(0.3);
    EXPECT_FALSE(Active(POPUP));
    engine::Transform* icon = home->m_iconChallenge.Get();
    EXPECT_EQ(icon->parent(), &home->m_bgTutorial->transform()) << "the icon is drawn above the dimming";
    EXPECT_TRUE(home->m_handTutorial->activeInHierarchy());
    EXPECT_FLOAT_EQ(home->m_bgTutorial->color().a, 0.5f);
    EXPECT_TRUE(home->m_bgTutorial->raycastTarget());

    const engine::Vector3 onScreen = icon->position();
    home->CloseTutorialOnclick();
    EXPECT_EQ(icon->parent()->gameObject().name, "button-challenge");
    EXPECT_FLOAT_EQ(icon->position().x, onScreen.x) << "back at its place on screen";
    EXPECT_FLOAT_EQ(icon->position().y, onScreen.y);
    EXPECT_FLOAT_EQ(home->m_bgTutorial->color().a, 0.0f);
    EXPECT_FALSE(home->m_bgTutorial->raycastTarget());
    EXPECT_FALSE(home->m_handTutorial->activeSelf());
}

// Closing the news early stops its timer: the tutorial is asked for once only.
TEST_F(HomeUnlockTest, ClosingTheNewsEarlyAsksForTheTutorialOnce) {
    OpenNewModePopup();
    m_harness->Step(1.0);
    ASSERT_EQ(Press(std::string(POPUP) + "/panel/button-close"), engine::PressResult::Clicked);
    EXPECT_EQ(tutorials, std::vector<bool>{true});
    EXPECT_FALSE(FireShown());
    m_harness->Step(3.0);
    EXPECT_EQ(tutorials, std::vector<bool>{true});
    EXPECT_FALSE(FireShown());
}

// The loading cover hides 5 s after the last request; a second request restarts the wait.
TEST_F(HomeUnlockTest, TheLoadingCoverHidesFiveSecondsAfterTheLastRequest) {
    OpenHomeAndWait();
    ASSERT_TRUE(Object("canvas/circle-loading"));
    engine::GameObject* fader = Object("canvas/circle-loading")->GetComponent<game::CircleLoading>()->m_fader.Get();
    ASSERT_NE(fader, nullptr);
    EXPECT_FALSE(fader->activeSelf());
    MainController::ActiveLoading(true);
    EXPECT_TRUE(fader->activeSelf());
    m_harness->Step(3.0);
    MainController::ActiveLoading(true);
    m_harness->Step(4.0);
    EXPECT_TRUE(fader->activeSelf()) << "7 s after the first request, 4 s after the second";
    m_harness->Step(1.1);
    EXPECT_FALSE(fader->activeSelf());
    MainController::ActiveLoading(true);
    MainController::ActiveLoading(false);
    EXPECT_FALSE(fader->activeSelf());
}

}  // namespace
