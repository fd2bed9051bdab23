#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameProcess.h"
#include "app/PixelProbe.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteTable.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

using HomeRun = app_tests::GameRun;
using app_tests::ExpectProbes;
using app_tests::Probe;
using app_tests::RunGame;

/// Runs of the executable whose start goes home: the stored "FORCE_PLAY_BEGIN" is off and the
/// stand-in's remote configuration keeps it off.
class HomeExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "data");
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        content = std::string(root) + "/content";
        Write(dir / "data" / "settings.json", "{\"FORCE_PLAY_BEGIN\": 0}");
        Write(dir / "remote.json", "{\"FORCE_PLAY_BEGIN\": false}");
        common = "--content " + content + " --data-dir " + (dir / "data").string() + " --remote-config " +
                 (dir / "remote.json").string();
    }
    void TearDown() override { SpriteTable::Clear(); }
    static void Write(const std::filesystem::path& path, const char* text) {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }
    test_support::TempDir m_temp;
    std::filesystem::path dir{m_temp.Path()};
    std::string content;
    std::string common;
};

// The home screen opens through the iris: 1 s in the iris is a window around the centre, once
// open the counters, the level label and Play are where they stand.
TEST_F(HomeExecutableTest, TheHomeScreenOpensThroughTheIris) {
    ASSERT_TRUE(SpriteTable::LoadFile(content + "/sprites.json"));
    const Color black{0, 0, 0, 1};
    // A new player's room: its default wall behind everything.
    const Color background = SpriteTable::Get("Tuong1").color;
    const Color play = SpriteTable::Get("button-green").color;
    const Color counter = SpriteTable::Get("panel-dark").color;
    struct Shot {
        int frames;
        std::vector<Probe> probes;
    };
    const Shot shots[] = {
        {46 + 60,
         {{"the corner behind the iris", 20, 20, black}, {"the centre inside the iris", 640, 545, background}}},
        {46 + 130,
         {{"Play", 560, 660, play},
          {"the coin counter", 250, 70, counter},
          {"the open corner", 1250, 300, background}}},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.frames);
        const std::string file = (dir / "home.bmp").string();
        HomeRun run = RunGame("--screenshot " + file + " --frames " + std::to_string(shot.frames) + " " + common);
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_NE(run.output.find("Scene Home at frame 46"), std::string::npos) << run.output;
        PixelBuffer pixels = PixelBuffer::LoadBmp(file);
        ASSERT_EQ(pixels.width(), 1280);
        ExpectProbes(pixels, shot.probes, 0.01f);
    }
}

// Play on the home screen closes the iris and the level scene follows, with the home music
// before it and no error on the way.
TEST_F(HomeExecutableTest, PlayOnTheHomeScreenLeadsToTheLevel) {
    HomeRun run = RunGame("--headless --frames 400 --press 200:canvas/main-panel/button-play " + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Scene Home at frame"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Sound music-main (loop)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Press canvas/main-panel/button-play: clicked"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Scene Level at frame"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[E]"), std::string::npos) << run.output;
}

}  // namespace
