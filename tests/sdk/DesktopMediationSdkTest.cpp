/*
 * Runs the desktop rewarded-ad service through loading, showing, reward and closing, and compares
 * the order in which its events arrive. Calls only schedule work, so events show up once the
 * harness steps frames. A shown video plays in the shared RewardedVideoOverlay, whose reward and
 * close callbacks lead to the service's reward and hidden events. The last two tests drive an
 * overlay of their own with Advance, without service or frames.
 */
#include <string>
#include <vector>

#include "StandInTestSupport.h"
#include "engine/core/Object.h"
#include "sdk/StandInTimer.h"
#include "sdk/ads/DesktopMediationSdk.h"
#include "sdk/ads/RewardedVideoOverlay.h"

namespace {

using sdk::DesktopMediationSdk;
using sdk::MediationSdk;
using sdk::RewardedVideoOverlay;
using sdk::StandInSettings;

/// Writes down every event of the service, in order.
struct EventLog {
    // Each callback is registered under this log as its owner and captures its address, so the log
    // must stay in place for as long as the service can raise events.
    void Watch(MediationSdk& sdk) {
        sdk.onSdkInitialized.AddCallback<EventLog>(this, [this] { events.push_back("initialized"); });
        sdk.onRewardedAdLoaded.AddCallback<EventLog>(
            this, [this](const std::string& unit, const auto&) { events.push_back("loaded " + unit); });
        sdk.onRewardedAdLoadFailed.AddCallback<EventLog>(this, [this](const std::string&, const auto& error) {
            events.push_back("load failed " + std::to_string(error.code));
        });
        sdk.onRewardedAdDisplayed.AddCallback<EventLog>(
            this, [this](const std::string&, const auto& info) { events.push_back("displayed " + info.placement); });
        sdk.onRewardedAdRevenuePaid.AddCallback<EventLog>(
            this, [this](const std::string&, const auto&) { events.push_back("revenue"); });
        sdk.onRewardedAdReceivedReward.AddCallback<EventLog>(
            this, [this](const std::string&, const auto&, const auto&) { events.push_back("reward"); });
        sdk.onRewardedAdHidden.AddCallback<EventLog>(
            this, [this](const std::string&, const auto&) { events.push_back("hidden"); });
        sdk.onRewardedAdDisplayFailed.AddCallback<EventLog>(
            this, [this](const std::string&, const auto&, const auto&) { events.push_back("display failed"); });
    }
    std::vector<std::string> events;
};

class DesktopMediationSdkTest : public sdk_test::StandInTest {
protected:
    void SetUp() override {
        // The loading time of 0.5 s and the video length of 2 s are the basis for every step
        // length used with the fixture's service.
        Configure([](StandInSettings& s) {
            s.loadSeconds = 0.5;
            s.videoSeconds = 2.0;
        });
        sdk = std::make_shared<DesktopMediationSdk>();
        events.Watch(*sdk);
    }
    // The shared overlay outlives a single test, so a video still playing is closed here and can't
    // run on into the next one.
    void TearDown() override { RewardedVideoOverlay::Shared().Close(); }

    void LoadNow() {
        sdk->LoadRewardedAd("unit");
        // Just past the 0.5 s loading time, so the video is ready on return.
        harness.Step(0.6);
    }

