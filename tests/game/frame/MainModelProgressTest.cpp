/*
 * Exercises the progress that MainModel carries between levels and days: pet mining, collection
 * pieces, daily and chest rewards, login days, mega spins, challenge tables and level unlocks.
 * MainModel is used through static members, so the tests call it directly and then check both its
 * fields and what it left in SettingsStore. Time comes from a clock that the tests set or advance,
 * placed at UTC+7 so that local midnight and UTC midnight differ. Calls within one test build on
 * the state left by the calls before them, so their order matters.
 */
#include "FrameFixture.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"

using namespace game;
using engine::Clock;
using engine::LogType;
using engine::SettingsStore;
using game_tests::MS_PER_DAY;
using game_tests::MS_PER_HOUR;
using game_tests::START_UNIX_MS;
using game_tests::START_UNIX_S;

namespace {

// Offset from UTC in seconds. With it the test clock starts at 07:00 local time on 2026-01-01, 17
// hours before the next local midnight.
constexpr int TZ_PLUS_7 = 7 * 3600;
/// Local midnight that starts 2026-01-02 at UTC+7, as Unix milliseconds.
constexpr int64_t JAN_2_LOCAL_MIDNIGHT_MS = START_UNIX_MS + 17 * MS_PER_HOUR;

class MainModelProgressTest : public game_tests::FrameFixture {
protected:
    MainModelProgressTest() : FrameFixture(TZ_PLUS_7) {}
    void SetUp() override {
        FrameFixture::SetUp();
        LoadShippedConfig();
    }
    // Sets an absolute instant. Passing another tz keeps the instant and changes only the calendar
    // day it falls on.
    static void SetClockMs(int64_t unixMs, int tz = TZ_PLUS_7) { SetClock(unixMs, tz); }
};

// The result is the bank plus the whole steps elapsed, held between INT32_MIN and 10000. For
// example, 119 s at 60 s a step adds 1 to 5, while 1800 s adds 30 to 9990 and the 10020 is cut to
// 10000.
TEST_F(MainModelProgressTest, PetMiningCountsWholeStepsUpToTheCeiling) {
    struct Case {
        int64_t bank;
        int step;
        int64_t secondsAgo;
        int64_t expected;
    };
    const Case cases[] = {
        {9990, 60, 30 * 60, 10000},  // 9990 + 30 steps is capped
        {5, 60, 119, 6},             // one whole step
        {5, 60, 59, 5},
        {5, 0, 5000, 5},    // no step configured: no mining
        {5, 60, -3600, 5},  // clock set back: no time passed, the bank is kept
        {12000, 60, 0, 10000},
        // Stored values at the ends of their range: no overflow, the ceiling or the int floor.
        {INT64_MAX, 60, 3600, 10000},
        {INT64_MIN, 60, 3600, INT32_MIN},
        {5, 1, -(INT64_MAX - START_UNIX_S), 5},  // start time at the far future
        {5, 1, INT64_MAX, 10000},                // start time at the far past
    };
    for (const Case& c : cases) {
        PetInfo info;
        info.total_coin = c.bank;
        info.step_time = c.step;
        // This subtraction stays inside int64_t even for the extreme rows: the far-future row
        // gives exactly INT64_MAX. In the last row the elapsed time comes to INT64_MAX one-second
        // steps, so adding the bank of 5 without a guard would overflow.
        info.start_time = START_UNIX_S - c.secondsAgo;
        EXPECT_EQ(info.CalculateTotalCoin(), c.expected) << c.bank << " banked, " << c.secondsAgo << " s";
    }
}

TEST_F(MainModelProgressTest, PetSkillUnlocksAfterItsVideos) {
    // Replaces the skill table so that the video counts are known here. The order matters too:
    // skill 7 comes first, which makes its 3 videos the fallback for an unknown id.
    MainModel::petConfig.skills = {{7, "Seven", "", 3}, {8, "Eight", "", 1}};
    MainModel::UnlockPetSkill(7);
    MainModel::UnlockPetSkill(7);
    ASSERT_NE(MainModel::petInfo.GetInfo(7), nullptr);
    EXPECT_EQ(MainModel::petInfo.GetInfo(7)->current_ads, 2);
    EXPECT_EQ(MainModel::petInfo.GetInfo(7)->max_ads, 3);
    // The third video reaches max_ads, so the record is dropped and the id joins the unlocked
    // list, which already holds 1.
    MainModel::UnlockPetSkill(7);
    EXPECT_EQ(MainModel::petInfo.GetInfo(7), nullptr);
    EXPECT_EQ(MainModel::unlockPetSkills, (std::vector<int>{1, 7}));
    EXPECT_EQ(SettingsStore::GetString("unlock-pet-skills"), "1,7");

    MainModel::UnlockPetSkill(7);  // a fourth video starts a new record
    EXPECT_EQ(MainModel::petInfo.GetInfo(7)->current_ads, 1);
    EXPECT_EQ(MainModel::unlockPetSkills, (std::vector<int>{1, 7}));

    MainModel::UnlockPetSkill(8);  // one video is enough
    EXPECT_EQ(MainModel::unlockPetSkills, (std::vector<int>{1, 7, 8}));
    MainModel::UnlockPetSkill(99);  // unknown: the first skill's three videos apply
    EXPECT_EQ(MainModel::petInfo.GetInfo(99)->max_ads, 3);
    // Position 1 is just after the opening brace, so "data" has to be the first key. The trailing
    // comma shows that another record follows that of skill 7.
    EXPECT_EQ(SettingsStore::GetString("pet-data").find(R"("data":[{"id":7,"max_ads":3,"current_ads":1},)"), 1u);
}

TEST_F(MainModelProgressTest, ChangingThePetSkinBanksTheMinedCoins) {
    AdvanceClockMs(150'000);  // two steps of the first skin (60 s)
    // Coins are settled at the old step before the new one applies: 150 s / 60 s banks 2 coins.
    // The start time then moves to now, so the 30 s left over are lost and not carried into the
    // faster skin.
    MainModel::ChangePetSkin(4);
    EXPECT_EQ(MainModel::currentPetSkin, 4);
    EXPECT_EQ(MainModel::petInfo.total_coin, 2);
    EXPECT_EQ(MainModel::petInfo.step_time, 20);
    EXPECT_EQ(MainModel::petInfo.start_time, START_UNIX_S + 150);
    // 40 s at the new step of 20 s mine 2 more coins on top of the 2 banked.
    AdvanceClockMs(40'000);
    EXPECT_EQ(MainModel::petInfo.CalculateTotalCoin(), 4);

    MainModel::UnlockPetSkin(4);
    MainModel::UnlockPetSkin(4);
    EXPECT_EQ(MainModel::unlockPetSkins, (std::vector<int>{1, 4}));
    // Two mined steps are pending here besides the bank, so a result of 0 needs the elapsed time
    // cleared as well as the stored total.
    MainModel::ResetPetCoin();
    EXPECT_EQ(MainModel::petInfo.CalculateTotalCoin(), 0);
}

TEST_F(MainModelProgressTest, CollectionPiecesNeverGoBelowZero) {
    MainModel::UpdateCollectionPieceSkin(5, 3);
    MainModel::UpdateCollectionPieceSkin(5, -5);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(5), 0);
    // Skin 9 has no entry yet. Taking pieces from it still creates one, held at 0, as the stored
    // "9:0" shows.
    MainModel::UpdateCollectionPieceSkin(9, -5);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(9), 0);
    EXPECT_EQ(SettingsStore::GetString("collection-piece-skin"), "5:0,9:0");
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(11), 0);

