#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Transform.h"
#include "game/home/PopupCheat.h"

using game::MainController;
using game::PopupType;

namespace {

class PopupManagerTest : public game_tests::HomeFixture {
protected:
    explicit PopupManagerTest(bool developerTools = false) : m_developerTools(developerTools) {}
    void SetUp() override {
        HomeFixture::SetUp();
        m_built = game::PopupCheat::s_available;
        game::PopupCheat::s_available = m_developerTools;
        OpenHomeAndWait();
    }
    void TearDown() override {
        game::PopupCheat::s_available = m_built;
        HomeFixture::TearDown();
    }
    std::string OpenNames() const {
        std::string names;
        for (engine::GameObject* popup : popups->openPopups()) names += (names.empty() ? "" : ",") + popup->name;
        return names;
    }
    engine::Vector3 PanelScale(PopupType type) const {
        engine::GameObject* popup = popups->PopupOf(type);
        engine::Transform* panel = popup ? popup->transform().Find("panel") : nullptr;
        return panel ? panel->localScale() : engine::Vector3{-1, -1, -1};
    }
    void Close(PopupType type) {
        MainController::ClosePopup(type);
        m_harness->Step(0.3);
    }
    void Tap(char side) {
        const char* name = side == 'L' ? "left" : side == 'C' ? "center" : "right";
        Press(std::string("canvas/cheat-taps/cheat-") + name);
    }

    bool m_developerTools;
    bool m_built = false;
};

/// The same home screen in a build with developer tools.
class DeveloperPopupManagerTest : public PopupManagerTest {
protected:
    DeveloperPopupManagerTest() : PopupManagerTest(true) {}
};

// Three requests with nothing open: the first shows at once, the others wait their turn; each
// close brings the next, and the last close gives the main panel back.
TEST_F(PopupManagerTest, RequestsQueueInOrderAndTheLastCloseShowsTheMainPanel) {
    int shows = 0;
    MainController::showMainUIEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                std::function<void()>([&shows] { ++shows; }));
    MainController::OpenPopup(PopupType::Weapon);
    MainController::OpenPopup(PopupType::Chest);
    MainController::OpenPopup(PopupType::Team);
    m_harness->Step(0.3);
    EXPECT_EQ(OpenNames(), "popup-weapon");
    EXPECT_FALSE(Active(MAIN)) << "every request hides the main panel";
    ASSERT_EQ(popups->queue().size(), 2u);
    EXPECT_FALSE(Active(std::string(POPUPS) + "popup-chest"));

    ASSERT_EQ(Press(std::string(POPUPS) + "popup-weapon/panel/button-close"), engine::PressResult::Clicked);
    m_harness->Step(0.3);
    EXPECT_FALSE(Active(std::string(POPUPS) + "popup-weapon"));
    EXPECT_EQ(OpenNames(), "popup-chest");
    Close(PopupType::Chest);
    EXPECT_EQ(OpenNames(), "popup-team");
    EXPECT_EQ(shows, 0);
    Close(PopupType::Team);
    EXPECT_EQ(OpenNames(), "");
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(Active(MAIN));
    EXPECT_EQ(SentWith("IMPRESSION_POPUP_"),
              (std::vector<std::string>{"IMPRESSION_POPUP_WEAPON", "IMPRESSION_POPUP_CHEST", "IMPRESSION_POPUP_TEAM"}));
}

// WatchAds opens over an open popup at once and closing it carries nothing on; the popup
// beneath then opens the queued request.
TEST_F(PopupManagerTest, WatchAdsOpensOnTopAndItsCloseLeavesTheQueueToThePopupBeneath) {
    MainController::OpenPopup(PopupType::Weapon);
    MainController::OpenPopup(PopupType::Pet);
    MainController::OpenPopup(PopupType::WatchAds);
    m_harness->Step(0.3);
    EXPECT_EQ(OpenNames(), "popup-weapon,popup-watch-ads");
    Close(PopupType::WatchAds);
    EXPECT_EQ(OpenNames(), "popup-weapon");
    EXPECT_EQ(popups->queue().size(), 1u);
    Close(PopupType::Weapon);
    EXPECT_EQ(OpenNames(), "popup-pet");
}

