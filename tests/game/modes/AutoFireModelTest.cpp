/*
 * Checks the static model of the auto-fire mode: its stored keys, daily play counts, progress
 * through a world's rooms, booster rolls and totals, and the lookups in its configuration. Tests
 * write the model's fields and configuration directly, call one operation and read back the model,
 * the settings store or the log. Storage tests change or reset the memory before loading, so a
 * value that comes back must have come from the store. Bad stored text and missing rows are
 * expected to give a usable default with a logged warning, not a failure.
 */
#include <algorithm>
#include <array>
#include <set>

#include "../frame/FrameFixture.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/MainModel.h"
#include "game/frame/SettingsExtension.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"

using namespace game;
using engine::LogType;
using engine::SettingsStore;

namespace {

// The kinds the first reel may show in the first room, whatever the configuration lists.
constexpr std::array<BoosterType, 8> FIRST_SLOT = {
    BoosterType::BouncyWall, BoosterType::MultiShot, BoosterType::DoubleShot, BoosterType::SpreadShot,
    BoosterType::HomingShot, BoosterType::ChainShot, BoosterType::FastShot,   BoosterType::DamageUp};

// Rows made here differ only in kind and name; the shared percentage keeps it out of the
// comparisons.
BoosterData Row(BoosterType type, const char* name = "") {
    BoosterData row;
    row.booster = type;
    row.name = name;
    row.fromPercent = 10.0f;
    return row;
}

// Takes the rooms by value and moves them in, so a braced list can be passed straight from a test.
AutoFireWorldData World(std::vector<std::string> rooms) {
    AutoFireWorldData world;
    world.levelPaths = std::move(rooms);
    return world;
}

class AutoFireModelTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Keeps announcements in the order they arrive, so a test can check their order and their
        // number at once.
        m_token = AutoFireController::OnNewBoosterCollectedDisplay.AddCallback(
            this, std::function<void(BoosterType)>([this](BoosterType t) { m_announced.push_back(t); }));
    }

    int m_token = 0;
    std::vector<BoosterType> m_announced;
};

TEST_F(AutoFireModelTest, StoredKeysReadTheirTextForms) {
    // Pairs of world index and plays, separated by semicolons: world 0 twice and world 3 once.
    // World 1 is not listed and must read as 0.
    SettingsStore::SetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY, "0:2;3:1");
    const int64_t ticks = engine::Clock::UtcNowTicks();
    // The stored form keeps the ticks in the low 62 bits and the kind of date in the top two. Bit
    // 62 marks UTC, and loading has to strip it so that startTime equals the plain ticks.
    SettingsStore::SetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_START_TIME,
                             std::to_string(ticks | (int64_t{1} << 62)));
    SettingsStore::SetInt(AutoFireModel::PLAYER_PREF_AUTO_FIRE_ENTERED, 1);
    AutoFireModel::LoadData();
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(0), 2);
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(3), 1);
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(1), 0);
    EXPECT_EQ(AutoFireModel::startTime, ticks);
    EXPECT_TRUE(AutoFireModel::entered);
    EXPECT_EQ(m_log.Count(LogType::Warning), 0);

    // Absent keys: the earliest date, no plays, never entered.
    SettingsStore::DeleteAll();
    // Loads over the values read above, so this also shows that absent keys overwrite the old
    // state and do not leave it standing.
    AutoFireModel::LoadData();
    EXPECT_EQ(AutoFireModel::startTime, 0);
    EXPECT_TRUE(AutoFireModel::timesPlayedToday.Empty());
    EXPECT_FALSE(AutoFireModel::entered);

    SettingsStore::SetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY, "");
    // The flag is not a plain non-zero test: 1 reads as entered and 2 does not.
    SettingsStore::SetInt(AutoFireModel::PLAYER_PREF_AUTO_FIRE_ENTERED, 2);
    AutoFireModel::LoadData();
    EXPECT_TRUE(AutoFireModel::timesPlayedToday.Empty());
    EXPECT_FALSE(AutoFireModel::entered);
}