    std::shared_ptr<DesktopMediationSdk> sdk;
    EventLog events;
};

TEST_F(DesktopMediationSdkTest, EverythingArrivesOnALaterFrame) {
    sdk->Initialize();
    sdk->LoadRewardedAd("unit");
    EXPECT_TRUE(events.events.empty()) << "no answer inside the call";
    // At 0.3 s initialization has answered but the 0.5 s load has not; the second step brings the
    // total to 0.6 s and the load event with it.
    harness.Step(0.3);
    EXPECT_EQ(events.events, (std::vector<std::string>{"initialized"}));
    EXPECT_TRUE(sdk->IsInitialized());
    harness.Step(0.3);
    EXPECT_EQ(events.events.back(), "loaded unit");
    EXPECT_TRUE(sdk->IsRewardedAdReady("unit"));
}

TEST_F(DesktopMediationSdkTest, AnAvailableVideoCountsDownThenGrantsAndCloses) {
    LoadNow();
    events.events.clear();
    sdk->ShowRewardedAd("unit", "REVIVE");
    // Showing uses up the loaded video at once, before the overlay has had a frame.
    EXPECT_FALSE(sdk->IsRewardedAdReady("unit"));
    harness.Frames(1);
    EXPECT_EQ(events.events, (std::vector<std::string>{"displayed REVIVE", "revenue"}));
    RewardedVideoOverlay& overlay = RewardedVideoOverlay::Shared();
    EXPECT_EQ(overlay.state(), RewardedVideoOverlay::State::Showing);
    EXPECT_EQ(overlay.placement(), "REVIVE");
    harness.Step(1.0);
    // The seconds left are rounded up: about 1 of the 2 seconds remains.
    EXPECT_EQ(overlay.SecondsLeftText(), 1);
    // Brings the total to over 2.1 s, past the end of the video, so the reward is granted while
    // the overlay stays open.
    harness.Step(1.1);
    EXPECT_EQ(overlay.state(), RewardedVideoOverlay::State::Granted);
    EXPECT_EQ(events.events.back(), "reward");
    // The granted state lasts GRANTED_SECONDS before the overlay closes by itself; the extra 0.1 s
    // gets safely beyond that limit.
    harness.Step(RewardedVideoOverlay::GRANTED_SECONDS + 0.1);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(events.events.back(), "hidden");
}

TEST_F(DesktopMediationSdkTest, EachVideoModeTakesItsPath) {
    struct Case {
        StandInSettings::VideoMode mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {StandInSettings::VideoMode::Unavailable, {"load failed 204"}},
        {StandInSettings::VideoMode::Fails, {"loaded unit", "display failed"}},
        {StandInSettings::VideoMode::NoReward, {"loaded unit", "displayed P", "revenue", "hidden"}},
    };
    for (const Case& c : cases) {
        Configure([&](StandInSettings& s) { s.video = c.mode; });
        // A new service and log for each mode, so no loaded video or event is carried over.
        auto fresh = std::make_shared<DesktopMediationSdk>();
        EventLog log;
        log.Watch(*fresh);
        fresh->LoadRewardedAd("unit");
        harness.Step(0.6);
        // In the Unavailable case nothing was loaded, and showing anyway would add a "display
        // failed" that the case doesn't expect.
        if (fresh->IsRewardedAdReady("unit")) fresh->ShowRewardedAd("unit", "P");
        harness.Step(3.0);
        EXPECT_EQ(log.events, c.expected) << static_cast<int>(c.mode);
    }
}

TEST_F(DesktopMediationSdkTest, ShowingWithoutALoadedVideoFailsToDisplay) {
    sdk->ShowRewardedAd("unit", "P");
    harness.Frames(1);
    EXPECT_EQ(events.events, (std::vector<std::string>{"display failed"}));
}

TEST(RewardedVideoOverlayTest, ClosingEarlyGrantsNothing) {
    RewardedVideoOverlay overlay;
    int rewards = 0, closes = 0;
    overlay.Show(
        "P", 3.0, true, [&] { ++rewards; }, [&] { ++closes; });
    // 0.1 s is left, which still counts as 1 on the display.
    overlay.Advance(2.9);
    EXPECT_EQ(overlay.SecondsLeftText(), 1);
    overlay.Close();
    // Time passing after the close must neither grant the reward nor call the close callback a
    // second time.
    overlay.Advance(5.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(overlay.IsShowing());

    // With false as third argument the video closes as soon as its time is up, without a granted
    // state in between.
    overlay.Show(
        "P", 1.0, false, [&] { ++rewards; }, [&] { ++closes; });
    overlay.Advance(1.0);
    EXPECT_EQ(rewards, 0) << "a no-reward video ends without reward";
    EXPECT_EQ(closes, 2);
}

TEST(RewardedVideoOverlayTest, ANewVideoFromTheCloseCallbackStartsCleanly) {
    RewardedVideoOverlay overlay;
    int closes = 0;
    // The callback starts another video from inside the close, so the overlay must finish clearing
    // the first one before it calls out; otherwise it would wipe the second.
    overlay.Show("first", 1.0, false, nullptr, [&] {
        ++closes;
        overlay.Show("second", 1.0, false, nullptr, [&] { ++closes; });
    });
    overlay.Advance(1.0);
    EXPECT_TRUE(overlay.IsShowing());
    EXPECT_EQ(overlay.placement(), "second");
    overlay.Advance(1.0);
    EXPECT_EQ(closes, 2);
}

}  // namespace
