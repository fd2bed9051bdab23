#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MetaFixture.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/RemoteConfig.h"
#include "game/meta/ItemDayReward.h"
#include "game/meta/PopupDailyReward.h"

using game::MainController;
using game::MainModel;
using game::PopupType;
using G = game::GameConstant;

namespace {

constexpr const char* DAYS = "canvas/popups/popup-daily-reward/panel/days/";
constexpr const char* PANEL = "canvas/popups/popup-daily-reward/panel/";
constexpr int64_t NOON_MS = game_tests::START_UNIX_MS + 12 * game_tests::MS_PER_HOUR;

class DailyRewardTest : public game_tests::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        SetClock(NOON_MS, 0);
        // Past the level from which the calendar is offered.
        MainModel::SaveMapLevel(game::RemoteConfig::levelShowDailyReward);
    }
    static std::string Day(int i, const char* child) {
        return std::string(DAYS) + "day-" + std::to_string(i + 1) + "/" + child;
    }
    std::vector<std::string> DayNumbers() const {
        std::vector<std::string> numbers;
        for (int i = 0; i < 7; ++i) numbers.push_back(TextOf(Day(i, "text-day")));
        return numbers;
    }
    /// The days shown with the glow, and with the tick.
    std::vector<int> Marked(const char* child) const {
        std::vector<int> marked;
        for (int i = 0; i < 7; ++i)
            if (Active(Day(i, child))) marked.push_back(i);
        return marked;
    }
    bool ClaimShown() const {
        return Active(std::string(PANEL) + "button-claim") && Active(std::string(PANEL) + "button-claim-x2");
    }
    game::PopupDailyReward* Calendar() const { return Popup<game::PopupDailyReward>(PopupType::DailyReward); }
    static std::vector<std::string> Numbers(int first) {
        std::vector<std::string> numbers;
        for (int day = first; day < first + 7; ++day) numbers.push_back("Day " + std::to_string(day));
        return numbers;
    }
};