TEST_F(AutoFireModelTest, CorruptStoredKeysAreLoggedAndReadAsAbsent) {
    // The first pair is well formed, yet one bad part discards the whole table; no half-read
    // counts are kept.
    SettingsStore::SetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY, "0:2;x");
    SettingsStore::SetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_START_TIME, "yesterday");
    AutoFireModel::LoadData();
    EXPECT_TRUE(AutoFireModel::timesPlayedToday.Empty());
    EXPECT_EQ(AutoFireModel::startTime, 0);
    // Each warning carries its key, and both appear after one load, so a bad table does not stop
    // the start time from being read.
    EXPECT_TRUE(m_log.Contains(LogType::Warning, AutoFireModel::PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY));
    EXPECT_TRUE(m_log.Contains(LogType::Warning, AutoFireModel::PLAYER_PREF_AUTO_FIRE_START_TIME));

    // A local-kind date-time (top bit set) is not what this model writes.
    m_log.Clear();
    // This number fits into 64 bits, so it is refused for its kind and not for its form. The log
    // was cleared first, or the warning from "yesterday" would satisfy the check below.
    SettingsStore::SetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_START_TIME, "-8000000000000000000");
    AutoFireModel::LoadData();
    EXPECT_EQ(AutoFireModel::startTime, 0);
    EXPECT_TRUE(m_log.Contains(LogType::Warning, AutoFireModel::PLAYER_PREF_AUTO_FIRE_START_TIME));
}

TEST_F(AutoFireModelTest, DailyPlaysAreCountedAndStoredAtOnce) {
    AutoFireModel::config.worlds = {World({"a", "b"}), World({"c"})};
    AutoFireModel::StartMode(1);
    AutoFireModel::StartMode(1);
    AutoFireModel::AddTimesPlayedToday(0);
    // StartMode itself counts and stores a play. The pairs keep the order in which worlds were
    // first played, so world 1 comes before world 0.
    EXPECT_EQ(SettingsStore::GetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY), "1:2;0:1");

    AdvanceClockMs(game_tests::MS_PER_DAY);
    AutoFireModel::RefreshNewDay();
    // The fallback would come back if the key had been deleted; the refresh has to rewrite it
    // instead.
    EXPECT_EQ(SettingsStore::GetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY, "missing"), "");
    const int64_t packed = std::stoll(SettingsStore::GetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_START_TIME));
    // The cast to unsigned makes the shift bring in zeros, so the top two bits 01 give exactly 1.
    EXPECT_EQ(static_cast<uint64_t>(packed) >> 62, 1u);  // the UTC kind
    // The mask keeps the low 62 bits, which are the ticks without the kind.
    EXPECT_EQ(packed & ((int64_t{1} << 62) - 1), engine::Clock::UtcNowTicks());

    // Wipes the memory first, so the start time below can only come from storage.
    AutoFireModel::ResetState();
    AutoFireModel::LoadData();
    EXPECT_EQ(AutoFireModel::startTime, engine::Clock::UtcNowTicks());
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(1), 0);
}

TEST_F(AutoFireModelTest, RoomsAdvanceToTheEndOfTheWorld) {
    AutoFireModel::config.worlds = {World({"jungle-1", "jungle-2"})};
    // Stands for a booster left from an earlier run, which StartMode has to clear.
    AutoFireModel::booster[0] = 5.0f;
    AutoFireModel::StartMode(0);
    EXPECT_EQ(AutoFireModel::GetBooster(BoosterType::DamageUp), 0.0f);
    EXPECT_EQ(AutoFireModel::GetMapLevelPath(), "jungle-1");

    MainModel::levelResult = LevelResult{};
    // A used heart belongs to one room's result; moving on has to start a fresh count.
    MainModel::levelResult->heartUsing = 2;
    AutoFireModel::NextLevel();
    EXPECT_EQ(MainModel::levelResult->heartUsing, 0);
    EXPECT_EQ(AutoFireModel::GetMapLevelPath(), "jungle-2");
    // On the second of two rooms the answer is still false. It turns true once the index has moved
    // past the end (2 of 2), where no room path is left.
    EXPECT_FALSE(AutoFireModel::IsLastLevel());
    AutoFireModel::NextLevel();
    EXPECT_TRUE(AutoFireModel::IsLastLevel());
    EXPECT_EQ(AutoFireModel::GetMapLevelPath(), "");

    // An index beyond the single world counts as finished with an empty path, so a caller is not
    // sent on to a room that does not exist. A negative index is covered as well.
    AutoFireModel::currentWorldIndex = 5;
    EXPECT_EQ(AutoFireModel::GetMapLevelPath(), "");
    EXPECT_TRUE(AutoFireModel::IsLastLevel());
    EXPECT_TRUE(AutoFireModel::GetWorldData(-1).levelPaths.empty());
}

