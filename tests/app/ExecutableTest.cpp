#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteTable.h"

using namespace engine;

namespace {

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs the game with arguments, capturing what it prints.
RunResult Game(const std::string& arguments) {
    std::string command = std::string(GAME_EXECUTABLE) + " " + arguments + " 2>&1";
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

bool Near(Color a, Color b) {
    const float tolerance = 2.5f / 255.0f;
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

std::string Describe(Color c) {
    return "(" + std::to_string(std::lround(c.r * 255)) + ", " + std::to_string(std::lround(c.g * 255)) + ", " +
           std::to_string(std::lround(c.b * 255)) + ")";
}

}  // namespace

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("game-app-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        content = std::string(root) + "/content";
        common = "--content " + content + " --data-dir " + (dir / "data").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        SpriteTable::Clear();
    }
    std::filesystem::path dir;
    std::string content;
    std::string common;
};

// The sample scene at 1280 x 720: a camera 9 units high (80 pixels a unit) centred on the
// origin, the ground 16 x 1 at (0, -4), a door 1.2 x 2.2 at (6, -2.4), and the HUD button
// "button-press" 240 x 90, 30 pixels in from the top-right corner.
TEST_F(ExecutableTest, AScreenshotShowsTheSampleSceneWhereItStands) {
    std::string file = (dir / "shot.bmp").string();
    RunResult run = Game("--screenshot " + file + " --frames 3 " + common);
    ASSERT_EQ(run.status, 0) << run.output;
    PixelBuffer shot = PixelBuffer::LoadBmp(file);
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    ASSERT_TRUE(SpriteTable::LoadFile(content + "/sprites.json"));
    struct Probe {
        const char* what;
        int x, y;  // pixel column and row from the top
        Color expected;
    };
    const Probe probes[] = {
        {"ground (world 0.5, -4)", 680, 680, SpriteTable::Get("ground").color},
        {"door (world 6, -3.2)", 1120, 616, SpriteTable::Get("door").color},
        {"HUD button", 1030, 40, SpriteTable::Get("button").color},
        {"background (world 2, -1.25)", 800, 460, {0.08f, 0.09f, 0.12f, 1}},
        {"background (top middle)", 640, 5, {0.08f, 0.09f, 0.12f, 1}},
    };
    for (const Probe& p : probes) {
        Color got = shot.At(p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected))
            << p.what << ": got " << Describe(got) << ", wanted " << Describe(p.expected);
    }
}

TEST_F(ExecutableTest, APngScreenshotAtAnotherSize) {
    std::string file = (dir / "shot.png").string();
    RunResult run = Game("--screenshot " + file + " --size 640x360 --frames 1 " + common);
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
        Game("--headless --frames 5 --seed 7 --press 2:canvas/hud/button-press --press 3:canvas/hud/nothing " + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Ran 5 frames headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Press canvas/hud/button-press: clicked"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Sample button pressed (1)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Press canvas/hud/nothing: not found"), std::string::npos) << run.output;
    for (const char* bad : {"--frames many", "--size 12", "--press button", "--seed -1"}) {
        EXPECT_EQ(Game(std::string("--headless ") + bad + " " + common).status, 2) << bad;
    }
}
