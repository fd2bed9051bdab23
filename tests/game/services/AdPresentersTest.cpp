/*
 * Checks the watch-ad popup and two ad-break panels by their visible results: coins, close
 * requests, notices, analytics events and active objects. For the coin video, the fixture starts a
 * real ad client over a simulated mediation service, then the popup asks that client for a video
 * and the test lets time run until it has ended. The panels need no ad client, as they are driven
 * straight through SystemController's waiting-ads calls. Coins live in the static
 * MainModel::totalCoin, so the tests that check them set a starting value first.
 */
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/ui/Text.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/SystemController.h"
#include "game/services/AdsManager.h"
#include "game/services/PanelIntersAdBreak.h"
#include "game/services/PanelIntersTakeABreak.h"
#include "game/services/PopupWatchAds.h"
#include "sdk/ads/DesktopMediationSdk.h"
#include "sdk/ads/RewardedVideoOverlay.h"

namespace {

using game::MainController;
using game::MainModel;
using game::PopupType;
using sdk::StandInSettings;
using services_test::ServicesTest;

/// The watch-ad popup and the ad-break panels on the real ad client, over the desktop stand-in
/// of the mediation service in each of its video modes.
class AdPresentersTest : public ServicesTest {
protected:
    // Default member initialisers run before this body, so m_listener already refers to a created
    // object when the callback is registered with it.
    AdPresentersTest() {
        MainController::closePopupEvent.AddCallback(m_listener, [this](PopupType type) { closed.push_back(type); });
    }
    // The overlay is a shared object that outlives the fixture, so a video still open at the end
    // of one test would otherwise reach into the next.
    ~AdPresentersTest() override { sdk::RewardedVideoOverlay::Shared().Close(); }

    /// An ad client started over the desktop stand-in, whose first video has loaded.
    void StartAds(StandInSettings::VideoMode mode) {
        // Starts from the current settings, so fields not named here keep their values.
        StandInSettings settings = StandInSettings::Current();
        settings.video = mode;
        settings.videoSeconds = 1.0;
        settings.loadSeconds = 0.2;
        StandInSettings::Use(settings);
        desktop = std::make_shared<sdk::DesktopMediationSdk>();
        sdk::MediationSdk::Set(desktop);
        ads = engine::GameObject::Create("ads").AddComponent<game::AdsManager>();
        ads->m_rewardedId = "rewarded-unit";
        game::SystemController::InitAds();
        // No user id arrives in these tests, so the client first waits out its timeout. The extra
        // second leaves room for initialisation and the 0.2 s load.
        harness.Step(game::AdsManager::USER_ID_WAIT_TIMEOUT + 1.0);
        ASSERT_TRUE(ads->ready());
    }

    game::PopupWatchAds& Popup() {
        return *engine::GameObject::Create("popup-watch-ads").AddComponent<game::PopupWatchAds>();
    }

    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& name : KitNames()) n += name == event;
        return n;
    }

    std::shared_ptr<sdk::DesktopMediationSdk> desktop;
    game::AdsManager* ads = nullptr;
    std::vector<PopupType> closed;

private:
    engine::GameObject* m_listener = &engine::GameObject::Create("listener");
};