TEST_F(AutoFireModelTest, BoostersCountByCategoryAndAnnounceTheirFirstGain) {
    // The same kind twice: the values add up to 2.0 and the quantity to 2, but only the first gain
    // is announced.
    AutoFireModel::UpdateBooster(BoosterType::MultiShot, 1.0f);
    AutoFireModel::UpdateBooster(BoosterType::MultiShot, 1.0f);
    AutoFireModel::UpdateBooster(BoosterType::Heal20, 20.0f);
    AutoFireModel::UpdateBooster(BoosterType::Unknown, 3.0f);
    AutoFireModel::UpdateBooster(BoosterType::Critical, 10.0f);

    EXPECT_EQ(AutoFireModel::GetBooster(BoosterType::MultiShot), 2.0f);
    EXPECT_EQ(AutoFireModel::GetQuantityBooster(BoosterType::MultiShot), 2);
    EXPECT_EQ(AutoFireModel::GetBooster(BoosterType::Heal20), 20.0f);
    // Healing is added to the total but neither counted as an owned booster nor announced. The
    // Unknown kind is treated the same way.
    EXPECT_EQ(AutoFireModel::GetQuantityBooster(BoosterType::Heal20), 0);
    EXPECT_EQ(AutoFireModel::GetBooster(BoosterType::Unknown), 3.0f);
    EXPECT_EQ(AutoFireModel::GetQuantityBooster(BoosterType::Unknown), 0);
    EXPECT_EQ(m_announced, (std::vector<BoosterType>{BoosterType::MultiShot, BoosterType::Critical}));
}

TEST_F(AutoFireModelTest, CategoryTable) {
    using C = BoosterCategoryType;
    // FastShot counts as a stat although it is among the first-slot kinds, so the two groupings
    // must not be derived from each other. The enum's end marker and a number outside it both fall
    // to Other.
    const std::pair<BoosterType, C> cases[] = {
        {BoosterType::DamageUp, C::Stats},   {BoosterType::HealOnKill, C::Stats},
        {BoosterType::HealFull, C::Healing}, {BoosterType::Heal20, C::Healing},
        {BoosterType::Heal50, C::Healing},   {BoosterType::BouncyWall, C::Bullet},
        {BoosterType::ChainShot, C::Bullet}, {BoosterType::HeadShot, C::Stats},
        {BoosterType::Tanker, C::Stats},     {BoosterType::FastShot, C::Stats},
        {BoosterType::Critical, C::Stats},   {BoosterType::Unknown, C::Other},
        {BoosterType::Lenght, C::Other},     {static_cast<BoosterType>(99), C::Other},
    };
    for (auto [type, category] : cases) {
        EXPECT_EQ(AutoFireModel::CheckBoosterCategoryType(type), category) << static_cast<int>(type);
    }
}

