// Every shipped level, run through the executable as a player would meet it: its written
// playthrough must win it, and its first moments must show the player and the HUD.
//
// A shipped level is a name of content/config/levels.json whose template "level-NAME" the
// catalog (content/catalog.json) holds. Its playthrough is content/levels/level-NAME.play.json
// (the --replay format), replayed headless from a fresh data directory whose settings.json holds
// only {"map-level": i - 1}, i being the level's index in the list, so the game starts level i.
// The run wins when it stores "map-level" = i and credits the coins it picked up five-fold.
// Every level of the list is shipped, or is named in levels-not-built-yet.txt beside this file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/PixelProbe.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteTable.h"
#include "support/TempDir.h"

using namespace engine;

using app_tests::Near;
using app_tests::Probe;

namespace {

constexpr int COIN_RATIO = 5;  // coins credited for each coin picked up
const std::string COIN_PICKUP = "Sound collect-coin at";

struct ShippedLevel {
    std::string name;
    int index = 0;  ///< its place in the level list
};

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

/// Every level of the list, in list order.
std::vector<ShippedLevel> ListedLevels(const std::string& content) {
    const nlohmann::json list = ReadJson(content + "/config/levels.json");
    std::vector<ShippedLevel> listed;
    if (!list.is_object() || !list["levels"].is_array()) return listed;
    const nlohmann::json& names = list["levels"];
    for (size_t i = 0; i < names.size(); ++i) listed.push_back({names[i].get<std::string>(), static_cast<int>(i)});
    return listed;
}

bool InCatalog(const std::string& content, const std::string& name) {
    const nlohmann::json catalog = ReadJson(content + "/catalog.json");
    return catalog.is_object() && catalog["assets"].contains("level-" + name);
}

/// The levels of the list that the catalog can load, in list order.
std::vector<ShippedLevel> ShippedLevels(const std::string& content) {
    std::vector<ShippedLevel> shipped;
    for (const ShippedLevel& level : ListedLevels(content)) {
        if (InCatalog(content, level.name)) shipped.push_back(level);
    }
    return shipped;
}

/// The shipped levels as the test program starts, one test case each. ctest lists the cases
/// before it runs them, when no environment is set: the source folder the program was built from
/// stands in. The program is rebuilt when the level list or the catalog changes, so its cases
/// follow them (tests/app/CMakeLists.txt).
std::vector<ShippedLevel> ShippedLevelCases() {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return ShippedLevels(std::string(root ? root : GAME_SOURCE_ROOT) + "/content");
}

void PrintTo(const ShippedLevel& level, std::ostream* out) { *out << level.name; }

/// The names of levels-not-built-yet.txt: one a line, '#' starts a comment line.
std::vector<std::string> LevelsNotBuiltYet(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') names.push_back(line);
    }
    return names;
}

std::filesystem::path PlaythroughOf(const std::string& content, const std::string& name) {
    return std::filesystem::path(content + "/levels/level-" + name + ".play.json");
}

/// A motorbike or helicopter level: its camera frames the vehicle ahead of the view's middle.
bool IsVehicleLevel(const std::string& name) {
    return name.find("moto") != std::string::npos || name.find("helicopter") != std::string::npos;
}

/// The level's template file places the prefab.
bool LevelPlaces(const std::string& content, const std::string& name, const std::string& prefab) {
    const nlohmann::json catalog = ReadJson(content + "/catalog.json");
    const nlohmann::json& entry = catalog["assets"]["level-" + name];
    if (!entry.is_object() || !entry["file"].is_string()) return false;
    std::ifstream in(content + "/" + entry["file"].get<std::string>());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("\"prefab\": \"" + prefab + "\"") != std::string::npos;
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

/// The last lines of a run's output: where the run ended up.
std::string Tail(const std::string& output, int lines = 30) {
    size_t at = output.size();
    for (int n = 0; n <= lines && at != std::string::npos && at > 0; ++n) at = output.rfind('\n', at - 1);
    return at == std::string::npos ? output : output.substr(at + 1);
}

}  // namespace

class LevelPlaythroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        content = std::string(root) + "/content";
        levels = ShippedLevels(content);
        ASSERT_FALSE(levels.empty()) << "no level of the list has a template in the catalog";
    }
    void TearDown() override { SpriteTable::Clear(); }

    std::filesystem::path DataDirOf(const ShippedLevel& level) const { return dir / level.name; }

    /// A fresh data directory in which the last level finished is the one before `level`.
    std::string FreshDataDirFor(const ShippedLevel& level) {
        const std::filesystem::path data = DataDirOf(level);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream(data / "settings.json") << "{\"map-level\": " << level.index - 1 << "}\n";
        return data.string();
    }

    test_support::TempDir m_temp;
    std::filesystem::path dir{m_temp.Path()};
    std::string content;
    std::vector<ShippedLevel> levels;
};

// A level of the list is built (a template in the catalog and a written playthrough) or is
// named in the one list of levels not built yet, which names nothing else.
TEST_F(LevelPlaythroughTest, EveryLevelOfTheListIsBuiltOrNamedAsNotBuiltYet) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const std::filesystem::path file = std::filesystem::path(root) / "tests/app/levels-not-built-yet.txt";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::vector<std::string> notBuilt = LevelsNotBuiltYet(file);
    const std::set<std::string> waiting(notBuilt.begin(), notBuilt.end());
    EXPECT_EQ(waiting.size(), notBuilt.size()) << "a level is named twice in " << file;
    std::set<std::string> listed;
    for (const ShippedLevel& level : ListedLevels(content)) {
        listed.insert(level.name);
        const bool hasTemplate = InCatalog(content, level.name);
        const bool hasPlaythrough = std::filesystem::exists(PlaythroughOf(content, level.name));
        if (waiting.count(level.name)) {
            EXPECT_FALSE(hasTemplate) << "level " << level.name << " is built: take it off " << file;
            continue;
        }
        EXPECT_TRUE(hasTemplate) << "level " << level.name << " has no template level-" << level.name
                                 << " in the catalog and is not named in " << file;
        EXPECT_TRUE(hasPlaythrough) << "level " << level.name << " has no written playthrough "
                                    << PlaythroughOf(content, level.name) << " and is not named in " << file;
    }
    for (const std::string& name : notBuilt) EXPECT_TRUE(listed.count(name)) << name << " is not in the level list";
}

/// One shipped level per test case: ctest runs the levels side by side, each in its own process.
class ShippedLevelTest : public LevelPlaythroughTest, public ::testing::WithParamInterface<ShippedLevel> {};

TEST_P(ShippedLevelTest, IsWonByItsPlaythrough) {
    const ShippedLevel& level = GetParam();
    const std::filesystem::path playthrough = PlaythroughOf(content, level.name);
    ASSERT_TRUE(std::filesystem::exists(playthrough))
        << "level " << level.name << " has no playthrough " << playthrough;
    const app_tests::GameRun run = app_tests::RunGame("--headless --content " + content + " --data-dir " +
                                                      FreshDataDirFor(level) + " --replay " + playthrough.string());
    ASSERT_EQ(run.status, 0) << "level " << level.name << ": the run failed\n" << run.output;
    const nlohmann::json stored = ReadJson(DataDirOf(level) / "settings.json");
    ASSERT_TRUE(stored.is_object()) << "level " << level.name << ": the stored settings do not read\n"
                                    << Tail(run.output);
    const int mapLevel = stored.value("map-level", -2);
    EXPECT_EQ(mapLevel, level.index) << "level " << level.name
                                     << " was not won by its playthrough (the stored map level)\n"
                                     << Tail(run.output);
    // The log counts map levels from 1.
    const std::string won = "GameController: level " + std::to_string(level.index + 1) + " won with ";
    const size_t at = run.output.find(won);
    ASSERT_NE(at, std::string::npos) << "level " << level.name
                                     << " was not won by its playthrough (no win in the log)\n"
                                     << Tail(run.output);
    const int coins = std::atoi(run.output.c_str() + at + won.size());
    EXPECT_GT(coins, 0) << "level " << level.name << ": the playthrough picks up no coin";
    // Every pick-up in the level sounds once and is worth at least one coin (a monster's coin
    // is worth more); what follows the win (the home screen's count-up, or the next level a
    // motorbike ride goes on to) is not counted.
    const std::string inLevel = run.output.substr(0, at);
    EXPECT_GE(coins, Count(inLevel, COIN_PICKUP)) << "level " << level.name;
    EXPECT_EQ(stored.value("user-coin", -1), coins * COIN_RATIO)
        << "level " << level.name << ": " << coins << " coins picked up";
}