TEST_F(AdPresentersTest, TheCoinVideoPaysAndClosesOnlyWhenWatched) {
    using Mode = StandInSettings::VideoMode;
    // "paid" stands for the coins, the event and the closing of the popup together; "notice" says
    // whether the player is told that no video is available.
    struct Case {
        const char* what;
        Mode mode;
        bool paid;
        bool notice;
    };
    // An unrewarded video gives neither coins nor a notice, because a video was in fact shown. The
    // two modes without a showing give the notice instead.
    const Case cases[] = {
        {"granted", Mode::Available, true, false},
        {"ended without the reward", Mode::NoReward, false, false},
        {"no video to show", Mode::Unavailable, false, true},
        {"the video fails to display", Mode::Fails, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAds(c.mode);
        // Each case starts again from 100 coins, so a paid video ends at 100 + 500 = 600 and the
        // others stay at 100.
        MainModel::totalCoin = 100;
        closed.clear();
        notices.clear();
        // Recorded events pile up over the loop, so the case is judged by the difference from this
        // count.
        const int watched = Count("WATCH_AD_SHOP_COIN");
        game::PopupWatchAds& popup = Popup();
        popup.OnOpenPopup(engine::MessageArg());
        popup.WatchAdsOnclick();
        // Three seconds outlast the one-second video and leave time for the result to come back to
        // the popup.
        harness.Step(3.0);
        EXPECT_EQ(MainModel::totalCoin, c.paid ? 600 : 100);
        EXPECT_EQ(Count("WATCH_AD_SHOP_COIN") - watched, c.paid ? 1 : 0);
        EXPECT_EQ(closed, c.paid ? std::vector<PopupType>{PopupType::WatchAds} : std::vector<PopupType>{})
            << "the popup stays open unless the video paid";
        EXPECT_EQ(!notices.empty(), c.notice);
        engine::Destroy(&popup.gameObject());
        engine::Destroy(&ads->gameObject());
        harness.Frames(1);
        // The client registers itself in a static slot. Emptying it after the old client is
        // destroyed lets the next pass start with its own.
        game::AdsManager::api.Reset();
    }
}

TEST_F(AdPresentersTest, OnlyTheAutoFireLocationAsksForTheReplayPlacement) {
    game::PopupWatchAds& popup = Popup();
    struct Case {
        engine::MessageArg data;
        const char* placement;
    };
    // The match is exact: different case, a trailing space, a number or no data all fall back to
    // the shop placement. The empty message directly follows "auto-fire" on the same popup, so a
    // location kept from the previous opening would be noticed.
    const Case cases[] = {
        {engine::MessageArg(std::string("auto-fire")), "COIN_REPLAY_AUTO_FIRE"},
        {engine::MessageArg(), "SHOP_COIN"},
        {engine::MessageArg(std::string("Auto-Fire")), "SHOP_COIN"},
        {engine::MessageArg(std::string("auto-fire ")), "SHOP_COIN"},
        {engine::MessageArg(3), "SHOP_COIN"},
    };
    for (const Case& c : cases) {
        popup.OnOpenPopup(c.data);
        EXPECT_EQ(popup.Placement(), c.placement);
    }
    // Opened by the popup manager's message, the data reaches it the same way.
    popup.gameObject().SendMessage("OnOpenPopup", engine::MessageArg(std::string("auto-fire")));
    EXPECT_EQ(popup.m_location, "auto-fire");
    // Covers the whole test: neither the numeric argument nor the call by method name may log an
    // error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(AdPresentersTest, TheCloseButtonClosesThePopupWithoutAVideo) {
    game::PopupWatchAds& popup = Popup();
    // No ad client is started here. Closing must ask for exactly one popup to close and must not
    // record a video impression.
    popup.CloseOnclick();
    EXPECT_EQ(closed, std::vector<PopupType>{PopupType::WatchAds});
    EXPECT_EQ(Count("IMPRESSION_WATCH_AD_SHOP_COIN"), 0);
}

TEST_F(AdPresentersTest, TheAdBreakPanelGrantsItsTenCoinsOnlyWhenAKeyedBreakCloses) {
    engine::GameObject& root = engine::GameObject::Create("panel-ad-break");
    auto* panel = root.AddComponent<game::PanelIntersAdBreak>();
    // The component sits on the root and switches this child on and off, so the root stays active
    // while the panel is hidden.
    engine::GameObject& shown = engine::GameObject::Create("panel", &root.transform());
    engine::GameObject& mask = engine::GameObject::Create("mask", &root.transform());
    auto* value = engine::GameObject::Create("value", &shown.transform()).AddComponent<engine::Text>();
    panel->m_panel = shown;
    panel->m_mask = mask;
    panel->m_valueText = *value;
    shown.SetActive(false);
    mask.SetActive(false);
    MainModel::totalCoin = 0;

    struct Step {
        const char* key;
        bool active;
        bool shownAfter;
        int coins;
    };
    // The steps build on each other and the coins add up: opening with a key leaves 0, and the
    // matching close brings 10.
    const Step steps[] = {
        {"", true, false, 0},      // an unshown interstitial opens with no key: hidden
        {"", false, false, 0},     // and closes with none: nothing granted
        {"BREAK", true, true, 0},  // a keyed break shows "+10"
        {"BREAK", false, false, 10},
    };
    for (const Step& s : steps) {
        game::SystemController::ActiveWaitingAdsAdBreak(s.key, s.active);
        EXPECT_EQ(shown.activeSelf(), s.shownAfter) << s.key << s.active;
        EXPECT_EQ(mask.activeSelf(), s.shownAfter);
        EXPECT_EQ(MainModel::totalCoin, s.coins);
    }
    EXPECT_EQ(value->text(), "+10");

    // The same keyed close that paid 10 coins before is sent again after the panel is gone; a
    // listener still registered would make the total 20.
    engine::Destroy(&root);
    harness.Frames(1);
    game::SystemController::ActiveWaitingAdsAdBreak("BREAK", false);
    EXPECT_EQ(MainModel::totalCoin, 10) << "a destroyed panel no longer listens";
}

TEST_F(AdPresentersTest, TheTakeABreakPanelFollowsItsEvent) {
    engine::GameObject& root = engine::GameObject::Create("panel-take-a-break");
    auto* panel = root.AddComponent<game::PanelIntersTakeABreak>();
    engine::GameObject& shown = engine::GameObject::Create("panel", &root.transform());
    panel->m_panel = shown;
    // Hidden by hand first, so the following check proves that the event showed the panel. This
    // event carries no key, just the flag.
    shown.SetActive(false);
    game::SystemController::ActiveWaitingAdsTakeABreak(true);
    EXPECT_TRUE(shown.activeSelf());
    game::SystemController::ActiveWaitingAdsTakeABreak(false);
    EXPECT_FALSE(shown.activeSelf());
}

}  // namespace
