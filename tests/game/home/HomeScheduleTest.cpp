#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/ModeType.h"
#include "game/frame/RemoteConfig.h"
#include "game/home/HomeCountdown.h"

using game::HomeCountdown;
using game::LevelResult;
using game::MainController;
using game::MainModel;
using game::MainScene;
using game::PopupType;
using game::RemoteConfig;

namespace {

constexpr double START_SECONDS = game_tests::START_UNIX_MS / 1000.0;
constexpr const char* CHEST_START = game::GameConstant::PLAYER_PREF_CHEST_START_TIME;
constexpr const char* CHEST_LENGTH = game::GameConstant::PLAYER_PREF_CHEST_COUNTDOWN_TIME;
constexpr const char* SPIN_START = game::GameConstant::PLAYER_PREF_LUCKY_SPIN_START_TIME;
constexpr const char* SPIN_LENGTH = game::GameConstant::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME;

class HomeScheduleTest : public game_tests::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        MainController::openPopupEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(PopupType, const std::any&)>(
                [this](PopupType type, const std::any&) { requested.push_back(type); }));
        // Nothing due unless a test asks: the daily reward was claimed today.
        MainModel::dailyRewardTime = START_SECONDS;
        MainModel::spinQuatity = 1;
    }

    /// The gameplay hub's result of a run of `mode` on the level after `mapLevel` - 1.
    static void Returning(bool won, int mapLevel, game::ModeType mode = game::ModeType::Normal) {
        LevelResult result;
        result.isComplete = won;
        result.mapLevel = mapLevel;
        result.realMapLevel = mapLevel;
        result.coin = 10;
        result.oldCoin = 100;
        MainModel::levelResult = result;
        MainModel::modePlaying = mode;
        MainModel::SaveMapLevel(mapLevel - 1);
    }
    /// The iris has opened (1.8 s of real time) on the home screen.
    void ArriveAndOpen() {
        OpenHome();
        m_harness->Step(1.85);
    }
    bool WinEffectShown() const { return Active(std::string(MAIN) + "panel-complete/effect-win"); }

    std::vector<PopupType> requested;
};