// The level's start at 1280 x 720 once the iris has opened: the player where the camera frames
// it (two units left of the middle of the view and a little above it) and the HUD's avatar,
// health bar and coin board where it puts them. A boss level starts with the boss's intro and
// its boost offer: its shot is taken once the offer is closed, and its HUD shows the boss's bar
// where the coin board would be. A vehicle level frames its vehicle in the left part of the
// view, the way ahead on the right; a flight that starts with the tap hint is shot once the hint
// is tapped away.
TEST_P(ShippedLevelTest, StartsWithThePlayerAndTheHudInView) {
    const ShippedLevel& level = GetParam();
    ASSERT_TRUE(SpriteTable::LoadFile(content + "/sprites.json"));
    const Color player = SpriteTable::Get("player").color;
    const Color vehicle = SpriteTable::Get("moto").color;
    ASSERT_TRUE(Near(vehicle, SpriteTable::Get("helicopter").color)) << "the vehicles share a colour";
    std::vector<Probe> probes = {
        {"the avatar of the current skin", 40, 50, SpriteTable::Get("avatar-1").color},
        {"the full health bar", 250, 50, SpriteTable::Get("bar-health").color},
        {"the coin board's icon", 36, 145, SpriteTable::Get("icon-coin").color},
        {"the player bar", 300, 100, SpriteTable::Get("panel-dark").color},
    };
    constexpr size_t COIN_BOARD = 2;
    const bool boss = level.name.find("boss") != std::string::npos;
    if (boss) probes[COIN_BOARD] = {"the boss's full bar", 660, 40, SpriteTable::Get("bar-boss").color};
    const std::string file = (dir / (level.name + ".bmp")).string();
    std::string frames = boss ? " --frames 480 --press 450:level-root/mode-normal/canvas/panel-boost-items/button-close"
                              : " --frames 360";
    if (LevelPlaces(content, level.name, "trigger-hand-tutorial"))
        frames += " --press 300:level-root/mode-helicopter/hand-tutorial";
    const app_tests::GameRun run = app_tests::RunGame("--screenshot " + file + frames + " --content " + content +
                                                      " --data-dir " + FreshDataDirFor(level));
    ASSERT_EQ(run.status, 0) << "level " << level.name << ": the run failed\n" << run.output;
    EXPECT_NE(run.output.find("level_name, " + level.name + "]"), std::string::npos)
        << "level " << level.name << " did not start\n"
        << run.output;
    const PixelBuffer shot = PixelBuffer::LoadBmp(file);
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    if (IsVehicleLevel(level.name)) {
        // The bike's frame (1.7 x 0.6 units) or the helicopter's body (4.4 x 1.9), left of the
        // middle: a good part of it shows the vehicles' colour.
        int vehiclePixels = 0;
        for (int y = 0; y < 720; ++y) {
            for (int x = 0; x < 640; ++x) vehiclePixels += Near(shot.At(x, y), vehicle) ? 1 : 0;
        }
        EXPECT_GT(vehiclePixels, 2000) << "level " << level.name << ": the vehicle is not in the left of the view";
    } else {
        // The player's torso, 0.6 x 0.62 units (about 43 x 45 pixels) around (496, 332): most of
        // the box inside it shows the first skin's colour (its belt and strap take the rest).
        int playerPixels = 0;
        for (int y = 310; y < 342; ++y) {
            for (int x = 478; x < 514; ++x) playerPixels += Near(shot.At(x, y), player) ? 1 : 0;
        }
        EXPECT_GT(playerPixels, 36 * 32 / 2)
            << "level " << level.name << ": the player is not where the camera frames it";
    }
    app_tests::ExpectProbes(shot, probes, 2.5f / 255.0f, "level " + level.name + ", ");
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, ShippedLevelTest, ::testing::ValuesIn(ShippedLevelCases()),
                         [](const ::testing::TestParamInfo<ShippedLevel>& info) {
                             return app_tests::TestCaseName(info.param.name);
                         });