    // The piece count comes from the configuration, so the checks below work relative to it and
    // not to a fixed number.
    const int needed = MainModel::GetPieceCollectionWeapon(6);
    ASSERT_GT(needed, 0);
    EXPECT_EQ(MainModel::GetPieceCollectionWeapon(1), 0);  // not a coin weapon
    MainModel::UpdateCollectionPieceSkin(6, needed - 1);
    EXPECT_FALSE(MainModel::IsCollectionPieceSkin());
    MainModel::UpdateCollectionPieceSkin(6, 1);
    EXPECT_TRUE(MainModel::IsCollectionPieceSkin());
    // Owning the weapon ends the notice although its pieces stay in the table; the needed + 2
    // further down counts on them still being there.
    MainModel::BuyWeapon(6);
    EXPECT_FALSE(MainModel::IsCollectionPieceSkin());

    const ConfigLoader& loader = MakeConfigLoader();
    // Gives 2 pieces to each configured weapon, whether or not it had an entry: weapon 6 goes from
    // needed to needed + 2, and weapon 28 starts from nothing and ends at 2.
    MainModel::UpdateAllCollectionPieceSkin(2);
    EXPECT_EQ(MainModel::collectionPieceSkin.Count(), loader.games.weapons.size());
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(6), needed + 2);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(28), 2);
}

