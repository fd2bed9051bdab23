#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/PixelProbe.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteTable.h"
#include "support/TempDir.h"

using namespace engine;

using app_tests::ExpectProbes;
using app_tests::Near;
using app_tests::Probe;

namespace {

using RunResult = app_tests::GameRun;

// Runs the game with arguments, capturing what it prints.
RunResult Game(const std::string& arguments) { return app_tests::RunGame(arguments); }

}  // namespace

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        content = std::string(root) + "/content";
        common = "--content " + content + " --data-dir " + (dir / "data").string();
    }
    void TearDown() override { SpriteTable::Clear(); }
    test_support::TempDir m_temp;
    std::filesystem::path dir{m_temp.Path()};
    std::string content;
    std::string common;
};

// The sample scene at 1280 x 720: a camera 9 units high (80 pixels a unit) centred on the
// origin, the ground 16 x 1 at (0, -4), a door 1.2 x 2.2 at (6, -2.4), and the HUD button
// "button-press" 240 x 90, 30 pixels in from the top-right corner.
TEST_F(ExecutableTest, AScreenshotShowsTheSampleSceneWhereItStands) {
    std::string file = (dir / "shot.bmp").string();
    RunResult run = Game("--sample --screenshot " + file + " --frames 3 " + common);
    ASSERT_EQ(run.status, 0) << run.output;
    PixelBuffer shot = PixelBuffer::LoadBmp(file);
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    ASSERT_TRUE(SpriteTable::LoadFile(content + "/sprites.json"));
    const Probe probes[] = {
        {"ground (world 0.5, -4)", 680, 680, SpriteTable::Get("ground").color},
        {"door beside its panels (world 6.5, -3.2)", 1160, 616, SpriteTable::Get("door").color},
        {"HUD button", 1030, 40, SpriteTable::Get("button").color},
        {"background (world 2, -1.25)", 800, 460, {0.08f, 0.09f, 0.12f, 1}},
        {"background (top middle)", 640, 5, {0.08f, 0.09f, 0.12f, 1}},
    };
    ExpectProbes(shot, probes);
}

TEST_F(ExecutableTest, APngScreenshotAtAnotherSize) {
    std::string file = (dir / "shot.png").string();
    RunResult run = Game("--sample --screenshot " + file + " --size 640x360 --frames 1 " + common);
    ASSERT_EQ(run.status, 0) << run.output;
    std::error_code error;
    EXPECT_GT(std::filesystem::file_size(file, error), 1000u);
    FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char header[24] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ((header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19]), 640) << "IHDR width";
    EXPECT_EQ((header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23]), 360) << "IHDR height";
}

TEST_F(ExecutableTest, HeadlessRunsPressUiByPathAndRefuseBadFlags) {
    RunResult run =
        Game("--sample --headless --frames 5 --seed 7 --press 2:canvas/hud/button-press --press 3:canvas/hud/nothing " +
             common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Ran 5 frames headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Press canvas/hud/button-press: clicked"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Sample button pressed (1)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Press canvas/hud/nothing: not found"), std::string::npos) << run.output;
    for (const char* bad : {"--frames many", "--size 12", "--press button", "--seed -1", "--realtime-from soon"}) {
        EXPECT_EQ(Game(std::string("--headless ") + bad + " " + common).status, 2) << bad;
    }
}

