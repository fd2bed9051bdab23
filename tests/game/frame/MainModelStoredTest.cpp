/*
 * Checks that the player model's values survive a trip through the settings store and that bad or
 * missing entries fall back to defaults. The tests put entries into the store, load the shipped
 * configuration, which also reads the player data and writes the full save, and then compare
 * static model fields with stored text and numbers. A restart is played by resetting the static
 * models and loading again from the same store. Model, store and clock are shared static state, so
 * the order of reset, store setup and load decides what a test sees.
 */
#include <climits>

#include "FrameFixture.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "support/TempDir.h"

using namespace game;
using engine::Clock;
using engine::LogType;
using engine::SettingsStore;

namespace {

// In seconds, 25,200 in all. A zone away from UTC makes local and UTC tick values differ, so a
// value saved in the wrong one of the two fails the first test.
constexpr int TZ_PLUS_7 = 7 * 3600;

/// The keys of the full save, in the order it writes them.
const std::vector<std::string> FULL_SAVE_KEYS = {"current-skin",
                                                 "unlock-skins",
                                                 "current-weapon",
                                                 "unlock-weapons",
                                                 "current-pet-skin",
                                                 "current-pet-type",
                                                 "unlock-pet-skins",
                                                 "unlock-pet-skills",
                                                 "pet-data",
                                                 "try-weapon-skin",
                                                 "try-weapon-time",
                                                 "user-heart",
                                                 "user-coin",
                                                 "spin-quantity",
                                                 "key-quantity",
                                                 "daily-rewards-count",
                                                 "daily-rewards-time",
                                                 "last-time-access",
                                                 "unlock-new-skins",
                                                 "current-open-store",
                                                 "current-mega-spin",
                                                 "is-first-open-mega-spin",
                                                 "current-week-daily-reward",
                                                 "random-weapon-daily-reward",
                                                 "unlock-challenge-levels",
                                                 "challenge-data",
                                                 "passed-challenge",
                                                 "collection-piece-skin",
                                                 "time-reset-challenge",
                                                 "try-weapon-skin-challenge",
                                                 "try-weapon-time-challenge",
                                                 "is-tutorial-challenge-mode",
                                                 "has-unlock-level-challenge",
                                                 "mode-challenge-enterd",
                                                 "unlock-teams",
                                                 "current-team"};

// Runs the frame fixture seven hours ahead of UTC for each test here.
class MainModelStoredTest : public game_tests::FrameFixture {
protected:
    MainModelStoredTest() : FrameFixture(TZ_PLUS_7) {}
};

// Loads with nothing stored beforehand and checks what the load itself writes: 34 of the 36 keys,
// their default values, and no warning or error on the way.
TEST_F(MainModelStoredTest, FirstStartStoresEveryDefaultExceptTheEmptyLists) {
    ASSERT_EQ(FULL_SAVE_KEYS.size(), 36u);
    LoadShippedConfig();
    EXPECT_TRUE(MainModel::configLoaded);

    // Counting first catches a missing key whichever it is. The two keys absent from the 36 are
    // the lists that are empty by default, so 36 - 2 = 34, and the next checks pin down which two
    // they are.
    int present = 0;
    for (const std::string& key : FULL_SAVE_KEYS) present += SettingsStore::HasKey(key) ? 1 : 0;
    EXPECT_EQ(present, 34);
    EXPECT_FALSE(SettingsStore::HasKey("unlock-new-skins"));
    EXPECT_FALSE(SettingsStore::HasKey("random-weapon-daily-reward"));
    // These entries are not part of the full save. A first start must leave them unwritten, and
    // reading the map level further down still has to give 0 without one.
    for (const char* apart :
         {"map-level", "login-index", "login-index-time", "chest-start-time", "auto-fire-entered"}) {
        EXPECT_FALSE(SettingsStore::HasKey(apart)) << apart;
    }

    const std::pair<const char*, int> ints[] = {
        {"current-skin", 1},
        {"current-weapon", 1},
        {"current-pet-skin", 1},
        {"current-pet-type", 0},
        {"try-weapon-skin", -1},
        {"try-weapon-time", 0},
        {"user-heart", 3},
        {"user-coin", 0},
        {"spin-quantity", 1},
        {"key-quantity", 0},
        {"daily-rewards-count", -1},
        {"current-open-store", -1},
        {"current-mega-spin", 0},
        {"is-first-open-mega-spin", 0},
        {"current-week-daily-reward", 0},
        {"try-weapon-skin-challenge", -1},
        {"try-weapon-time-challenge", 0},
        {"is-tutorial-challenge-mode", 0},
        {"has-unlock-level-challenge", 0},
        {"mode-challenge-enterd", 0},
        {"current-team", 1},
    };
    // The fallback -99 is none of the expected values, so a missing key cannot pass as a default
    // such as -1 or 0.
    for (auto [key, value] : ints) EXPECT_EQ(SettingsStore::GetInt(key, -99), value) << key;

    // Three of these values are stored as empty text, which differs from having no entry: a
    // missing key would read as "?". The two tick values differ on purpose. The challenge reset
    // time is plain UTC, while the last access time is local, which is UTC plus 25,200 seconds'
    // worth of ticks.
    const std::pair<const char*, std::string> texts[] = {
        {"unlock-skins", "1"},
        {"unlock-weapons", "1"},
        {"unlock-pet-skins", "1"},
        {"unlock-pet-skills", "1"},
        {"unlock-challenge-levels", "0"},
        {"challenge-data", ""},
        {"passed-challenge", ""},
        {"collection-piece-skin", ""},
        {"daily-rewards-time", "0"},
        // The pet mines with the first pet skin's step from the load time on.
        {"pet-data", R"({"data":[],"total_coin":0,"mining_coin":1,"step_time":60,"start_time":1767225600})"},
        {"time-reset-challenge", std::to_string(Clock::UtcNowTicks())},
        {"last-time-access", std::to_string(Clock::UtcNowTicks() + int64_t{TZ_PLUS_7} * Clock::TICKS_PER_SECOND)},
    };
    for (const auto& [key, value] : texts) EXPECT_EQ(SettingsStore::GetString(key, "?"), value) << key;

    EXPECT_EQ(MainModel::GetMapLevel(), 0);
    EXPECT_EQ(MainModel::mapLevel, 0);
    // Exact equality works because the test clock moves only when a test advances it, so the load
    // and this line see the same tick.
    EXPECT_EQ(MainModel::timeChallenge, Clock::UtcNowTicks());
    EXPECT_EQ(m_log.Count(LogType::Warning) + m_log.Count(LogType::Error), 0);
}

// Changes nearly every part of the player's progress, flushes it to a file, wipes the static state
// and loads again. The model must then equal a copy taken before the restart.
TEST_F(MainModelStoredTest, ProgressSurvivesARestartFromTheSameDataFolder) {
    const test_support::TempDir folder;
    const std::string file = folder.File("settings.json");
    ASSERT_TRUE(SettingsStore::UseFile(file));
    MakeConfigLoader();
    // Two worlds make 1 a valid index for the auto-fire calls below. The restart clears this
    // static configuration, so the same line is repeated after it.
    AutoFireModel::config.worlds.resize(2);
    LoadShippedConfig();

    MainModel::UpdateTotalCoin(1234);
    MainModel::UpdateHeart(2);
    MainModel::UpdateKeyTreasure(3);
    MainModel::UpdateSpin(4);
    MainModel::BuySkin(5);
    MainModel::SelectSkin(5);
    MainModel::BuyWeapon(14);
    MainModel::SelectWeapon(14);
    // The trial comes after weapon 14 was selected and must not replace that selection. The
    // current weapon is 7 while the trial lasts, and the selected one is stored beside it.
    MainModel::TryWeapon(7);
    MainModel::UnlockTeam(2);
    MainModel::ChangeTeam(2);
    MainModel::UnlockPetSkin(3);
    MainModel::ChangePetSkill(1);
    MainModel::UnlockPetSkill(2);  // one of five videos
    // 130 seconds hold two whole steps of 60 seconds with 10 left over. At one coin a step, the
    // pet change on the next line banks 2 coins, which is checked after the snapshot.
    AdvanceClockMs(130'000);
    MainModel::ChangePetSkin(3);  // banks two one-minute steps
    MainModel::UpdateCollectionPieceSkin(6, 4);
    MainModel::UpdateStarChallengeLevels(1, 2);
    MainModel::UpdateRewardChallengeLevels(1, 1);
    MainModel::UnlockLevelChallenge(6);
    MainModel::UpdateUnlockLevelChallenge(true);
    MainModel::EnterModeChallenge();
    MainModel::UpdateMegaSpin(3);
    MainModel::CompleteFirstMegaSpin();
    MainModel::UpdateNewWeekDailyReward(2);
    MainModel::AddRandomWeaponDailyReward(17);
    MainModel::ClaimDailyReward(4);
    MainModel::UpdateTryWeaponChallengeTime(30);
    MainModel::isTutorialChallengeMode = true;
    // Saving 9 makes the model report level 10 after the restart, so the number passed here is one
    // below the number read back.
    MainModel::SaveMapLevel(9);
    // Kept in a local variable because the restart wipes the model, and the index must come back
    // the same.
    const int login = MainModel::GetLoginIndex();
    AutoFireModel::StartMode(1);
    AutoFireModel::UpdateEnteredAutoFire(true);
    AutoFireModel::RefreshNewDay();
    AutoFireModel::AddTimesPlayedToday(1);
    // Writing the model to the store and writing the store to disk are separate steps. Both must
    // be done before the reset, since the second load reads the file.
    MainModel::SaveAllInfo();
    ASSERT_TRUE(SettingsStore::Save());

    // Everything the player has, as the model holds it before the restart.
    const auto snapshot = [] {
        return std::make_tuple(
            MainModel::totalCoin, MainModel::totalHeart, MainModel::keyQuantity, MainModel::spinQuatity,
            MainModel::unlockSkins, MainModel::m_currentSkin, MainModel::unlockWeapons, MainModel::m_currentWeapon,
            MainModel::m_tryWeapon, MainModel::timeTryWeapon, MainModel::unlockTeams, MainModel::m_currentTeam,
            MainModel::unlockPetSkins, MainModel::currentPetSkin, MainModel::currentPetSkill,
            MainModel::unlockPetSkills, engine::JsonRecord::ToText(MainModel::petInfo), MainModel::collectionPieceSkin,
            MainModel::starChallengeLevels, MainModel::passedChallengeLevels, MainModel::unlockChallengeLevels,
            MainModel::hasUnlockLevelChallenge, MainModel::modeChallengeEntered, MainModel::currentMegaSpin,
            MainModel::isFirstMegaSpin, MainModel::currentWeekDailyReward, MainModel::randomWeaponDailyReward,
            MainModel::dailyRewardTime, MainModel::dailyRewardCount, MainModel::timeTryWeaponChallenge,
            MainModel::isTutorialChallengeMode, MainModel::timeChallenge, AutoFireModel::entered,
            AutoFireModel::startTime, AutoFireModel::timesPlayedToday);
    };
    const auto before = snapshot();
    EXPECT_EQ(MainModel::petInfo.total_coin, 2);
    // The reward time is kept in seconds while the clock counts milliseconds, so the start plus
    // 130,000 ms becomes the start plus 130 seconds.
    EXPECT_EQ(MainModel::dailyRewardTime, static_cast<double>(game_tests::START_UNIX_MS + 130'000) / 1000.0);

    // Restart: every static state gone, the store read again from the file.
    ResetModels();
    // Opening the file again replaces the store's contents with what reached the disk, so a value
    // that was held only in memory would be lost here and fail the comparison.
    ASSERT_TRUE(SettingsStore::UseFile(file));
    AutoFireModel::config.worlds.resize(2);
    LoadShippedConfig();

    // A failure only tells that some field differs. The checks that follow name a few values on
    // their own and also cover ones that the snapshot leaves out, such as the map level and the
    // login index.
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(MainModel::currentWeapon(), 7);  // the weapon trial survives the restart
    EXPECT_EQ(MainModel::GetMapLevel(), 10);
    EXPECT_EQ(MainModel::GetLoginIndex(), login);
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(6), 4);
    // Pet skill 2 needs five videos and saw one, so its partial count has to be stored as well as
    // the finished unlocks.
    EXPECT_EQ(MainModel::petInfo.GetInfo(2)->current_ads, 1);
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(1), 1);
    EXPECT_EQ(m_log.Count(LogType::Warning) + m_log.Count(LogType::Error), 0);
}

// Spoils one entry at a time and checks three things: the field takes its default, a warning names
// the key, and healthy entries beside it still load.
TEST_F(MainModelStoredTest, AValueThatDoesNotParseTakesItsDefaultAndTheLoadGoesOn) {
    // One way to spoil an entry. The corrupt step writes the bad value and fellBack looks at the
    // model after the load.
    struct Case {
        const char* key;
        std::function<void()> corrupt;
        std::function<bool()> fellBack;
    };
    // Returns a deferred write, so the value goes in after the store was emptied for its case. The
    // pointers are copied into the closure and point at string literals, which outlive it.
    const auto text = [](const char* key, const char* value) { return [=] { SettingsStore::SetString(key, value); }; };
    // A bad list falls back as a whole: "1,x,9" gives the default {1}, not {1,9}. A JSON record
    // falls back field by field: with a bad total_coin its step_time of 30 is still taken. A
    // negative coin total becomes 0, a number with a decimal comma is refused, and an enum value
    // of 9 becomes Default.
    const std::vector<Case> cases = {
        {"user-coin", text("user-coin", "lots"), [] { return MainModel::totalCoin == 0; }},
        {"daily-rewards-time", text("daily-rewards-time", "1767225600,5"),
         [] { return MainModel::dailyRewardTime == 0.0; }},
        {"last-time-access", text("last-time-access", "yesterday"), [] { return MainModel::lastTimeAccess == 0; }},
        {"time-reset-challenge", text("time-reset-challenge", "12:00"),
         [] { return MainModel::timeChallenge == Clock::UtcNowTicks(); }},
        {"pet-data", text("pet-data", "[1,2]"),
         [] { return MainModel::petInfo.total_coin == 0 && MainModel::petInfo.step_time == 60; }},
        {"pet-data", text("pet-data", R"({"total_coin":"lots","step_time":30})"),
         [] { return MainModel::petInfo.total_coin == 0 && MainModel::petInfo.step_time == 30; }},
        {"pet-data", text("pet-data", R"({"total_coin":-40})"), [] { return MainModel::petInfo.total_coin == 0; }},
        {"unlock-weapons", text("unlock-weapons", "1,x,9"),
         [] { return MainModel::unlockWeapons == std::vector<int>{1}; }},
        {"challenge-data", text("challenge-data", "1:"), [] { return MainModel::starChallengeLevels.Empty(); }},
        {"current-skin", text("current-skin", "blue"), [] { return MainModel::m_currentSkin == 1; }},
        {"current-pet-type", [] { SettingsStore::SetInt("current-pet-type", 9); },
         [] { return MainModel::currentPetSkill == PetSkill::Default; }},
        {"is-first-open-mega-spin", [] { SettingsStore::SetInt("is-first-open-mega-spin", 2); },
         [] { return !MainModel::isFirstMegaSpin; }},
        {"login-index-time", text("login-index-time", "zz"), [] { return MainModel::loginIndexTime == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Emptying the store and resetting the model keep the previous case from leaking in.
        // Without the reset, a field could hold its default merely because the last load put it
        // there.
        SettingsStore::DeleteAll();
        ResetModels();
        SettingsStore::SetInt("user-heart", 8);  // a good key beside the bad one
        SettingsStore::SetString("unlock-teams", "1,3");
        c.corrupt();
        // Cleared just before the load, so a warning from an earlier case cannot satisfy the
        // check. Several rows share the key "pet-data".
        m_log.Clear();
        LoadShippedConfig();
        EXPECT_TRUE(c.fellBack());
        EXPECT_TRUE(m_log.Contains(LogType::Warning, std::string("\"") + c.key + "\"") ||
                    m_log.Contains(LogType::Warning, c.key));
        EXPECT_EQ(MainModel::totalHeart, 8);
        EXPECT_EQ(MainModel::unlockTeams, (std::vector<int>{1, 3}));
    }
}

// The kind an entry was stored in need not match the kind the model wants. Text "2500" loads as
// the integer 2500, the float 4.0 as 4, and an integer as the decimal reward time.
TEST_F(MainModelStoredTest, NumbersKeptUnderAnotherKindAreStillRead) {
    SettingsStore::SetString("user-coin", "2500");
    SettingsStore::SetFloat("user-heart", 4.0f);
    SettingsStore::SetInt("daily-rewards-time", 1767225600);
    LoadShippedConfig();
    EXPECT_EQ(MainModel::totalCoin, 2500);
    EXPECT_EQ(MainModel::totalHeart, 4);
    EXPECT_EQ(MainModel::dailyRewardTime, 1767225600.0);
    // The save writes them back in their own kinds.
    EXPECT_EQ(SettingsStore::GetInt("user-coin", -1), 2500);
    // The load saves again, which turns the integer entry into text. A whole number of seconds is
    // written without a decimal part.
    EXPECT_EQ(SettingsStore::GetString("daily-rewards-time"), "1767225600");
}

// Counters at the top of the int range must stay there when more is added, because signed overflow
// is undefined in C++.
TEST_F(MainModelStoredTest, HugeStoredCountersDoNotWrapAround) {
    SettingsStore::SetInt("user-coin", INT_MAX);
    SettingsStore::SetInt("map-level", INT_MAX);
    LoadShippedConfig();
    MainModel::UpdateTotalCoin(500);
    EXPECT_EQ(MainModel::totalCoin, INT_MAX);
    EXPECT_EQ(MainModel::GetMapLevel(), INT_MAX);
    MakeLevelConfig({"a", "b-boss", "c"});
    // The player's level can lie far beyond the three levels that exist, so it has to be mapped to
    // an index below 3. The next boss level, which would lie past INT_MAX, is held at INT_MAX.
    EXPECT_LT(LevelConfig::instance->GetRealLevelIndex(MainModel::GetMapLevel()), 3);
    EXPECT_EQ(LevelConfig::instance->GetNextBossLevel(), INT_MAX);
    EXPECT_GT(LevelConfig::instance->GetLastBossLevel(), 0);
}

// Only 1 counts as true among the two values tried here: a stored 2 gives false instead of being
// taken as any nonzero value.
TEST_F(MainModelStoredTest, ABoolHoldingTwoReadsFalse) {
    SettingsStore::SetInt("mode-challenge-enterd", 2);
    SettingsStore::SetInt("is-tutorial-challenge-mode", 1);
    LoadShippedConfig();
    EXPECT_FALSE(MainModel::modeChallengeEntered);
    EXPECT_TRUE(MainModel::isTutorialChallengeMode);
}

// An emptied list is saved as empty text and must load as empty. The stored entries are placed
// before the first load, so there is something to clear.
TEST_F(MainModelStoredTest, ClearedListsStayClearedAfterARestart) {
    SettingsStore::SetString("unlock-new-skins", "4");
    SettingsStore::SetString("random-weapon-daily-reward", "5,11");
    LoadShippedConfig();
    EXPECT_TRUE(MainModel::IsUnlockNewCoinSkin());

    MainModel::RemoveUnlockNewCoinSkin(4);
    // Moving to a new week also empties the list of random reward weapons, which is why the entry
    // "5,11" is gone two lines below.
    MainModel::UpdateNewWeekDailyReward(3);
    EXPECT_EQ(SettingsStore::GetString("unlock-new-skins", "?"), "");
    EXPECT_EQ(SettingsStore::GetString("random-weapon-daily-reward", "?"), "");

    ResetModels();
    LoadShippedConfig();
    EXPECT_FALSE(MainModel::IsUnlockNewCoinSkin());
    EXPECT_TRUE(MainModel::randomWeaponDailyReward.empty());
    EXPECT_EQ(MainModel::currentWeekDailyReward, 3);
}

TEST_F(MainModelStoredTest, DecimalTimesAreWrittenWithAPoint) {
    LoadShippedConfig();
    // A quarter of a second gives the time a fractional part. The value .25 is exact in binary, so
    // the stored text and the reloaded number can both be compared without a tolerance.
    AdvanceClockMs(250);
    MainModel::ClaimDailyReward(1);
    EXPECT_EQ(SettingsStore::GetString("daily-rewards-time"), "1767225600.25");
    ResetModels();
    LoadShippedConfig();
    EXPECT_EQ(MainModel::dailyRewardTime, 1767225600.25);
}

}  // namespace

// Compares two ways to reach the defaults, a reset and a load from an empty store, so that a
// default changed in one place but not in the other is noticed.
TEST_F(MainModelStoredTest, AResetModelHoldsWhatAFirstStartLoads) {
    // One table gives the defaults: a reset and a load from an empty store agree on every stored
    // field (the pet record, made from the pet configuration, apart).
    const auto stored = [] {
        return std::make_tuple(
            MainModel::m_currentSkin, MainModel::unlockSkins, MainModel::m_currentWeapon, MainModel::unlockWeapons,
            MainModel::currentPetSkin, MainModel::currentPetSkill, MainModel::unlockPetSkins,
            MainModel::unlockPetSkills, MainModel::m_tryWeapon, MainModel::timeTryWeapon, MainModel::totalHeart,
            MainModel::totalCoin, MainModel::spinQuatity, MainModel::keyQuantity, MainModel::dailyRewardCount,
            MainModel::dailyRewardTime, MainModel::lastTimeAccess, MainModel::unlockNewSkins,
            MainModel::currentLevelOpenSkin, MainModel::currentMegaSpin, MainModel::isFirstMegaSpin,
            MainModel::currentWeekDailyReward, MainModel::randomWeaponDailyReward, MainModel::unlockChallengeLevels,
            MainModel::starChallengeLevels, MainModel::passedChallengeLevels, MainModel::collectionPieceSkin,
            MainModel::timeChallenge, MainModel::m_tryWeaponChallenge, MainModel::timeTryWeaponChallenge,
            MainModel::isTutorialChallengeMode, MainModel::hasUnlockLevelChallenge, MainModel::modeChallengeEntered,
            MainModel::unlockTeams, MainModel::m_currentTeam, MainModel::loginIndex, MainModel::loginIndexTime);
    };
    SettingsStore::UseMemory();
    // Moves a few fields off their defaults first, so that the reset has something to undo.
    MainModel::totalCoin = 55;
    MainModel::unlockSkins = {4};
    MainModel::dailyRewardCount = 6;
    ResetModels();
    const auto reset = stored();
    EXPECT_EQ(MainModel::unlockSkins, std::vector<int>{1});
    // The default count is -1, so a reset that merely zeroed the field would fail here.
    EXPECT_EQ(MainModel::dailyRewardCount, -1);

    // Loads the player data alone, without the configuration. The copy taken above holds the reset
    // values, so it is not affected by what this load writes into the fields.
    MainModel::LoadUserInfo();
    EXPECT_TRUE(stored() == reset);
}
