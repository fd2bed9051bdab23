#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Slot.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Image.h"
#include "game/frame/MainModel.h"
#include "game/home/CircleLoading.h"
#include "game/home/PopupUnlockNewMode.h"
#include "game/home/PopupUnlockNewSkin.h"
#include "game/home/PopupUnlockSkin.h"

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

namespace {

class HomeSkinNewsTest : public game_tests::HomeFixture {
protected:
    static constexpr const char* NEW_SKIN = "canvas/popups/popup-unlock-new-skin";
    static constexpr const char* RESCUED = "canvas/popups/popup-unlock-skin";

    /// Home after the level `finished` (the shipped store: skin 2 on sale after level 2, the
    /// rescued skin 9 after level 13).
    void OpenHomeAfter(int finished) {
        MainModel::SaveMapLevel(finished);
        MainModel::unlockSkins = {1};
        OpenHomeAndWait();
    }
    void Open(PopupType type) {
        MainController::OpenPopup(type);
        m_harness->Frames(1);
    }
    static std::string BodyOf(const std::string& popup) {
        auto* figure = Object(popup + "/panel/figure")->GetComponent<engine::SkeletonGraphic>();
        const engine::Slot* body = figure->skeleton()->FindSlot("body");
        return body && body->attachment() ? body->attachment()->name : "<none>";
    }
    static engine::AnimationState& StateOf(const std::string& popup) {
        return *Object(popup + "/panel/figure")->GetComponent<engine::SkeletonGraphic>()->state();
    }
    bool Shown(const char* button) const { return Active(std::string(RESCUED) + "/panel/" + button); }
    std::vector<bool> Buttons() const {
        return {Shown("button-get-free"), Shown("button-no-thanks"), Shown("button-select"), Shown("button-back")};
    }
};

// The news dresses the figure in the skin on sale two frames after it shows; with no skin on
// sale for this level the figure keeps the template's skin.
TEST_F(HomeSkinNewsTest, TheNewSkinNewsDressesTheFigureInTheSkinOnSale) {
    OpenHomeAfter(2);
    Open(PopupType::UnlockNewSkin);
    EXPECT_EQ(Object(NEW_SKIN)->GetComponent<game::PopupUnlockNewSkin>()->m_config, 2);
    const std::string templateBody = BodyOf(NEW_SKIN);
    EXPECT_EQ(templateBody, "body_1") << "not dressed before the second frame";
    m_harness->Frames(2);
    EXPECT_NE(BodyOf(NEW_SKIN), templateBody);
    EXPECT_EQ(BodyOf(NEW_SKIN), "body_2");
}

TEST_F(HomeSkinNewsTest, WithNoSkinOnSaleTheFigureKeepsItsTemplateSkin) {
    OpenHomeAfter(3);
    Open(PopupType::UnlockNewSkin);
    const std::string templateBody = BodyOf(NEW_SKIN);
    m_harness->Frames(3);
    EXPECT_EQ(Object(NEW_SKIN)->GetComponent<game::PopupUnlockNewSkin>()->m_config, -1);
    EXPECT_EQ(BodyOf(NEW_SKIN), templateBody);
}

// The store button closes the news and asks for the weapon popup on its coin-skin tab; a popup
// queued behind the news opens first, the weapon popup after it.
TEST_F(HomeSkinNewsTest, TheStoreButtonOpensTheWeaponPopupAfterTheQueuedOne) {
    OpenHomeAfter(2);
    std::vector<PopupType> opened;
    MainController::openPopupEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                               std::function<void(PopupType, const std::any&)>(
                                                   [&](PopupType type, const std::any&) { opened.push_back(type); }));
    Open(PopupType::UnlockNewSkin);
    MainController::OpenPopup(PopupType::Treasure);
    ASSERT_EQ(Press(std::string(NEW_SKIN) + "/panel/button-store"), engine::PressResult::Clicked);
    EXPECT_TRUE(MainModel::hasNewSkinToUnlock);
    m_harness->Step(0.4);
    EXPECT_FALSE(Active(NEW_SKIN));
    EXPECT_TRUE(Active("canvas/popups/popup-treasure"));
    EXPECT_FALSE(Active("canvas/popups/popup-weapon"));
    MainController::ClosePopup(PopupType::Treasure);
    m_harness->Step(0.4);
    EXPECT_TRUE(Active("canvas/popups/popup-weapon"));
    EXPECT_EQ(opened, (std::vector<PopupType>{PopupType::UnlockNewSkin, PopupType::Treasure, PopupType::Weapon}));
}

// With nobody rescued in this level the popup keeps the template's buttons and the free button
// asks for no video.
TEST_F(HomeSkinNewsTest, WithNobodyRescuedTheFreeButtonDoesNothing) {
    ReadyAds();
    OpenHomeAfter(3);
    Open(PopupType::UnlockSkin);
    m_harness->Step(3.5);
    EXPECT_EQ(Object(RESCUED)->GetComponent<game::PopupUnlockSkin>()->m_skinId, -1);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
    ASSERT_EQ(Press(std::string(RESCUED) + "/panel/button-get-free"), engine::PressResult::Clicked);
    EXPECT_TRUE(mediation->shows.empty());
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
}

// The rescued skin: no thanks shows after 3 s; a watched video makes the skin owned, the figure
// cheers in a loop, and only select and back remain; select wears it and closes the popup. A
// video closed early grants nothing.
TEST_F(HomeSkinNewsTest, AWatchedVideoGivesTheRescuedSkinAndSelectWearsIt) {
    ReadyAds();
    OpenHomeAfter(13);
    Open(PopupType::UnlockSkin);
    EXPECT_EQ(BodyOf(RESCUED), "body_9");
    m_harness->Step(2.9);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
    m_harness->Step(0.2);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false}));

    ASSERT_EQ(Press(std::string(RESCUED) + "/panel/button-get-free"), engine::PressResult::Clicked);
    mediation->Displayed(UNIT);
    mediation->Hidden(UNIT);
    m_harness->Frames(game::AdsManager::RESUME_WAIT_FRAMES + 2);
    mediation->LoadSucceeds(UNIT);
    EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{1}) << "closed early: nothing granted";
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false}));

    ASSERT_EQ(Press(std::string(RESCUED) + "/panel/button-get-free"), engine::PressResult::Clicked);
    WatchVideo();
    EXPECT_NE(std::find(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), 9), MainModel::unlockSkins.end());
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, true}));
    engine::TrackEntry* track = StateOf(RESCUED).GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animationName(), "win1");
    EXPECT_TRUE(track->loop);
    EXPECT_EQ(SentWith("WATCH_AD_"), std::vector<std::string>{"WATCH_AD_UNLOCK_SKIN"});

    ASSERT_EQ(Press(std::string(RESCUED) + "/panel/button-select"), engine::PressResult::Clicked);
    EXPECT_EQ(MainModel::currentSkin(), 9);
    m_harness->Step(0.4);
    EXPECT_FALSE(Active(RESCUED));
}

}  // namespace
