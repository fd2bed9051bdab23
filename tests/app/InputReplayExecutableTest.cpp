#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "support/TempDir.h"

namespace {

using app_tests::GameRun;

GameRun Game(const std::string& arguments) { return app_tests::RunGame(arguments); }

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// What a run did, as its log tells: scene switches, presses, sounds, the sample's button count.
std::vector<std::string> Outcome(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        for (const char* what : {"Scene ", "Press ", "Sound ", "Sample button", "Ran "}) {
            if (line.find(what) != std::string::npos) {
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

class InputReplayExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        content = "--content " + std::string(root) + "/content";
    }

    // Each run starts from an empty data folder, as a replay must.
    // A fresh data directory; the HUD shows its pause button from the first level on.
    std::string Fresh(const std::string& name) {
        std::filesystem::remove_all(dir / name);
        const std::filesystem::path remote = dir / "remote.json";
        if (FILE* config = std::fopen(remote.c_str(), "w")) {
            std::fputs("{\"SHOW_BUTTON_PAUSE_AT_LEVEL\": 0}", config);
            std::fclose(config);
        }
        return content + " --data-dir " + (dir / name).string() + " --remote-config " + remote.string();
    }

    test_support::TempDir m_temp;
    std::filesystem::path dir{m_temp.Path()};
    std::string content;
};

// The sample scene's HUD button "Press (Enter)" stands 1010..1250 x 30..120 from the top left of
// 1280 x 720; it answers the Return key and a click.
TEST_F(InputReplayExecutableTest, AWrittenPlaythroughPressesKeysAndClicksAndEndsWithItsFile) {
    Write(dir / "written.json", R"({ "length": 12, "events": [
        [2, "press", "Return"],
        [5, "move", 1130, 645],
        [6, "click", 1130, 645] ] })");
    GameRun run = Game("--sample --headless --replay " + (dir / "written.json").string() + " " + Fresh("a"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Ran 12 frames headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Sample button pressed (1)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Sample button pressed (2)"), std::string::npos) << run.output;
}

TEST_F(InputReplayExecutableTest, ARecordedRunReplaysToTheSameOutcome) {
    // The first level's pause panel: open it, switch the music off, close it.
    const std::string panel = "level-root/mode-normal/canvas/panel-pause/";
    const std::string record = (dir / "level.json").string();
    GameRun first = Game(
        "--headless --frames 300 --seed 5 --press 250:level-root/mode-normal/canvas/button-pause --press 260:" + panel +
        "music --press 270:" + panel + "button-close --record " + record + " " + Fresh("a"));
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string file = Read(record);
    EXPECT_NE(file.find("\"seed\": 5"), std::string::npos) << file;
    EXPECT_NE(file.find("\"length\": 300"), std::string::npos) << file;
    EXPECT_NE(file.find("[260, \"ui\", \"" + panel + "music\"]"), std::string::npos) << file;

    // No --seed, no --press, no --frames: all of it comes from the file.
    GameRun second = Game("--headless --replay " + record + " " + Fresh("b"));
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(Outcome(second.output), Outcome(first.output)) << second.output;
    EXPECT_NE(second.output.find("Press " + panel + "music: clicked"), std::string::npos) << second.output;
    EXPECT_NE(Read(dir / "b" / "settings.json").find("\"music-setting\": 0"), std::string::npos);

    // A replayed run recorded again gives a file that replays the same.
    const std::string again = (dir / "again.json").string();
    Write(dir / "keys.json", R"({"length": 8, "events": [[1, "hold", "Return"], [3, "release", "Return"],
                                 [4, "click", 1130, 645], [6, "ui", "canvas/hud/button-press"]]})");
    GameRun keys =
        Game("--sample --headless --replay " + (dir / "keys.json").string() + " --record " + again + " " + Fresh("c"));
    ASSERT_EQ(keys.status, 0) << keys.output;
    GameRun replayed = Game("--sample --headless --replay " + again + " " + Fresh("d"));
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_EQ(Outcome(replayed.output), Outcome(keys.output));
    EXPECT_NE(replayed.output.find("Sample button pressed (3)"), std::string::npos) << replayed.output;
}

TEST_F(InputReplayExecutableTest, UnusableFilesAreRefusedWithAClearLine) {
    Write(dir / "bad.json", R"({"events": [[0, "hold", "Enter"]]})");
    GameRun bad = Game("--sample --headless --replay " + (dir / "bad.json").string() + " " + Fresh("a"));
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_NE(bad.output.find("bad.json: events[0]: unknown key"), std::string::npos) << bad.output;
    GameRun missing = Game("--sample --headless --replay " + (dir / "none.json").string() + " " + Fresh("a"));
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_NE(missing.output.find("none.json: cannot be read"), std::string::npos) << missing.output;
    EXPECT_EQ(Game("--headless --record").status, 2);

    // Recording over the file being replayed would leave an empty recording in its place.
    Write(dir / "walk.json", R"({"events": [[0, "hold", "A"]]})");
    const std::string walk = (dir / "walk.json").string();
    GameRun same = Game("--sample --headless --replay " + walk + " --record " + (dir / "." / "walk.json").string() +
                        " " + Fresh("a"));
    EXPECT_EQ(same.status, 2) << same.output;
    EXPECT_NE(same.output.find("--record and --replay name the same file"), std::string::npos) << same.output;
    EXPECT_EQ(Read(dir / "walk.json"), R"({"events": [[0, "hold", "A"]]})");

    // A recording that cannot be written fails the run, with a line saying so.
    GameRun unwritable = Game("--sample --headless --frames 3 --record " + (dir / "no-folder" / "play.json").string() +
                              " " + Fresh("a"));
    EXPECT_EQ(unwritable.status, 1) << unwritable.output;
    EXPECT_NE(unwritable.output.find("The input recording could not be written to"), std::string::npos)
        << unwritable.output;
}

}  // namespace