// The game's loading screen at 1280 x 720, one second in (the consent stand-in never answers,
// so the screen stays): the bar 800 x 36 centred 120 pixels above the bottom, its fill inset
// 4 pixels and linear to 0.85 over 3 s, so about 0.28 full (the edge near x = 465).
TEST_F(ExecutableTest, AScreenshotShowsTheLoadingScreenWithItsBarWhereItStands) {
    std::string file = (dir / "loading.bmp").string();
    RunResult run = Game("--screenshot " + file + " --frames 60 --consent no-answer " + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Scene Loading at frame 0"), std::string::npos) << run.output;
    PixelBuffer shot = PixelBuffer::LoadBmp(file);
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    ASSERT_TRUE(SpriteTable::LoadFile(content + "/sprites.json"));
    const Color fill = SpriteTable::Get("bar-fill").color;
    const Color back = SpriteTable::Get("bar-back").color;
    const Probe probes[] = {
        {"bar fill at its start", 250, 600, fill},
        {"bar fill before its edge", 440, 600, fill},
        {"bar back past the fill's edge", 500, 600, back},
        {"bar back at its end", 1030, 600, back},
        {"background (loading artwork 0)", 100, 100, SpriteTable::Get("background").color},
        {"background below the bar", 640, 690, SpriteTable::Get("background").color},
    };
    ExpectProbes(shot, probes);
}

// Headless, frames back to back: the start-up runs and hands over to the first scene (the level
// scene by the built-in "FORCE_PLAY_BEGIN"); once a fetch has stored it off, the next start goes
// home.
TEST_F(ExecutableTest, HeadlessStartUpReachesTheFirstSceneAndExitsCleanly) {
    RunResult first = Game("--headless --frames 600 " + common);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Scene Loading at frame 0"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Scene Level at frame"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Ran 600 frames headless"), std::string::npos) << first.output;

    std::string remote = (dir / "remote.json").string();
    FILE* f = std::fopen(remote.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("{\"FORCE_PLAY_BEGIN\": false}", f);
    std::fclose(f);
    ASSERT_EQ(Game("--headless --frames 600 --remote-config " + remote + " " + common).status, 0);
    RunResult home = Game("--headless --frames 600 --remote-config " + remote + " " + common);
    ASSERT_EQ(home.status, 0) << home.output;
    EXPECT_NE(home.output.find("Scene Home at frame"), std::string::npos) << home.output;
    EXPECT_EQ(home.output.find("[E]"), std::string::npos) << home.output;
}

// Every file the game reads from outside may fail to read half way (a disk's EIO; a link to
// /proc/self/mem does the same): each says which file and why, and the game plays on with its
// defaults. A replay it cannot read stops the run before it starts.
TEST_F(ExecutableTest, FilesThatFailToReadAreNamedAndTheGameGoesOn) {
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    const std::filesystem::path mem = "/proc/self/mem";
    for (const char* file : {"settings.json", "stand-ins.json", "qelt_tracking_queue.json", "qelt_tracking_state.json"})
        std::filesystem::create_symlink(mem, data / file);
    std::filesystem::create_symlink(mem, dir / "remote.json");
    std::filesystem::create_symlink(mem, dir / "conversion.json");
    RunResult run = Game("--headless --frames 120 --remote-config " + (dir / "remote.json").string() +
                         " --conversion-data " + (dir / "conversion.json").string() + " " + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Ran 120 frames headless"), std::string::npos) << run.output;
    for (const char* named : {"settings.json", "stand-ins.json", "remote.json", "conversion.json"}) {
        const size_t at = run.output.find(named + std::string("' is corrupt (it cannot be read: Input/output error"));
        const size_t said = run.output.find(std::string(named) + " cannot be read: Input/output error");
        EXPECT_TRUE(at != std::string::npos || said != std::string::npos) << named << "\n" << run.output;
    }

    std::filesystem::create_symlink(mem, dir / "replay.json");
    RunResult replay = Game("--headless --replay " + (dir / "replay.json").string() + " " + common);
    EXPECT_EQ(replay.status, 2) << replay.output;
    EXPECT_NE(replay.output.find("replay.json: cannot be read: Input/output error"), std::string::npos)
        << replay.output;
}

// A data folder that cannot be used says why; only another instance asks to close one.
TEST_F(ExecutableTest, ALockThatCannotBeTakenNamesItsRealCause) {
    std::filesystem::create_directories(dir);
    std::fclose(std::fopen((dir / "plain-file").c_str(), "w"));
    RunResult run =
        Game("--headless --frames 5 --content " + content + " --data-dir " + (dir / "plain-file" / "data").string());
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("a part of the path is a file, not a folder; pick another --data-dir"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("close the other instance"), std::string::npos) << run.output;
}

TEST_F(ExecutableTest, AGameWithoutContentSaysSoAndFails) {
    RunResult run = Game("--headless --frames 5 --content " + (dir / "nowhere").string() + " --data-dir " +
                         (dir / "data").string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("No content catalog"), std::string::npos) << run.output;
}

// The first level (forest-1: the player standing at the origin on the ground, framed two units
// left of the middle of the view and a little above it) opens through the iris around the
// player, and its music starts only once the opening has finished.
TEST_F(ExecutableTest, TheFirstLevelOpensThroughTheIrisAndItsMusicStartsOnceOpen) {
    ASSERT_TRUE(SpriteTable::LoadFile(content + "/sprites.json"));
    const Color black{0, 0, 0, 1};
    const Color sky{0.19f, 0.30f, 0.47f, 1};  // the level camera's clear colour
    // The player's torso, in the first skin's blue (the blue of the player's stand-in too).
    const Color player = SpriteTable::Get("player").color;
    struct Shot {
        int frames;
        bool musicPlaying;
        std::vector<Probe> probes;
    };
    const Shot shots[] = {
        {120,
         false,
         {{"the player inside the opening iris", 484, 320, player},
          {"the sky inside the iris", 496, 171, sky},
          {"top-left corner still closed", 40, 40, black},
          {"bottom-right corner still closed", 1240, 680, black}}},
        {300,
         true,
         {{"the player", 484, 320, player},
          {"top-left corner open", 500, 250, sky},
          {"bottom-left corner open", 40, 680, sky}}},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE("frame " + std::to_string(shot.frames));
        std::filesystem::remove_all(dir / "data");
        std::string file = (dir / "level.bmp").string();
        RunResult run = Game("--screenshot " + file + " --frames " + std::to_string(shot.frames) + " " + common);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("Scene Level at frame"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Sound music-game-1 (loop) at gain 1.00") != std::string::npos, shot.musicPlaying)
            << run.output;
        PixelBuffer pixels = PixelBuffer::LoadBmp(file);
        ASSERT_EQ(pixels.width(), 1280);
        ExpectProbes(pixels, shot.probes);
    }
}

// The pause panel's music switch is stored: muted in one run, the next run's level music
// starts silent; the button clicks are heard.
TEST_F(ExecutableTest, MutingTheMusicInThePausePanelLastsIntoTheNextRun) {
    const std::string panel = "level-root/mode-normal/canvas/panel-pause/";
    // The HUD shows its pause button from a remote map level on; here from the first level.
    const std::string remote = (dir / "remote.json").string();
    FILE* config = std::fopen(remote.c_str(), "w");
    ASSERT_NE(config, nullptr);
    std::fputs("{\"SHOW_BUTTON_PAUSE_AT_LEVEL\": 0}", config);
    std::fclose(config);
    common += " --remote-config " + remote;
    RunResult first =
        Game("--headless --frames 320 --press 250:level-root/mode-normal/canvas/button-pause --press 260:" + panel +
             "music --press 270:" + panel + "button-close " + common);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Sound music-game-1 (loop) at gain 1.00"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Press " + panel + "music: clicked"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Sound click at gain 1.00"), std::string::npos) << first.output;

    FILE* f = std::fopen((dir / "data" / "settings.json").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string stored;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), f)) stored += buffer.data();
    std::fclose(f);
    EXPECT_NE(stored.find("\"music-setting\": 0"), std::string::npos) << stored;

    RunResult second = Game("--headless --frames 320 " + common);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("Sound music-game-1 (loop) at gain 0.00"), std::string::npos) << second.output;
}

// A level in play at 1280 x 720: the player on the ground, the HUD's player bar, coin board and
// point counter with their numbers, and the on-screen controls, each where the HUD puts it (the
// controls raised by 200 above the banner space, below the ground the player stands on). The
// first level brings its buttons one lesson at a time, so the run starts the second level, which
// shows them all from the start.
TEST_F(ExecutableTest, AScreenshotOfALevelInPlayShowsThePlayerTheHudWithItsNumbersAndTheControls) {
    ASSERT_TRUE(SpriteTable::LoadFile(content + "/sprites.json"));
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << "{\"map-level\": 0}\n";
    std::string file = (dir / "play.bmp").string();
    RunResult run = Game("--screenshot " + file + " --frames 420 " + common);
    ASSERT_EQ(run.status, 0) << run.output;
    PixelBuffer shot = PixelBuffer::LoadBmp(file);
    ASSERT_EQ(shot.width(), 1280);
    const Probe probes[] = {
        {"the player's torso (the first skin's blue)", 484, 320, SpriteTable::Get("player").color},
        {"the player bar", 300, 100, SpriteTable::Get("panel-dark").color},
        {"the avatar of the current skin", 40, 50, SpriteTable::Get("avatar-1").color},
        {"the full health bar", 250, 50, SpriteTable::Get("bar-health").color},
        {"the coin board's icon", 36, 145, SpriteTable::Get("icon-coin").color},
        {"the point counter's star", 448, 47, SpriteTable::Get("icon-star").color},
        {"the left button", 33, 514, SpriteTable::Get("button-left").color},
        {"the right button", 162, 514, SpriteTable::Get("button-right").color},
        {"the jump button", 1071, 552, SpriteTable::Get("button-jump").color},
        {"the fire button", 1160, 490, SpriteTable::Get("button-shoot").color},
    };
    ExpectProbes(shot, probes);
    // The numbers are drawn in white on the dark boards: the point counter "0/2", the coins "0"
    // and the hearts "3" each light up part of their box, and the board around stays dark.
    struct Number {
        const char* what;
        int x0, y0, x1, y1;
    };
    const Number numbers[] = {
        {"points 0/2", 650, 35, 700, 62},
        {"coins 0", 76, 140, 100, 170},
        {"hearts 3", 176, 80, 196, 104},
    };
    const Color white{1, 1, 1, 1};
    for (const Number& n : numbers) {
        int lit = 0;
        for (int y = n.y0; y < n.y1; ++y) {
            for (int x = n.x0; x < n.x1; ++x) lit += Near(shot.At(x, y), white, 0.2f) ? 1 : 0;
        }
        const int area = (n.x1 - n.x0) * (n.y1 - n.y0);
        EXPECT_GT(lit, area / 20) << n.what;
        EXPECT_LT(lit, area / 2) << n.what;
    }
}

// A scripted run of the first shipped level: the player walks right for a second (5 units at
// 5 units/s), jumps halfway and lands on the one-way ledge (x 4 to 7, top at y 0.3); without the
// jump it walks under the ledge and stays on the ground (top at y -1.5). The body's centre is
// 0.65 above its feet. Bad hold flags are refused.
TEST_F(ExecutableTest, AScriptedRunWalksThePlayerRightAndJumpsOntoTheLedge) {
    const std::string player = "level-manager/level-forest-1/player";
    struct Case {
        std::string keys;
        float y;
    };
    const Case cases[] = {
        {"--hold 250:RightArrow:60 --hold 285:Space:6", 0.3f + 0.65f},
        {"--hold 250:D:60", -1.5f + 0.65f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        std::filesystem::remove_all(dir / "data");
        RunResult run = Game("--headless --frames 400 " + c.keys + " --where " + player + " " + common);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string tag = "Where " + player + ": ";
        const size_t at = run.output.find(tag);
        ASSERT_NE(at, std::string::npos) << run.output;
        float x = 0, y = 0;
        ASSERT_EQ(std::sscanf(run.output.c_str() + at + tag.size(), "%f %f", &x, &y), 2) << run.output;
        EXPECT_NEAR(x, 5.0f, 0.3f);
        EXPECT_NEAR(y, c.y, 0.05f);
    }
    for (const char* bad : {"--hold 3:Nokey:4", "--hold 3:Space", "--hold 3:Space:0", "--hold -1:A:2"}) {
        EXPECT_EQ(Game(std::string("--headless ") + bad + " " + common).status, 2) << bad;
    }
    // A hold whose end lies past the largest frame number runs (it never ends).
    RunResult far = Game("--headless --frames 3 --hold 2147483000:A:2147483000 " + common);
    EXPECT_EQ(far.status, 0) << far.output;
}