// Open scales and times, and the two popups that close at once.
TEST_F(PopupManagerTest, PanelsOpenToTheirScaleAndTimeAndSomeCloseAtOnce) {
    struct Case {
        PopupType type;
        const char* popup;
        float scale;
        bool atOnce;
        bool closesAtOnce;
    };
    const Case cases[] = {
        {PopupType::Store, "popup-store", 0.8f, false, false},
        {PopupType::DailyReward, "popup-daily-reward", 0.8f, true, false},
        {PopupType::WorldMap, "popup-world-map", 1.0f, true, true},
        {PopupType::ResultChallenge, "popup-result-challenge", 1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        MainController::OpenPopup(c.type);
        m_harness->Frames(2);
        const float early = PanelScale(c.type).x;
        if (c.atOnce) {
            EXPECT_NEAR(early, c.scale, 1e-4f);
        } else {
            EXPECT_LT(early, c.scale * 0.9f) << "still growing";
        }
        m_harness->Step(0.3);
        EXPECT_NEAR(PanelScale(c.type).x, c.scale, 1e-4f);
        MainController::ClosePopup(c.type);
        EXPECT_EQ(Active(std::string(POPUPS) + c.popup), !c.closesAtOnce);
        m_harness->Step(0.3);
        EXPECT_FALSE(Active(std::string(POPUPS) + c.popup));
        EXPECT_NEAR(PanelScale(c.type).x, c.closesAtOnce ? c.scale : 0.0f, 1e-4f);
    }
}

// Closing while the panel still grows kills the growth and shrinks from where it stands.
TEST_F(PopupManagerTest, ClosingDuringTheOpeningShrinksFromTheCurrentScale) {
    MainController::OpenPopup(PopupType::Store);
    m_harness->Step(0.1);
    const float mid = PanelScale(PopupType::Store).x;
    ASSERT_GT(mid, 0.0f);
    MainController::ClosePopup(PopupType::Store);
    m_harness->Step(0.3);
    EXPECT_FALSE(Active(std::string(POPUPS) + "popup-store"));
    EXPECT_NEAR(PanelScale(PopupType::Store).x, 0.0f, 1e-4f);
}

// The lucky spin with nothing open plays its own clip and stays off the open list, so a later
// request opens at once over it.
TEST_F(PopupManagerTest, TheLuckySpinOpensByItsClipOutsideTheOpenList) {
    MainController::OpenPopup(PopupType::LuckySpin);
    m_harness->Frames(1);
    EXPECT_TRUE(Active(std::string(POPUPS) + "popup-lucky-spin"));
    EXPECT_EQ(OpenNames(), "");
    auto* clip = Object(std::string(POPUPS) + "popup-lucky-spin")->GetComponent<engine::LegacyAnimation>();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsPlaying(game::PopupManager::LUCKY_SPIN_CLIP));
    MainController::OpenPopup(PopupType::Chest);
    m_harness->Frames(1);
    EXPECT_EQ(OpenNames(), "popup-chest");
    EXPECT_EQ(SentWith("IMPRESSION_POPUP_"),
              (std::vector<std::string>{"IMPRESSION_POPUP_LUCKYSPIN", "IMPRESSION_POPUP_CHEST"}));
    Close(PopupType::Chest);
    MainController::ClosePopup(PopupType::LuckySpin);
    EXPECT_FALSE(Active(std::string(POPUPS) + "popup-lucky-spin")) << "closes in the same frame";
}

// A type without a popup object counts as closed at once: the queue goes on and the main panel
// comes back instead of staying hidden for good.
TEST_F(PopupManagerTest, ATypeWithoutAPopupObjectCountsAsClosed) {
    popups->m_leaderBoard = nullptr;
    int shows = 0;
    MainController::showMainUIEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                std::function<void()>([&shows] { ++shows; }));
    MainController::OpenPopup(PopupType::LeaderBoard);
    m_harness->Frames(1);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(Active(MAIN));
    EXPECT_TRUE(m_log.Contains(engine::LogType::Warning, "no popup object for LeaderBoard"));

    MainController::OpenPopup(PopupType::Weapon);
    MainController::OpenPopup(PopupType::LeaderBoard);
    MainController::OpenPopup(PopupType::Chest);
    Close(PopupType::Weapon);
    EXPECT_EQ(OpenNames(), "popup-chest") << "the missing one is skipped";
    Close(PopupType::Chest);
    EXPECT_EQ(shows, 2);
}

// The hidden taps: left, centre, right, each within a second of the last accepted one.
TEST_F(DeveloperPopupManagerTest, TheHiddenTapsOpenTheDeveloperPanelOnlyInOrderAndInTime) {
    struct Step {
        char side;
        float waitBefore;
    };
    struct Case {
        const char* what;
        std::vector<Step> taps;
        bool opens;
    };
    const Case cases[] = {
        {"in order, in time", {{'L', 0}, {'C', 0.5f}, {'R', 0.5f}}, true},
        {"centre too late", {{'L', 0}, {'C', 1.2f}, {'R', 0.1f}}, false},
        {"a second left is ignored", {{'L', 0}, {'L', 0.3f}, {'C', 0.3f}, {'R', 0.3f}}, true},
        {"wrong order", {{'C', 0}, {'L', 0.2f}, {'R', 0.2f}}, false},
    };
    engine::GameObject* cheat = popups->m_cheat.Get();
    ASSERT_NE(cheat, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cheat->SetActive(false);
        m_harness->Step(1.5);
        for (const Step& tap : c.taps) {
            m_harness->Step(tap.waitBefore);
            Tap(tap.side);
        }
        EXPECT_EQ(cheat->activeSelf(), c.opens);
        EXPECT_EQ(OpenNames(), "") << "the panel is no popup of the manager";
    }
}

// Without developer tools the panel is not there at all, and the taps open nothing.
TEST_F(PopupManagerTest, WithoutDeveloperToolsTheHiddenPanelDoesNotExist) {
    m_harness->Frames(1);
    EXPECT_EQ(popups->m_cheat.Get(), nullptr);
    Tap('L');
    Tap('C');
    Tap('R');
    m_harness->Frames(1);
    EXPECT_EQ(popups->cheatCounter(), -1);
    EXPECT_TRUE(Active(MAIN));
}

}  // namespace
