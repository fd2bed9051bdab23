/*
 * Pins down how LevelConfig maps a growing map level onto a finite level list, finds bosses by
 * level name and decides which level orders it takes over. The index tests compare it with a slow
 * step-by-step walk. The boss tests set the saved map level first, because the navigation starts
 * from it. The remaining tests feed lists from the component, from a remote order or from a
 * record, and check both the resulting list and the logged line.
 */
#include <fstream>

#include "FrameFixture.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "support/TempDir.h"

using namespace game;
using engine::LogType;

namespace {

class LevelConfigTest : public game_tests::FrameFixture {
protected:
    static std::vector<std::string> Names(int n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back("level-" + std::to_string(i));
        return names;
    }
    // The store holds the last finished level and the map level is one above it, so map level 2 is
    // saved as 1.
    static void AtMapLevel(int mapLevel) { MainModel::SaveMapLevel(mapLevel - 1); }
};

// The wrap walk as described: two passes of n, then passes of n - 1, at most 1001 passes.
int WalkedIndex(int level, int n) {
    // With n = 5, level 15 loses 5 twice and then 4, which gives 1, while level 14 stops at 4
    // after two passes. The pass limit also ends the walk for n = 1, where later passes take away
    // nothing.
    for (int passes = 0; level >= n && passes < 1001; ++passes) level -= passes < 2 ? n : n - 1;
    return level;
}

TEST_F(LevelConfigTest, MapLevelsWrapThreeTimesThenSkipTheFirstLevel) {
    LevelConfig& ten = MakeLevelConfig(Names(10));
    // Levels 0 to 29 play the ten entries three times in full. From 30 on a run has nine entries
    // and starts at index 1, so 38 is index 9 and 39 is index 1 again.
    const std::pair<int, int> cases[] = {{9, 9}, {10, 0}, {29, 9}, {30, 1}, {38, 9}, {39, 1}};
    for (auto [level, index] : cases) EXPECT_EQ(ten.GetRealLevelIndex(level), index) << level;

    ten.levels = Names(5);
    const std::pair<int, int> five[] = {{10, 0}, {14, 4}, {15, 1}, {18, 4}, {19, 1}};
    for (auto [level, index] : five) EXPECT_EQ(ten.GetRealLevelIndex(level), index) << level;

    for (int n : {2, 3, 5, 10, 24}) {
        ten.levels = Names(n);
        // The highest level here needs 2 passes of n and 990 of n - 1, which is 992 in all. That
        // stays below the walk's limit of 1001, so the two results are comparable throughout.
        for (int level = 0; level < 3 * n + 990 * (n - 1); ++level) {
            ASSERT_EQ(ten.GetRealLevelIndex(level), WalkedIndex(level, n)) << "n " << n << " level " << level;
        }
    }
}

TEST_F(LevelConfigTest, ShortListsAndOutOfRangeLevelsStayPlayable) {
    LevelConfig& config = MakeLevelConfig({"only"});
    // With a single entry there is no shorter run to fall back on, so each level maps to index 0.
    for (int level : {0, 1, 5, 1'000'000}) {
        EXPECT_EQ(config.GetRealLevelIndex(level), 0) << level;
        EXPECT_EQ(config.GetLevelName(config.GetRealLevelIndex(level)), "only");
    }

    config.levels = Names(4);
    EXPECT_EQ(config.GetRealLevelIndex(-3), 0);
    const int far = config.GetRealLevelIndex(2'000'000'000);  // beyond the walk's pass limit
    // Only the range is checked this far out. Index 0 is excluded because the first level is
    // skipped after the third run.
    EXPECT_GE(far, 1);
    EXPECT_LT(far, 4);

    m_log.Clear();
    // An index past either end falls back to the first name and logs one warning, hence the count
    // of two.
    EXPECT_EQ(config.GetLevelName(4), "level-0");
    EXPECT_EQ(config.GetLevelName(-1), "level-0");
    EXPECT_EQ(m_log.Count(LogType::Warning), 2);

    // An empty list still gives usable answers: index 0, and the index itself as the level name.
    config.levels.clear();
    EXPECT_EQ(config.GetRealLevelIndex(7), 0);
    EXPECT_EQ(config.GetLevelName(0), "0");
    EXPECT_EQ(config.GetNextBossName(), "");
    EXPECT_EQ(config.GetLastBossLevel(), 0);
}

TEST_F(LevelConfigTest, BossNavigation) {
    LevelConfig& config = MakeLevelConfig({"l1", "l2-boss", "l3", "l4"});
    AtMapLevel(2);
    EXPECT_EQ(config.GetNextBossLevel(), 5);  // index 1 of the next run
    // The result is the level after the last boss passed, where the current segment starts. The
    // boss is at 1, so the answer is 2. On the boss level itself the segment is still the one that
    // began at 0.
    EXPECT_EQ(config.GetLastBossLevel(), 2);

    struct Case {
        int mapLevel, next, last;
    };
    const Case cases[] = {
        {0, 1, 0},             // before the first boss: the segment starts at 0
        {1, 1, 0},             // the boss level itself
        {3, 5, 2}, {4, 5, 2},  // index 0 of the second run: the previous run's boss
        {5, 5, 2},
    };
    for (const Case& c : cases) {
        AtMapLevel(c.mapLevel);
        EXPECT_EQ(config.GetNextBossLevel(), c.next) << c.mapLevel;
        EXPECT_EQ(config.GetLastBossLevel(), c.last) << c.mapLevel;
    }
    // Given an index, the search does not wrap into the next run: from 2 it finds no boss and ends
    // at 4, the size of the list.
    EXPECT_EQ(config.GetNextBossLevel(2), 4);  // walks to the end of the list only
    EXPECT_EQ(config.GetNextBossLevel(0), 1);
    // A map level is wrapped before its name is tested: 5 is index 1, the boss, and 6 is index 2.
    EXPECT_TRUE(config.IsBossLevel(5));
    EXPECT_FALSE(config.IsBossLevel(6));

    config.levels = {"forest-1", "forest-boss-2", "cave-1"};
    AtMapLevel(2);
    // Index 2 is past the boss, so the name comes from the next run, and the part before "boss" is
    // cut off.
    EXPECT_EQ(config.GetNextBossName(), "boss-2");

    // Without a boss the searches still end and give numbers. The map level is still 2, which is
    // index 0 of the second run of two.
    config.levels = {"forest-1", "forest-2"};  // no boss at all
    EXPECT_EQ(config.GetNextBossName(), "");
    EXPECT_EQ(config.GetNextBossLevel(), 4);
    EXPECT_EQ(config.GetLastBossLevel(), 1);
}

TEST_F(LevelConfigTest, NameTestsIgnoreCase) {
    EXPECT_TRUE(LevelConfig::IsMotoLevel("Moto-1"));
    EXPECT_TRUE(LevelConfig::IsMotoLevel("desert-MOTO"));
    // The word has to appear unbroken, though it may stand anywhere in the name.
    EXPECT_FALSE(LevelConfig::IsMotoLevel("mot-o"));
    EXPECT_TRUE(LevelConfig::IsHelicopterLevel("cave-Helicopter-1"));
    EXPECT_TRUE(LevelConfig::IsBossLevel("BOSS"));
    EXPECT_TRUE(LevelConfig::IsBonusLevel("forest-bonus-1"));
    EXPECT_TRUE(LevelConfig::IsSkinLevel("desert-skin-1"));
    EXPECT_FALSE(LevelConfig::IsSkinLevel("desert-1"));
}

TEST_F(LevelConfigTest, RemoteLevelOrderIsAcceptedOnlyAsPlainLevelNames) {
    LevelConfig& config = MakeLevelConfig({"a", "b", "c"});
    // An order that is empty, or empty once blanks are removed, leaves the current list alone.
    config.UpdateSortDefault({});
    EXPECT_EQ(config.levels.size(), 3u);
    config.UpdateSortDefault({"   "});
    EXPECT_EQ(config.levels.size(), 3u);

    // Names are trimmed and blank ones dropped, so two of the three entries remain.
    config.UpdateSortDefault({"x", " y", ""});
    EXPECT_EQ(config.levels, (std::vector<std::string>{"x", "y"}));

    // One bad name refuses the whole order: the valid "forest-1" beside it is not taken over
    // either.
    for (const char* bad : {"../../etc/passwd", "level/1", "a b", "C:\\x", "name.json"}) {
        m_log.Clear();
        config.UpdateSortDefault({"forest-1", bad});
        EXPECT_EQ(config.levels, (std::vector<std::string>{"x", "y"})) << bad;
        EXPECT_TRUE(m_log.Contains(LogType::Warning, "refused")) << bad;
    }
}

// Valid names of levels the content lacks would send every level home: the order is refused.
TEST_F(LevelConfigTest, ARemoteLevelOrderNamingLevelsTheCatalogLacksIsRefused) {
    engine::CatalogFile file;
    for (const char* address : {"level-forest-1", "level-forest-2", "Home"}) {
        engine::CatalogEntry entry;
        entry.address = address;
        entry.file = std::string(address) + ".json";
        file.assets.emplace(address, entry);
    }
    engine::AssetCatalog::Main().Load(file, "content");
    LevelConfig& config = MakeLevelConfig({"forest-1"});

    // A name is looked up with "level-" in front. "Home" is therefore refused although the catalog
    // has that address, and "level-forest-1" is refused because the prefix would be doubled.
    for (const std::vector<std::string>& order :
         std::vector<std::vector<std::string>>{{"forest-2", "desert-9"}, {"Home"}, {"forest-1", "level-forest-1"}}) {
        m_log.Clear();
        config.UpdateSortDefault(order);
        EXPECT_EQ(config.levels, std::vector<std::string>{"forest-1"}) << order.back();
        EXPECT_TRUE(m_log.Contains(LogType::Warning, "not in the content catalog")) << order.back();
    }
    config.UpdateSortDefault({" forest-2", "forest-1 "});
    EXPECT_EQ(config.levels, (std::vector<std::string>{"forest-2", "forest-1"}));
}

TEST_F(LevelConfigTest, TheFirstLevelListStaysTheInstance) {
    LevelConfig& first = MakeLevelConfig({"a"});
    MakeLevelConfig({"b"});
    EXPECT_EQ(LevelConfig::instance.Get(), &first);
}

// A map level must name one place in the list: a list naming a level twice plays its first
// place only, and a remote order that does is refused; each says so.
TEST_F(LevelConfigTest, ALevelListedTwiceIsRefusedWithALine) {
    // The object stays dormant until its fields are set, because the list is checked when the
    // component wakes.
    auto& object = engine::GameObject::CreateDormant("level-config");
    auto* config = object.AddComponent<LevelConfig>();
    config->levels = {"a", "b", "a", "c", "b"};
    object.WakeDormant();
    EXPECT_EQ(config->levels, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(m_log.Contains(LogType::Error, "\"a\" is listed twice"));
    EXPECT_TRUE(m_log.Contains(LogType::Error, "\"b\" is listed twice"));

    m_log.Clear();
    // The third name equals the first only after trimming, so trimming must come before the search
    // for duplicates.
    config->UpdateSortDefault({"c", "a", " c"});
    EXPECT_EQ(config->levels, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"c\" comes twice"));
}

// The loading scene names the level list record rather than holding a copy of it: the list,
// its start and its cache switch come from the record; a record that cannot be read leaves the
// component's own values, with a line.
TEST_F(LevelConfigTest, AListNamingARecordPlaysTheRecordsLevels) {
    const test_support::TempDir dir;
    const std::string& folder = dir.Path();
    // The record repeats "x" to show that a list read from a record goes through the same
    // duplicate check.
    std::ofstream(dir.File("levels.json")) << R"({"levelStart": 2, "loadFromCache": false, "levels": ["x", "y", "x"]})";
    engine::CatalogFile file;
    engine::CatalogEntry entry;
    entry.address = "level-list";
    entry.kind = engine::AssetKind::Text;
    entry.file = "levels.json";
    file.assets.emplace(entry.address, entry);
    engine::AssetCatalog::Main().Load(file, folder);

    for (const char* named : {"level-list", "no-such-list"}) {
        SCOPED_TRACE(named);
        m_log.Clear();
        auto& object = engine::GameObject::CreateDormant("level-config");
        auto* config = object.AddComponent<LevelConfig>();
        config->levels = {"own"};
        config->m_levelList = named;
        object.WakeDormant();
        const bool read = std::string(named) == "level-list";
        const std::vector<std::string> expected =
            read ? std::vector<std::string>{"x", "y"} : std::vector<std::string>{"own"};
        EXPECT_EQ(config->levels, expected);
        EXPECT_EQ(config->levelStart, read ? 2 : 0);
        // The component's own value is true and the record says false, so a false here can only
        // have come from the record.
        EXPECT_EQ(config->loadFromCache, !read);
        EXPECT_EQ(m_log.Contains(LogType::Error, "cannot be read"), !read);
    }
}

}  // namespace