// Once the result of a win has been taken, a win after the level that puts a skin on sale
// announces it, and a win after the level with a rescued character offers his skin unless it
// is owned already.
TEST_F(HomeScheduleTest, TakingTheResultOfAWinAnnouncesTheSkinsItsLevelUnlocks) {
    struct Case {
        const char* what;
        int mapLevel;
        bool rescuedOwned;
        std::vector<PopupType> expected;
    };
    // The shipped store: a skin on sale after level 2, the rescued skin 9 after level 13.
    const Case cases[] = {
        {"skin on sale", 3, false, {PopupType::UnlockNewSkin}},
        {"rescued character", 14, false, {PopupType::UnlockSkin}},
        {"rescued skin owned", 14, true, {}},
        {"a level with no news", 4, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainModel::unlockSkins = c.rescuedOwned ? std::vector<int>{1, 9} : std::vector<int>{1};
        Returning(true, c.mapLevel);
        ArriveAndOpen();
        requested.clear();
        m_harness->Step(1.0);
        EXPECT_TRUE(requested.empty()) << "not while the result is on screen";
        home->NoThanksOnclick();
        EXPECT_EQ(requested, c.expected);
        home->NoThanksOnclick();
        EXPECT_EQ(requested, c.expected) << "asked once";
    }
}

// A win that unlocks the challenge mode and brings three keys, with the daily reward due: the
// unlock news, the treasure, then the daily reward; the win effect waits for the last to close.
TEST_F(HomeScheduleTest, AWinQueuesTheUnlockTheTreasureAndTheDailyRewardInOrder) {
    RemoteConfig::homeFeatureUnlockRemoteConfig.challenge.levelUnlock = 8;
    Returning(true, 9);
    MainModel::keyQuantity = 3;
    MainModel::dailyRewardTime = 0;
    MainScene::SetDailyShown(false);
    ArriveAndOpen();
    EXPECT_EQ(requested,
              (std::vector<PopupType>{PopupType::UnlockNewMode, PopupType::Treasure, PopupType::DailyReward}));
    EXPECT_TRUE(home->hasPopup());
    const std::string reward = std::string(MAIN) + "panel-complete/level-reward/text-level-value";
    EXPECT_NE(TextOf(reward), "50") << "the win effect waits for the popups";
    for (PopupType type : {PopupType::UnlockNewMode, PopupType::Treasure}) {
        MainController::ClosePopup(type);
        m_harness->Step(0.5);
        EXPECT_NE(TextOf(reward), "50");
    }
    MainController::ClosePopup(PopupType::DailyReward);
    m_harness->Step(0.5);
    EXPECT_EQ(TextOf(reward), "50") << "it runs when the last popup has closed";
}

// The daily reward is requested once per run of the app, even if it was not claimed.
TEST_F(HomeScheduleTest, TheDailyRewardIsRequestedOncePerRun) {
    MainModel::SaveMapLevel(10);
    MainModel::dailyRewardTime = 0;
    MainScene::SetDailyShown(false);
    ArriveAndOpen();
    EXPECT_EQ(requested, std::vector<PopupType>{PopupType::DailyReward});
    requested.clear();
    ArriveAndOpen();
    EXPECT_TRUE(requested.empty());
}

// What each kind of return requests on arrival (daily reward not due).
TEST_F(HomeScheduleTest, EachReturnRequestsItsModesPopup) {
    struct Case {
        const char* name;
        bool won;
        game::ModeType mode;
        int levelCoin;
        std::vector<PopupType> expected;
    };
    const Case cases[] = {
        {"failed normal", false, game::ModeType::Normal, 0, {}},
        {"challenge left with 0 coins", false, game::ModeType::Challenge, 0, {PopupType::SelectLevelChallenge}},
        {"challenge won", true, game::ModeType::Challenge, 0, {PopupType::ResultChallenge}},
        {"auto-fire with coins", false, game::ModeType::AutoFire, 25, {PopupType::ResultAutoFire}},
        {"auto-fire left empty", false, game::ModeType::AutoFire, 0, {PopupType::SelectLevelAutoFire}},
        {"helicopter won with 3 keys", true, game::ModeType::Helicopter, 0, {}},
    };
    RemoteConfig::homeFeatureUnlockRemoteConfig.challenge.levelUnlock = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requested.clear();
        Returning(c.won, 8, c.mode);
        MainModel::keyQuantity = c.mode == game::ModeType::Helicopter ? 3 : 0;
        MainModel::levelCoin = c.levelCoin;
        ArriveAndOpen();
        EXPECT_EQ(requested, c.expected);
    }
}

// After a win the rating, lucky-spin and shop requests come 0.5 s after the iris has opened, in
// that order; the win effect then waits.
TEST_F(HomeScheduleTest, TheRatingSpinAndShopFollowAWinHalfASecondLater) {
    RemoteConfig::levelShowPopupRateUs = 6;
    RemoteConfig::showInAppReview = false;
    RemoteConfig::homeFeatureUnlockRemoteConfig.luckySpin.levelUnlock = 6;
    RemoteConfig::levelsSpecialShop = {"3", "7"};
    Returning(true, 7);
    ArriveAndOpen();
    EXPECT_TRUE(requested.empty());
    m_harness->Step(0.6);
    EXPECT_EQ(requested, (std::vector<PopupType>{PopupType::RateUs, PopupType::LuckySpin, PopupType::Shop}));
    EXPECT_FALSE(WinEffectShown());
}

