// Loose bodies set on a mover in a shipped level ride it from the start: the crate of factory-1
// sits on the platform that shuttles overhead and is carried to and fro, never dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameProcess.h"
#include "support/TempDir.h"

namespace {

constexpr const char* LEVEL = "level-manager/level-factory-1/";

TEST(CarriedObjectsTest, TheFactoryCrateRidesTheShuttlingPlatform) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "run through ctest";
    test_support::TempDir temp;
    // A run of the platform's first pass and its way back: it starts at its far node, waits,
    // goes over to the near one (5 units at 2 units a second) and comes back.
    for (int frames : {60, 300, 600}) {
        SCOPED_TRACE(frames);
        const std::filesystem::path data = std::filesystem::path(temp.Path()) / std::to_string(frames);
        std::filesystem::create_directories(data);
        std::ofstream(data / "settings.json") << "{\"map-level\": 23}\n";  // factory-1 comes next
        const std::string catcher = std::string(LEVEL) + "catcher";
        const std::string crate = catcher + "/crate";
        const app_tests::GameRun run =
            app_tests::RunGame("--headless --frames " + std::to_string(frames) + " --content " + root +
                               "/content --data-dir " + data.string() + " --where " + catcher + " --where " + crate);
        ASSERT_EQ(run.status, 0) << run.output;
        float px = 0, py = 0, cx = 0, cy = 0;
        ASSERT_TRUE(app_tests::ReadWhere(run.output, catcher, px, py)) << run.output;
        ASSERT_TRUE(app_tests::ReadWhere(run.output, crate, cx, cy)) << "the crate is not on the platform";
        EXPECT_LT(std::fabs(cx - px), 1.0f) << "it rides above the platform's middle";
        EXPECT_NEAR(cy - py, 0.25f + 0.75f, 0.1f) << "resting on top (half heights 0.25 and 0.75)";
    }
}

}  // namespace