TEST_F(AutoFireModelTest, FirstRollDrawsFromTheFirstSlotKindsAndReelsDiffer) {
    // The configuration lacks every first-slot kind except DamageUp.
    AutoFireModel::config.boosters = {Row(BoosterType::DamageUp), Row(BoosterType::Heal20), Row(BoosterType::Tanker),
                                      Row(BoosterType::HeadShot)};
    // Collects what slot 0 yields, to show later that every allowed kind really turns up.
    std::set<BoosterType> firstSeen;
    for (int roll = 0; roll < 200; ++roll) {
        // The slots are drawn in the order 0, 1, 2, as the later ones have to avoid what this roll
        // already holds. Four configured kinds leave enough choice for that.
        const BoosterType a = AutoFireModel::GetRandomBooster(0);
        const BoosterType b = AutoFireModel::GetRandomBooster(1);
        const BoosterType c = AutoFireModel::GetRandomBooster(2);
        ASSERT_NE(std::find(FIRST_SLOT.begin(), FIRST_SLOT.end(), a), FIRST_SLOT.end());
        EXPECT_NE(a, b);
        EXPECT_NE(b, c);
        EXPECT_NE(a, c);
        // Exactly three entries after each roll: slot 0 starts the list afresh, otherwise kinds
        // from earlier rolls would pile up and block the later reels.
        EXPECT_EQ(AutoFireModel::tempRollBooster, (std::vector<BoosterType>{a, b, c}));
        firstSeen.insert(a);
    }
    // Each draw was found in the list above, so an equal count means the same set. Seven of these
    // kinds have no configuration row, which proves that the first slot does not depend on one.
    EXPECT_EQ(firstSeen.size(), FIRST_SLOT.size());

    // In later rooms slot 0 draws from the configuration too.
    AutoFireModel::currentLevelIndex = 2;
    // The index was raised above; slot 0 now has to stay within the four configured rows.
    for (int roll = 0; roll < 50; ++roll) {
        const BoosterType a = AutoFireModel::GetRandomBooster(0);
        EXPECT_TRUE(a == BoosterType::DamageUp || a == BoosterType::Heal20 || a == BoosterType::Tanker ||
                    a == BoosterType::HeadShot);
    }
}

TEST_F(AutoFireModelTest, TooFewKindsAcceptARepeatAfterTheDrawLimit) {
    AutoFireModel::currentLevelIndex = 1;
    AutoFireModel::config.boosters = {Row(BoosterType::Tanker)};
    EXPECT_EQ(AutoFireModel::GetRandomBooster(0), BoosterType::Tanker);
    // One configured kind can never differ from the first reel. The limit on draws ends the search
    // and lets the repeat through, where an unlimited one would never return.
    EXPECT_EQ(AutoFireModel::GetRandomBooster(1), BoosterType::Tanker);
    EXPECT_EQ(AutoFireModel::GetRandomBooster(2), BoosterType::Tanker);

    AutoFireModel::config.boosters.clear();
    // With no rows there is nothing to repeat, so the answer is Unknown and a warning is logged.
    EXPECT_EQ(AutoFireModel::GetRandomBooster(1), BoosterType::Unknown);
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "no booster rows"));
}

TEST_F(AutoFireModelTest, HeroStatsBonusSumsTheRoomsBefore) {
    StatsLevel attack;
    attack.type = StatsType::Attack;
    // Percentages for each room in turn, given as whole numbers: 10 adds 0.1 to the factor.
    attack.percentBonusEveryLevel = {10.0f, 20.0f, 30.0f};
    AutoFireModel::config.statsLevels = {attack};

    // Room 1 gives 1 + 10/100 = 1.1 and room 2 gives 1 + (10 + 20)/100 = 1.3. From there the
    // factor stands still: rooms 3 and 9 also get 1.3, and the last entry, 30, is not added.
    const std::pair<int, float> cases[] = {{0, 1.0f}, {1, 1.1f}, {2, 1.3f}, {3, 1.3f}, {9, 1.3f}};
    for (auto [room, bonus] : cases) {
        AutoFireModel::currentLevelIndex = room;
        EXPECT_FLOAT_EQ(AutoFireModel::GetHeroStatsBonus(StatsType::Attack), bonus) << "room " << room;
    }
    // A stat without a row gets the neutral factor 1, so callers can multiply without asking
    // first.
    EXPECT_EQ(AutoFireModel::GetHeroStatsBonus(StatsType::Health), 1.0f);
}