// The week, the day numbers, today's glow, the ticks and the claim buttons from the stored
// count and claim time against the local calendar day.
TEST_F(DailyRewardTest, TheCalendarFollowsTheClaimsAndTheLocalDay) {
    const double now = NOON_MS / 1000.0;
    struct Case {
        const char* what;
        int count;
        double claimed;
        int mapLevelStored;
        int64_t clockMs;
        int tz;
        std::vector<std::string> numbers;
        std::vector<int> glow, ticks;
        bool claim;
        const char* firstReward;
    };
    const int past = game::RemoteConfig::levelShowDailyReward;
    const Case cases[] = {
        {"first opening ever", -1, 0, past, NOON_MS, 0, Numbers(1), {0}, {}, true, "+200"},
        {"never claimed, level too low", -1, 0, past - 2, NOON_MS, 0, Numbers(1), {}, {}, false, "+200"},
        {"claimed this morning", 2, now - 3600, past, NOON_MS, 0, Numbers(1), {2}, {0, 1, 2}, false, "+200"},
        {"the day after the third claim", 2, now - 86400, past, NOON_MS, 0, Numbers(1), {3}, {0, 1, 2}, true, "+200"},
        {"the day after the seventh claim", 6, now - 86400, past, NOON_MS, 0, Numbers(8), {0}, {}, true, "+300"},
        {"the third week repeats", 20, now - 86400, past, NOON_MS, 0, Numbers(22), {0}, {}, true, "+400"},
        // 23:30 local (UTC+7) yesterday, now 00:30 local: a new local day one hour later.
        {"just past local midnight",
         3,
         1767285000.0,
         past,
         1767288600000,
         7 * 3600,
         Numbers(1),
         {4},
         {0, 1, 2, 3},
         true,
         "+200"},
        {"late the same local day",
         3,
         1767285000.0,
         past,
         1767285600000,
         7 * 3600,
         Numbers(1),
         {3},
         {0, 1, 2, 3},
         false,
         "+200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClock(c.clockMs, c.tz);
        MainModel::dailyRewardCount = c.count;
        MainModel::dailyRewardTime = c.claimed;
        MainModel::SaveMapLevel(c.mapLevelStored);
        Open(PopupType::DailyReward);
        EXPECT_EQ(DayNumbers(), c.numbers);
        EXPECT_EQ(Marked("glow"), c.glow);
        EXPECT_EQ(Marked("check"), c.ticks);
        EXPECT_EQ(ClaimShown(), c.claim);
        EXPECT_EQ(TextOf(Day(0, "description")), c.firstReward);
        MainController::ClosePopup(PopupType::DailyReward);
        m_harness->Step(0.3);
    }
}

// A claim pays today's reward once, stores the count and the time and closes the calendar; the
// doubled claim arriving after it pays nothing, and neither does a second press.
TEST_F(DailyRewardTest, AClaimPaysOnceAndIsStored) {
    MainModel::dailyRewardCount = 1;
    MainModel::dailyRewardTime = NOON_MS / 1000.0 - 86400;
    Open(PopupType::DailyReward);
    const int coins = MainModel::totalCoin;
    ASSERT_EQ(TextOf(Day(2, "description")), "+300");
    ASSERT_EQ(Press(std::string(PANEL) + "button-claim"), engine::PressResult::Clicked);
    EXPECT_EQ(MainModel::totalCoin, coins + 300);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_DAILY_REWARD_COUNT), 2);
    EXPECT_NEAR(std::stod(Stored(G::PLAYER_PREF_DAILY_REWARD_TIME)), NOON_MS / 1000.0, 1.0);
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(Marked("check"), (std::vector<int>{0, 1, 2}));

    MainController::ClaimX2DailyReward();
    Calendar()->ClaimReward(1);
    EXPECT_EQ(MainModel::totalCoin, coins + 300) << "today is claimed";
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_DAILY_REWARD_COUNT), 2);
    m_harness->Step(0.3);
    EXPECT_FALSE(Showing(PopupType::DailyReward));
}

// A coin-and-heart day doubled after the video: twice the coins at once, twice the hearts 1.5 s
// later, although the calendar has closed.
TEST_F(DailyRewardTest, TheDoubledCoinAndHeartDayBringsItsHeartsLater) {
    ReadyAds();
    MainModel::dailyRewardCount = 19;  // the next claim is the seventh day of the third week
    MainModel::dailyRewardTime = NOON_MS / 1000.0 - 86400;
    Open(PopupType::DailyReward);
    ASSERT_EQ(TextOf(Day(6, "description")), "+2000 COINS\n+3 HEARTS");
    const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart;
    ASSERT_EQ(Press(std::string(PANEL) + "button-claim-x2"), engine::PressResult::Clicked);
    WatchVideo();
    EXPECT_EQ(MainModel::totalCoin, coins + 4000);
    EXPECT_EQ(MainModel::totalHeart, hearts);
    m_harness->Step(1.0);
    EXPECT_FALSE(Showing(PopupType::DailyReward));
    EXPECT_EQ(MainModel::totalHeart, hearts);
    m_harness->Step(0.6);
    EXPECT_EQ(MainModel::totalHeart, hearts + 6);
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_DAILY_X2"}));
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_DAILY_REWARD_COUNT), 20);
}