// Remote levels at the top of the int range (a cache written by an older build may hold them):
// no level is the one after them, so nothing is requested, and nothing wraps around.
TEST_F(HomeScheduleTest, RemoteLevelsAtTheTopOfTheIntRangeRequestNothing) {
    RemoteConfig::levelShowPopupRateUs = INT_MAX;
    RemoteConfig::levelShowX2Reward = INT_MAX;
    RemoteConfig::showInAppReview = false;
    RemoteConfig::homeFeatureUnlockRemoteConfig.luckySpin.levelUnlock = INT_MAX;
    RemoteConfig::homeFeatureUnlockRemoteConfig.challenge.levelUnlock = INT_MAX;
    RemoteConfig::levelsSpecialShop.clear();
    Returning(true, 7);
    ArriveAndOpen();
    m_harness->Step(0.6);
    EXPECT_TRUE(requested.empty());
    EXPECT_TRUE(WinEffectShown());
}

// With the store review on, the rating level opens no popup and the win effect runs at once.
TEST_F(HomeScheduleTest, TheStoreReviewRequestsNoPopup) {
    RemoteConfig::levelShowPopupRateUs = 6;
    RemoteConfig::showInAppReview = true;
    Returning(true, 7);
    ArriveAndOpen();
    m_harness->Step(0.6);
    EXPECT_TRUE(requested.empty());
    EXPECT_FALSE(home->hasPopup());
    EXPECT_TRUE(WinEffectShown());
}

