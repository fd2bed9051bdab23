// Every shipped auto-fire world whose rooms the catalog holds, run through the executable from
// the home screen as a player meets it: the auto-fire button, the popup's play, every room of
// the world in turn (the reels and the supply station where a room has them), and back home.
// Its written playthrough is content/levels/level-auto-fire-WORLD.play.json, WORLD being the
// name of its first room without the room number ("jungle" for "jungle-1"). Each run starts from
// a fresh data directory in which the mode is unlocked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "support/TempDir.h"

namespace {

struct ShippedWorld {
    std::string name;  ///< "jungle"
    int index = 0;
    std::vector<std::string> rooms;
};

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<ShippedWorld> ShippedWorlds(const std::string& content) {
    const nlohmann::json config = ReadJson(content + "/config/auto-fire.json");
    const nlohmann::json catalog = ReadJson(content + "/catalog.json");
    std::vector<ShippedWorld> shipped;
    if (!config.is_object() || !catalog.is_object()) return shipped;
    for (size_t i = 0; i < config["worlds"].size(); ++i) {
        ShippedWorld world{"", static_cast<int>(i), {}};
        for (const auto& path : config["worlds"][i]["levelPaths"]) world.rooms.push_back(path.get<std::string>());
        if (world.rooms.empty() || !catalog["assets"].contains("level-auto-fire-" + world.rooms[0])) continue;
        world.name = world.rooms[0].substr(0, world.rooms[0].rfind('-'));
        shipped.push_back(world);
    }
    return shipped;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

std::string Tail(const std::string& output, size_t lines = 25) {
    size_t at = output.size();
    for (size_t n = 0; n <= lines && at != std::string::npos && at > 0; ++n) at = output.rfind('\n', at - 1);
    return at == std::string::npos ? output : output.substr(at + 1);
}

}  // namespace

TEST(AutoFirePlaythroughTest, EveryShippedWorldIsPlayedThroughFromTheHomeScreen) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "run through ctest";
    const std::string content = std::string(root) + "/content";
    const std::vector<ShippedWorld> worlds = ShippedWorlds(content);
    ASSERT_FALSE(worlds.empty()) << "no auto-fire world has its rooms in the catalog";
    const test_support::TempDir temp;
    const std::filesystem::path dir(temp.Path());
    for (const ShippedWorld& world : worlds) {
        SCOPED_TRACE(world.name);
        for (const std::string& room : world.rooms)
            EXPECT_TRUE(ReadJson(content + "/catalog.json")["assets"].contains("level-auto-fire-" + room))
                << room << " has no template";
        const std::filesystem::path playthrough = content + "/levels/level-auto-fire-" + world.name + ".play.json";
        ASSERT_TRUE(std::filesystem::exists(playthrough)) << world.name << " has no playthrough";
        const std::filesystem::path data = dir / world.name;
        std::filesystem::create_directories(data);
        std::ofstream(data / "settings.json")
            << nlohmann::json{{"FORCE_PLAY_BEGIN", 0}, {"map-level", 24}}.dump() << "\n";
        std::ofstream(dir / "remote.json") << "{\"FORCE_PLAY_BEGIN\": false}\n";
        const app_tests::GameRun run = app_tests::RunGame(
            "--headless --content " + content + " --data-dir " + data.string() + " --remote-config " +
            (dir / "remote.json").string() + " --replay " + playthrough.string());
        EXPECT_EQ(run.status, 0) << Tail(run.output);
        // Each room is completed once; the last one ends the run with a win, back home.
        EXPECT_EQ(Count(run.output, " won with "), world.rooms.size()) << Tail(run.output);
        EXPECT_NE(run.output.find("the auto-fire run is won"), std::string::npos) << Tail(run.output);
        EXPECT_EQ(run.output.find("[E]"), std::string::npos) << Tail(run.output);
        const nlohmann::json stored = ReadJson(data / "settings.json");
        ASSERT_TRUE(stored.is_object());
        EXPECT_EQ(stored.value("auto-fire-times-played-today", ""), std::to_string(world.index) + ":1");
        EXPECT_EQ(stored.value("auto-fire-entered", 0), 1);
    }
}