// From the third week on each new week draws two coin weapons for its random days, once per
// week; with every coin weapon owned the draws still end (the last draw is kept, listed once).
TEST_F(DailyRewardTest, EachWeekFromTheThirdDrawsItsRandomWeaponsOnce) {
    MainModel::dailyRewardTime = NOON_MS / 1000.0 - 86400;
    Own({1});
    MainModel::dailyRewardCount = 13;  // totalDay 14: the third week begins
    Open(PopupType::DailyReward);
    const std::vector<int> week3 = MainModel::randomWeaponDailyReward;
    ASSERT_EQ(week3.size(), 2u);
    EXPECT_NE(week3[0], week3[1]);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_WEEK_DAILY_REWARD), 3);
    EXPECT_EQ(Stored(G::PLAYER_PREF_RANDOM_WEAPON_DAILY_REWARD),
              std::to_string(week3[0]) + "," + std::to_string(week3[1]));
    // The random days (the second and fifth) show the drawn weapons in order.
    const game::GameConfigObject* games = game::ConfigLoader::Games();
    EXPECT_EQ(SpriteOf(Day(1, "icon")), games->GetWeaponAvatar(week3[0]));
    EXPECT_EQ(SpriteOf(Day(4, "icon")), games->GetWeaponAvatar(week3[1]));
    EXPECT_EQ(TextOf(Day(1, "puzzle/text")), "X5");

    MainController::ClosePopup(PopupType::DailyReward);
    m_harness->Step(0.3);
    MainModel::dailyRewardCount = 16;
    Open(PopupType::DailyReward);
    EXPECT_EQ(MainModel::randomWeaponDailyReward, week3) << "the same week keeps its weapons";

    MainController::ClosePopup(PopupType::DailyReward);
    m_harness->Step(0.3);
    OwnEveryCoinWeapon({1});
    MainModel::dailyRewardCount = 20;  // totalDay 21: week 4
    Open(PopupType::DailyReward);
    const std::vector<int>& week4 = MainModel::randomWeaponDailyReward;
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_WEEK_DAILY_REWARD), 4);
    ASSERT_FALSE(week4.empty());
    EXPECT_LE(week4.size(), 2u);
    for (int weapon : week4) {
        EXPECT_TRUE(std::count(MainModel::unlockWeapons.begin(), MainModel::unlockWeapons.end(), weapon));
    }
    if (week4.size() == 2u) {
        EXPECT_NE(week4[0], week4[1]);
    }
}

// Configuration that gives nothing to draw from shows nothing: a week missing from the table
// shows no day and no claim; a store without coin weapons draws none, and a random day without
// a weapon shows no picture and grants nothing.
TEST_F(DailyRewardTest, EmptyConfigurationShowsNothing) {
    MainModel::dailyRewardTime = NOON_MS / 1000.0 - 86400;
    MainModel::storeConfig.coin_weapons.clear();
    MainModel::dailyRewardCount = 13;
    Open(PopupType::DailyReward);
    EXPECT_TRUE(MainModel::randomWeaponDailyReward.empty());
    EXPECT_FALSE(Active(Day(1, "icon")));
    EXPECT_TRUE(Active(Day(1, "puzzle")));
    MainModel::dailyRewardCount = 14;  // today is that random day
    MainController::ClosePopup(PopupType::DailyReward);
    m_harness->Step(0.3);
    Open(PopupType::DailyReward);
    const std::string pieces = Stored(G::PLAYER_PREF_COLLECTION_PIECE_SKIN);
    ASSERT_EQ(Press(std::string(PANEL) + "button-claim"), engine::PressResult::Clicked);
    EXPECT_EQ(Stored(G::PLAYER_PREF_COLLECTION_PIECE_SKIN), pieces) << "no pieces of a weapon 0";
    m_harness->Step(0.3);

    game::ConfigLoader::instance->dailyReaward.m_rewards.clear();
    MainModel::dailyRewardTime = NOON_MS / 1000.0 - 86400;
    Open(PopupType::DailyReward);
    EXPECT_TRUE(Marked("glow").empty());
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Active(Day(i, "text-day")));
    EXPECT_FALSE(ClaimShown());
    const int coins = MainModel::totalCoin;
    Calendar()->ClaimReward(1);
    EXPECT_EQ(MainModel::totalCoin, coins);
    EXPECT_TRUE(m_log.Contains(engine::LogType::Warning, "no rewards for week"));
}

}  // namespace