// The part forms drop what lies above them; the player's form shows the hours of a countdown
// of an hour or more (3725 s is not "02:05").
TEST(HomeCountdownText, ShowsTheHourOrDayPartTruncated) {
    struct Case {
        double seconds;
        const char* minutes;
        const char* hours;
        const char* remaining;
    };
    const Case cases[] = {{300, "05:00", "00:05:00", "05:00"},      {3700, "01:40", "01:01:40", "01:01:40"},
                          {43200, "00:00", "12:00:00", "12:00:00"}, {59.9, "00:59", "00:00:59", "00:59"},
                          {90000, "00:00", "01:00:00", "25:00:00"}, {-3, "00:00", "00:00:00", "00:00"},
                          {3725, "02:05", "01:02:05", "01:02:05"},  {3599.9, "59:59", "00:59:59", "59:59"}};
    for (const Case& c : cases) {
        EXPECT_EQ(HomeCountdown::MinutesSeconds(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(HomeCountdown::HoursMinutesSeconds(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(HomeCountdown::Remaining(c.seconds), c.remaining) << c.seconds;
    }
}

class HomeTimersTest : public HomeScheduleTest {
protected:
    static constexpr const char* CHEST = "canvas/main-panel/button-chest/";
    static constexpr const char* SPIN_TEXT = "canvas/main-panel/button-lucky-spin/text-time";
    void SetUp() override {
        HomeScheduleTest::SetUp();
        MainModel::SaveMapLevel(30);  // every home button shown
    }
};

// The first visit starts both countdowns from now with the default lengths.
TEST_F(HomeTimersTest, TheFirstVisitStartsBothCountdownsFromNow) {
    MainModel::spinQuatity = 0;
    OpenHome();
    EXPECT_EQ(TextOf(std::string(CHEST) + "text"), "05:00");
    EXPECT_FALSE(Active(std::string(CHEST) + "noti"));
    EXPECT_EQ(TextOf(SPIN_TEXT), "12:00:00");
    EXPECT_NEAR(std::stod(engine::SettingsStore::GetString(CHEST_START)), START_SECONDS, 0.5);
    EXPECT_EQ(engine::SettingsStore::GetString(CHEST_LENGTH), "300");
    EXPECT_NEAR(std::stod(engine::SettingsStore::GetString(SPIN_START)), START_SECONDS, 0.5);
    EXPECT_EQ(engine::SettingsStore::GetString(SPIN_LENGTH), "43200");
    m_harness->Step(2.05);
    EXPECT_EQ(TextOf(std::string(CHEST) + "text"), "04:58");
    EXPECT_EQ(TextOf(SPIN_TEXT), "11:59:58");
}

// Stored chest starts: long past is ready at once; in the future counts longer; unreadable text
// is treated as missing and written back.
TEST_F(HomeTimersTest, TheChestRestoresItsStoredStart) {
    struct Case {
        const char* name;
        std::string start;
        const char* text;
        bool ready;
    };
    const Case cases[] = {
        {"ten minutes ago", std::to_string(START_SECONDS - 600), "Chest", true},
        {"in the future", std::to_string(START_SECONDS + 3400.5), "01:01:40", false},
        {"unreadable", "12,5e", "05:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SettingsStore::SetString(CHEST_START, c.start);
        engine::SettingsStore::SetString(CHEST_LENGTH, "300");
        OpenHome();
        EXPECT_EQ(TextOf(std::string(CHEST) + "text"), c.text);
        EXPECT_EQ(Active(std::string(CHEST) + "noti"), c.ready);
    }
    EXPECT_NEAR(std::stod(engine::SettingsStore::GetString(CHEST_START)), START_SECONDS, 0.5)
        << "the unreadable start is rewritten from now";
}

// Claiming starts a fresh countdown from now; a ready chest stays ready until claimed.
TEST_F(HomeTimersTest, ClaimingTheChestStartsAFreshCountdown) {
    engine::SettingsStore::SetString(CHEST_START, std::to_string(START_SECONDS - 600));
    OpenHome();
    ASSERT_EQ(TextOf(std::string(CHEST) + "text"), "Chest");
    AdvanceClockMs(60'000);
    RemoteConfig::chestCountDownTime = 120;
    MainController::claimChestEvent.Invoke();
    m_harness->Frames(1);
    EXPECT_EQ(TextOf(std::string(CHEST) + "text"), "02:00");
    EXPECT_FALSE(Active(std::string(CHEST) + "noti"));
    EXPECT_NEAR(std::stod(engine::SettingsStore::GetString(CHEST_START)), START_SECONDS + 60, 0.5);
}

// A finished free-spin countdown grants one spin, shows "Lucky" and forgets its keys; using the
// last spin starts a fresh one.
TEST_F(HomeTimersTest, TheFreeSpinCountdownGrantsASpinAtZero) {
    MainModel::spinQuatity = 0;
    engine::SettingsStore::SetString(SPIN_START, std::to_string(START_SECONDS - 43197.5));
    OpenHome();
    EXPECT_EQ(TextOf(SPIN_TEXT), "00:00:02");
    m_harness->Step(2.1);
    EXPECT_EQ(TextOf(SPIN_TEXT), "00:00:00");
    EXPECT_EQ(MainModel::spinQuatity, 0);
    m_harness->Step(1.0);
    EXPECT_EQ(MainModel::spinQuatity, 1);
    EXPECT_EQ(TextOf(SPIN_TEXT), "Lucky");
    EXPECT_FALSE(engine::SettingsStore::HasKey(SPIN_START));
    EXPECT_FALSE(engine::SettingsStore::HasKey(SPIN_LENGTH));
    MainController::UpdateSpin(-1);
    m_harness->Frames(1);
    EXPECT_EQ(TextOf(SPIN_TEXT), "12:00:00");
}

// The key row shows a collected key for each key held; a locked mode fades in its level.
TEST_F(HomeTimersTest, TheKeyRowAndTheLockNoticeFollowTheModel) {
    MainModel::SaveMapLevel(5);
    MainModel::keyQuantity = 2;
    RemoteConfig::homeFeatureUnlockRemoteConfig.autoFire.levelUnlock = 14;
    OpenHome();
    engine::Transform& row = home->m_objectKeys->transform();
    ASSERT_EQ(row.childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row.GetChild(i)->gameObject().GetComponent<engine::Image>()->sprite(),
                  i < 2 ? "icon-key" : "key-empty");
    m_harness->Step(1.85);
    home->OpenSelectAutoFireLevel();
    EXPECT_EQ(TextOf("canvas/notice-fade/text"), "UNLOCK AT LEVEL 14");
    m_harness->Step(0.6);
    EXPECT_FLOAT_EQ(home->m_fadeableNoticeCG->alpha(), 1.0f);
    m_harness->Step(2.0);
    EXPECT_FLOAT_EQ(home->m_fadeableNoticeCG->alpha(), 0.0f);
}

}  // namespace