TEST_F(MainModelProgressTest, DailyRewardFollowsTheLocalCalendarDay) {
    MainModel::SaveMapLevel(5);                // past the threshold of 3
    EXPECT_TRUE(MainModel::HasDailyReward());  // never claimed: 1970 is never today

    SetClockMs(JAN_2_LOCAL_MIDNIGHT_MS - 60'000);  // 23:59 local
    MainModel::ClaimDailyReward(1);
    EXPECT_EQ(MainModel::dailyRewardCount, 1);
    EXPECT_FALSE(MainModel::HasDailyReward());
    SetClockMs(JAN_2_LOCAL_MIDNIGHT_MS + 60'000);  // 00:01 local, two minutes later
    EXPECT_TRUE(MainModel::HasDailyReward());
    // Only 23 hours after the claim, so the offer depends on the calendar date and not on 24 hours
    // having passed.
    SetClockMs(JAN_2_LOCAL_MIDNIGHT_MS - 60'000 + 23 * MS_PER_HOUR);  // 22:59 local, next day
    EXPECT_TRUE(MainModel::HasDailyReward());

    // The same two instants fall on one day in the UTC zone.
    SetClockMs(JAN_2_LOCAL_MIDNIGHT_MS + 60'000, 0);
    // At offset 0 the claim was at 16:59 and the clock shows 17:01, both on January 1.
    EXPECT_FALSE(MainModel::HasDailyReward());

    // Not past the threshold: never offered.
    SetClockMs(JAN_2_LOCAL_MIDNIGHT_MS + 60'000);
    // Saving level 5 moves the player on to map level 6. A threshold of 6 is then reached but not
    // passed, while a threshold of 5 is passed.
    RemoteConfig::levelShowDailyReward = 6;
    EXPECT_FALSE(MainModel::HasDailyReward());
    RemoteConfig::levelShowDailyReward = 5;
    EXPECT_TRUE(MainModel::HasDailyReward());
}

TEST_F(MainModelProgressTest, DailyRewardWeeks) {
    // The stored week starts at 0, so only a higher number counts as the next week.
    EXPECT_TRUE(MainModel::IsNextWeekDailyReward(1));
    EXPECT_FALSE(MainModel::IsNextWeekDailyReward(0));
    MainModel::AddRandomWeaponDailyReward(17);
    // Adding a weapon again leaves the list as it was, and ids keep the order in which they came:
    // "17,5".
    MainModel::AddRandomWeaponDailyReward(17);
    MainModel::AddRandomWeaponDailyReward(5);
    EXPECT_EQ(SettingsStore::GetString("random-weapon-daily-reward"), "17,5");
    MainModel::UpdateNewWeekDailyReward(1);
    EXPECT_TRUE(MainModel::randomWeaponDailyReward.empty());
    // The "?" default tells a key stored with empty text from a key that is absent.
    EXPECT_EQ(SettingsStore::GetString("random-weapon-daily-reward", "?"), "");
    EXPECT_EQ(SettingsStore::GetInt("current-week-daily-reward", 0), 1);
}

TEST_F(MainModelProgressTest, ChestIsReadyStrictlyAfterItsCountdown) {
    EXPECT_FALSE(MainModel::HasChestReward());  // no countdown started: it starts now

    // Both values are texts holding seconds, while the clock takes milliseconds. The chest is due
    // at 1000 + 300 = 1300 s: at exactly 1300 s it is still closed, at 1301 s it opens.
    SettingsStore::SetString("chest-start-time", "1000");
    SettingsStore::SetString("chest-countdown-time", "300");
    SetClockMs(1'300'000);
    EXPECT_FALSE(MainModel::HasChestReward());
    SetClockMs(1'301'000);
    EXPECT_TRUE(MainModel::HasChestReward());

    SettingsStore::DeleteKey("chest-countdown-time");  // the remote countdown applies
    // 301 s have passed by now, enough for the stored 300 but not for the remote 400.
    RemoteConfig::chestCountDownTime = 400;
    EXPECT_FALSE(MainModel::HasChestReward());

    SettingsStore::SetString("chest-start-time", "5000");  // the clock was set back
    EXPECT_FALSE(MainModel::HasChestReward());

    // Text that is no number must not open the chest; it is reported as a warning that names the
    // key.
    SettingsStore::SetString("chest-start-time", "10 o'clock");
    EXPECT_FALSE(MainModel::HasChestReward());
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"chest-start-time\""));
}

TEST_F(MainModelProgressTest, LoginIndexCountsLocalDays) {
    // 00:00 local on January 1 is 17:00 UTC the day before, hence the 7 hours taken off. The model
    // stores the start of the local day as a file time, not the moment of the call.
    const int64_t jan1Midnight = Clock::TicksToFileTime(Clock::UnixMsToTicks(START_UNIX_MS - 7 * MS_PER_HOUR));
    EXPECT_EQ(MainModel::GetLoginIndex(), 1);
    EXPECT_EQ(SettingsStore::GetInt("login-index", 0), 1);
    EXPECT_EQ(SettingsStore::GetString("login-index-time"), std::to_string(jan1Midnight));
    AdvanceClockMs(16 * MS_PER_HOUR);  // 23:00 local, same day
    EXPECT_EQ(MainModel::GetLoginIndex(), 1);

    SetClockMs(JAN_2_LOCAL_MIDNIGHT_MS + 60'000);
    EXPECT_EQ(MainModel::GetLoginIndex(), 2);
    SetClockMs(JAN_2_LOCAL_MIDNIGHT_MS + MS_PER_DAY + 60'000);
    EXPECT_EQ(MainModel::GetLoginIndex(), 3);
    // Eight days after the previous call the index rises by 1, not by 8, and a second call on the
    // same day leaves it at 4.
    SetClockMs(JAN_2_LOCAL_MIDNIGHT_MS + 9 * MS_PER_DAY);  // days skipped still count once
    EXPECT_EQ(MainModel::GetLoginIndex(), 4);
    EXPECT_EQ(MainModel::GetLoginIndex(), 4);

    // The stored day is read in any invariant number style; junk restarts the count of days.
    SettingsStore::SetString("login-index-time", "9,000,000,000,000,000,000");
    EXPECT_EQ(MainModel::GetLoginIndex(), 4);
    // An unreadable day counts as an earlier one, so the index moves on from 4 to 5 and is not
    // reset to 1.
    SettingsStore::SetString("login-index-time", "junk");
    EXPECT_EQ(MainModel::GetLoginIndex(), 5);
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"login-index-time\""));
}

TEST_F(MainModelProgressTest, MegaSpin) {
    MainModel::UpdateMegaSpin(3);
    MainModel::UpdateMegaSpin(2);
    EXPECT_EQ(SettingsStore::GetInt("current-mega-spin", 0), 5);
    MainModel::ClearMegaSpin();
    // The default of -1 shows that clearing writes a 0 and does not just remove the key.
    EXPECT_EQ(SettingsStore::GetInt("current-mega-spin", -1), 0);
    MainModel::CompleteFirstMegaSpin();
    EXPECT_EQ(SettingsStore::GetInt("is-first-open-mega-spin", 0), 1);
}

TEST_F(MainModelProgressTest, ChallengeTables) {
    // A level without an entry reads as (false, 0) for stars and -1 for rewards, which keeps it
    // apart from a level whose stored reward is 0.
    EXPECT_EQ(MainModel::GetStatsChallengeLevel(3), std::make_pair(false, 0));
    EXPECT_EQ(MainModel::GetPassedChallengeLevel(3), -1);
    MainModel::UpdateStarChallengeLevels(3, 1);
    MainModel::UpdateStarChallengeLevels(0, 2);
    // The newer result replaces the 1 in place: level 3 keeps its position ahead of level 0,
    // giving "3:2,0:2".
    MainModel::UpdateStarChallengeLevels(3, 2);
    MainModel::UpdateRewardChallengeLevels(3, 0);
    EXPECT_EQ(MainModel::GetStatsChallengeLevel(3), std::make_pair(true, 2));
    EXPECT_EQ(MainModel::GetPassedChallengeLevel(3), 0);
    EXPECT_EQ(SettingsStore::GetString("challenge-data"), "3:2,0:2");
    EXPECT_EQ(SettingsStore::GetString("passed-challenge"), "3:0");

    MainModel::ClearChallengeLevels();
    EXPECT_EQ(SettingsStore::GetString("challenge-data", "?"), "");
    EXPECT_EQ(SettingsStore::GetString("passed-challenge", "?"), "");

    // Moves the clock off its starting value, so that a time stamped earlier could not pass for
    // the new one.
    AdvanceClockMs(5000);
    MainModel::UpdateTimeResetChallenge();
    EXPECT_EQ(SettingsStore::GetString("time-reset-challenge"), std::to_string(Clock::UtcNowTicks()));

    MainModel::UnlockLevelChallenge(6);
    // Level 0 is unlocked from the start, and repeating an unlock adds no second 6.
    MainModel::UnlockLevelChallenge(6);
    EXPECT_EQ(SettingsStore::GetString("unlock-challenge-levels"), "0,6");

    MainModel::UpdateCountRiviveChallenge();
    MainModel::UpdateCountRiviveCoin();
    EXPECT_EQ(MainModel::countRiviveChallenge, 1);
    EXPECT_EQ(MainModel::countRiviveCoin, 1);
}

TEST_F(MainModelProgressTest, UnlocksOfTheLevelJustFinished) {
    MakeConfigLoader();  // challenge levels unlock at 6, 10, 15, 20, 24
    // The unlock queries look at the level just finished, not the one the player is now on: 6 was
    // finished, the map level is 7, and the unlock reported is 6.
    MainModel::SaveMapLevel(6);
    EXPECT_EQ(MainModel::GetMapLevel(), 7);
    EXPECT_EQ(MainModel::GetUnlockLevelChallenge(), 6);
    MainModel::SaveMapLevel(5);
    EXPECT_EQ(MainModel::GetUnlockLevelChallenge(), -1);

    MainModel::SaveMapLevel(5);  // coin skin 3 goes on sale after map level 5
    EXPECT_EQ(MainModel::GetUnlockCoinSkin(), 3);
    MainModel::SaveMapLevel(13);  // skin 9 is rescued in map level 13
    EXPECT_EQ(MainModel::GetUnlockRescueSkin(), 9);
    EXPECT_EQ(MainModel::GetUnlockCoinSkin(), -1);

    MainModel::GetMapLevel();
    MainModel::UpdateCurrentOpenStore();
    EXPECT_EQ(SettingsStore::GetInt("current-open-store", 0), 14);
}

TEST_F(MainModelProgressTest, ChallengeDamageBoosterRoundsHalfToEven) {
    // Ties go to the even neighbour: 25% of 10 is 2.5 and gives 2, 25% of 14 is 3.5 and gives 4,
    // 25% of 6 is 1.5 and gives 2. Plain truncation would fail the second and third rows, rounding
    // half up the first. A negative percentage adds nothing and takes nothing away.
    const std::tuple<float, int, int> cases[] = {{25, 10, 2}, {25, 14, 4}, {25, 6, 2},
                                                 {50, 5, 2},  {0, 100, 0}, {-10, 100, 0}};
    for (auto [percent, base, extra] : cases) {
        MainModel::boosterChallenge.damageUp = percent;
        EXPECT_EQ(MainModel::GetDamageUpChallenge(base), extra) << percent << "% of " << base;
    }
}

}  // namespace