TEST_F(AutoFireModelTest, LookupsFallBackToTheFirstRow) {
    AutoFireModel::config.boosters = {Row(BoosterType::Tanker, "Tanker"), Row(BoosterType::HeadShot, "Head Shot")};
    EXPECT_EQ(AutoFireModel::GetBoosterData(BoosterType::HeadShot).name, "Head Shot");
    // ChainShot has no row, so the first one answers. A caller that needs an exact match must
    // compare the kind itself.
    EXPECT_EQ(AutoFireModel::GetBoosterData(BoosterType::ChainShot).name, "Tanker");
    EXPECT_EQ(AutoFireModel::GetBoosterNameDisplay(BoosterType::HeadShot), "Head Shot");

    MonsterBaseStats spider;
    spider.category = MonsterCategory::MonsterSpider;
    spider.health = 70;
    AutoFireModel::config.monsterBaseStats = {spider};
    // The only row is for the spider, and its 70 health is handed out for the fly too.
    EXPECT_EQ(AutoFireModel::config.GetMonsterWorldBaseStats(MonsterCategory::MonsterFly).health, 70);

    WorldStatsScale scale;
    scale.world = 2;
    scale.scaleValue = 1.5f;
    AutoFireModel::config.worldStatsScales = {scale};
    EXPECT_EQ(AutoFireModel::config.GetWorldScaleInfo(2), 1.5f);
    // Scales do not follow the first-row rule: a world without an entry gets 1.0, since borrowing
    // another world's 1.5 would change its balance unnoticed.
    EXPECT_EQ(AutoFireModel::config.GetWorldScaleInfo(0), 1.0f);

    // With no row at all the lookup answers an empty record instead of reading past the end.
    EXPECT_EQ(AutoFireModel::GetSupplyData(BoosterType::HealFull).type, BoosterType::Unknown);
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "no supply row"));
    // The same lookup that fell back to the spider above now has no first row left and answers
    // with a default record and a warning.
    AutoFireModel::config.monsterBaseStats.clear();
    EXPECT_EQ(AutoFireModel::config.GetMonsterWorldBaseStats(MonsterCategory::MonsterFly).health,
              MonsterBaseStats{}.health);
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "no monster stats row"));
}

TEST_F(AutoFireModelTest, EnteringTheModeSavesThePlayerModel) {
    AutoFireModel::UpdateEnteredAutoFire(true);
    // The fallback of -1 tells a key that was never written apart from any stored flag.
    EXPECT_EQ(SettingsStore::GetInt(AutoFireModel::PLAYER_PREF_AUTO_FIRE_ENTERED, -1), 1);
    EXPECT_TRUE(SettingsStore::HasKey("current-skin"));  // the full save ran
    // Cleared in memory only, so the load has to bring the flag back from storage.
    AutoFireModel::entered = false;
    AutoFireModel::LoadData();
    EXPECT_TRUE(AutoFireModel::entered);
}

}  // namespace

TEST_F(AutoFireModelTest, TheSavedModelAndTheAssetLoaderReachTheModelThroughTheirHooks) {
    // The frame lies below the modes: it loads the model's keys and hands it its configuration
    // text through hooks this model sets when it is linked.
    ASSERT_EQ(MainModel::loadAutoFireModel, &AutoFireModel::LoadData);
    ASSERT_NE(GameAssetManager::readAutoFireConfig, nullptr);
    // Starts from an empty configuration, so the worlds and boosters found below can only come
    // from the text passed through the hook.
    AutoFireModel::config = AutoFireConfig{};
    GameAssetManager::readAutoFireConfig(game_tests::ContentText("auto-fire.json"), "auto-fire-config");
    EXPECT_EQ(AutoFireModel::config.worlds.size(), 3u);
    EXPECT_FALSE(AutoFireModel::config.boosters.empty());

    SettingsStore::SetString(AutoFireModel::PLAYER_PREF_AUTO_FIRE_TIMES_PLAYED_TODAY, "1:2");
    // LoadData is not called here directly; the count can reach the auto-fire model only through
    // the hook that the player model's load runs.
    MainModel::LoadUserInfo();
    EXPECT_EQ(AutoFireModel::GetTimesPlayedToday(1), 2) << "the saved model's load reads the auto-fire keys";
}
