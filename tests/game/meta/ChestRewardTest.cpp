#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/platform/Clock.h"
#include "game/frame/GameConstant.h"
#include "game/frame/RemoteConfig.h"
#include "game/meta/PopupChestReward.h"

using game::MainController;
using game::MainModel;
using game::PopupType;
using game::RemoteConfig;
using G = game::GameConstant;

namespace {

constexpr const char* PANEL = "canvas/popups/popup-chest/panel/";
constexpr double NOW = game_tests::START_UNIX_S;

class ChestRewardTest : public game_tests::MetaFixture {
protected:
    bool Shown(const char* child) const { return Active(std::string(PANEL) + child); }
    std::string TimeText() const { return TextOf(std::string(PANEL) + "text-time"); }
    /// The chest's countdown started `ago` seconds before the fixture's clock.
    static void StartedAgo(double ago, double length = 300) {
        engine::SettingsStore::SetString(G::PLAYER_PREF_CHEST_START_TIME, std::to_string(NOW - ago));
        engine::SettingsStore::SetString(G::PLAYER_PREF_CHEST_COUNTDOWN_TIME, std::to_string(length));
    }
    void Reopen() {
        MainController::ClosePopup(PopupType::Chest);
        m_harness->Step(0.3);
        SetClock(game_tests::START_UNIX_MS, 0);
        Open(PopupType::Chest);
    }
};

// What the chest shows by its stored times: the full countdown when nothing is stored, the
// claim when the time is past, not yet at exactly the end (and the countdown stops there), and
// the hours of a countdown of an hour or more.
TEST_F(ChestRewardTest, TheContentFollowsTheStoredCountdown) {
    struct Case {
        const char* what;
        std::optional<double> ago;
        double length;
        bool ready;
        const char* text;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, 300, false, "Next claim: 05:00"},
        {"past its end", 301, 300, true, nullptr},
        {"exactly at its end", 300, 300, false, "Next claim: 00:00"},
        {"an hour or more", 0, 3725, false, "Next claim: 01:02:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SettingsStore::DeleteKey(G::PLAYER_PREF_CHEST_START_TIME);
        engine::SettingsStore::DeleteKey(G::PLAYER_PREF_CHEST_COUNTDOWN_TIME);
        if (c.ago) StartedAgo(*c.ago, c.length);
        Reopen();
        EXPECT_EQ(Shown("button-claim-x3"), c.ready);
        EXPECT_EQ(Shown("button-claim-now"), !c.ready);
        EXPECT_EQ(Shown("button-close"), !c.ready);
        EXPECT_EQ(Shown("text-time"), !c.ready);
        EXPECT_EQ(TextOf(std::string(PANEL) + "coins/text"), "+1000");
        if (c.text) {
            EXPECT_EQ(TimeText(), c.text);
        }
    }
    EXPECT_NEAR(std::stod(Stored(G::PLAYER_PREF_CHEST_COUNTDOWN_TIME)), 3725, 1e-6) << "written back";
    // At its end the countdown stops with its last text; the chest is ready only later.
    StartedAgo(299);
    Reopen();
    m_harness->Step(1.5);
    EXPECT_EQ(TimeText(), "Next claim: 00:01");
    EXPECT_FALSE(Shown("button-claim-x3"));
}

// The single claim comes after 3 s and pays once; the home screen then starts a new countdown.
TEST_F(ChestRewardTest, TheSingleClaimPaysOnceAndRestartsTheCountdown) {
    StartedAgo(400);
    Reopen();
    EXPECT_FALSE(Shown("button-claim"));
    m_harness->Step(2.6);  // 2.9 s since it opened
    EXPECT_FALSE(Shown("button-claim"));
    m_harness->Step(0.2);
    ASSERT_TRUE(Shown("button-claim"));
    const int coins = MainModel::totalCoin;
    ASSERT_EQ(Press(std::string(PANEL) + "button-claim"), engine::PressResult::Clicked);
    Press(std::string(PANEL) + "button-claim");
    Popup<game::PopupChestReward>(PopupType::Chest)->ClaimOnclick();
    EXPECT_EQ(MainModel::totalCoin, coins + RemoteConfig::chestReward);
    m_harness->Step(0.3);
    EXPECT_FALSE(Showing(PopupType::Chest));
    EXPECT_NEAR(std::stod(Stored(G::PLAYER_PREF_CHEST_START_TIME)), engine::Clock::UtcNowUnixSeconds(), 1.0)
        << "a new countdown from now";
    EXPECT_EQ(TextOf(std::string(MAIN) + "button-chest/text"), "05:00");
}

// x3 pays three claims after the video and reports it as "CHEST"; a single claim taken while
// the video played leaves the x3 answer nothing to pay.
TEST_F(ChestRewardTest, TheTripleClaimPaysThreeTimesOnceAfterItsVideo) {
    ReadyAds();
    StartedAgo(400);
    Reopen();
    const int coins = MainModel::totalCoin;
    ASSERT_EQ(Press(std::string(PANEL) + "button-claim-x3"), engine::PressResult::Clicked);
    WatchVideo();
    EXPECT_EQ(MainModel::totalCoin, coins + 3 * RemoteConfig::chestReward);
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_CHEST"}));
    m_harness->Step(0.3);
    EXPECT_FALSE(Showing(PopupType::Chest));

    StartedAgo(400);
    Reopen();
    const int before = MainModel::totalCoin;
    ASSERT_EQ(Press(std::string(PANEL) + "button-claim-x3"), engine::PressResult::Clicked);
    Popup<game::PopupChestReward>(PopupType::Chest)->ClaimOnclick();
    WatchVideo();
    EXPECT_EQ(MainModel::totalCoin, before + RemoteConfig::chestReward) << "one claim only";
}

// The skip video shows the claim content at once and leaves the stored start as it was.
TEST_F(ChestRewardTest, TheSkipVideoOpensTheChestWithoutTouchingItsTimes) {
    ReadyAds();
    StartedAgo(10);
    Reopen();
    const std::string start = Stored(G::PLAYER_PREF_CHEST_START_TIME);
    ASSERT_EQ(Press(std::string(PANEL) + "button-claim-now"), engine::PressResult::Clicked);
    WatchVideo();
    EXPECT_TRUE(Shown("button-claim-x3"));
    EXPECT_FALSE(Shown("text-time"));
    EXPECT_FALSE(Shown("button-close"));
    EXPECT_EQ(Stored(G::PLAYER_PREF_CHEST_START_TIME), start);
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_CHEST_CLAIM_NOW"}));
}

}  // namespace
