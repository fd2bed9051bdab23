// Screenshots of the first level: the player's limbs move as it walks, and stand still as it
// stands. Each shot is cropped around the player, found from where the run reports it and the
// camera (5 units from the middle of the view to its top, so 72 pixels a unit at 1280 x 720).
// The scenery moves behind a walking player, so the crops are compared by where they show the
// player's legs (the colours of the leg sprite as the two leg slots tint it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/PixelProbe.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteTable.h"
#include "support/TempDir.h"

namespace {

constexpr const char* PLAYER = "level-manager/level-forest-1/player";
constexpr const char* CAMERA = "main-camera";
constexpr float PIXELS_PER_UNIT = 720.0f / 10.0f;
// The crop: 1.6 x 2 units around the player's middle.
constexpr int HALF_WIDTH = 58;
constexpr int HALF_HEIGHT = 72;

struct Crop {
    bool ok = false;
    std::string problem;
    engine::PixelBuffer pixels;
};

// Where a crop shows one of the colours.
std::vector<bool> Mask(const engine::PixelBuffer& crop, const std::vector<engine::Color>& colours) {
    std::vector<bool> mask;
    for (int y = 0; y < crop.height(); ++y) {
        for (int x = 0; x < crop.width(); ++x) {
            bool hit = false;
            for (const engine::Color& c : colours) hit = hit || app_tests::Near(crop.At(x, y), c);
            mask.push_back(hit);
        }
    }
    return mask;
}

int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int differing = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
    return differing;
}

int Count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

class PlayerLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        content = std::string(root) + "/content";
    }

    // A shot after `frames` frames with `keys` held, cropped around the player.
    Crop Shot(int frames, const std::string& keys) {
        Crop crop;
        const std::string file = (dir / ("shot-" + std::to_string(++m_shots) + ".bmp")).string();
        std::filesystem::remove_all(dir / "data");
        app_tests::GameRun run = app_tests::RunGame("--screenshot " + file + " --frames " + std::to_string(frames) +
                                                    " " + keys + " --where " + PLAYER + " --where " + CAMERA +
                                                    " --content " + content + " --data-dir " + (dir / "data").string());
        float px = 0, py = 0, cx = 0, cy = 0;
        if (run.status != 0 || !app_tests::ReadWhere(run.output, PLAYER, px, py) ||
            !app_tests::ReadWhere(run.output, CAMERA, cx, cy)) {
            crop.problem = run.output;
            return crop;
        }
        engine::PixelBuffer shot = engine::PixelBuffer::LoadBmp(file);
        const int centreX = static_cast<int>(std::lround(shot.width() * 0.5f + (px - cx) * PIXELS_PER_UNIT));
        const int centreY = static_cast<int>(std::lround(shot.height() * 0.5f - (py - cy) * PIXELS_PER_UNIT));
        crop.pixels = engine::PixelBuffer(2 * HALF_WIDTH, 2 * HALF_HEIGHT);
        for (int y = 0; y < 2 * HALF_HEIGHT; ++y) {
            for (int x = 0; x < 2 * HALF_WIDTH; ++x)
                crop.pixels.Set(x, y, shot.At(centreX - HALF_WIDTH + x, centreY - HALF_HEIGHT + y));
        }
        crop.ok = true;
        return crop;
    }

    test_support::TempDir m_temp;
    std::filesystem::path dir{m_temp.Path()};
    std::string content;
    int m_shots = 0;
};

}  // namespace

TEST_F(PlayerLookTest, ThePlayersLimbsMoveAsItWalksAndStandStillAsItStands) {
    // Standing a whole breath (the idle animation's second) apart; walking left from frame 380
    // (the way back from the start is clear: no coins burst over the legs), half a stride
    // (0.3 s of the 0.6 s walk) apart, when the legs have swapped.
    const std::string walking = "--hold 380:LeftArrow:80";
    Crop standing1 = Shot(420, "");
    Crop standing2 = Shot(480, "");
    Crop walking1 = Shot(430, walking);
    Crop walking2 = Shot(448, walking);
    for (const Crop* c : {&standing1, &standing2, &walking1, &walking2}) ASSERT_TRUE(c->ok) << c->problem;

    // The legs' colours: the sprite's colour times each leg slot's attachment colour.
    ASSERT_TRUE(engine::SpriteTable::LoadFile(content + "/sprites.json"));
    const engine::SpriteDef* leg = engine::SpriteTable::Find("player-leg");
    auto data = engine::SkeletonData::Load(content + "/skeletons/player.json", "player");
    ASSERT_TRUE(leg && data);
    engine::Skeleton skeleton(data);
    std::vector<engine::Color> colours;
    for (const char* slot : {"leg-front", "leg-back"}) {
        const engine::Attachment* a = skeleton.FindSlot(slot) ? skeleton.FindSlot(slot)->attachment() : nullptr;
        ASSERT_NE(a, nullptr) << slot;
        colours.push_back({leg->color.r * a->color.r, leg->color.g * a->color.g, leg->color.b * a->color.b, 1});
    }
    engine::SpriteTable::Clear();

    const std::vector<bool> still1 = Mask(standing1.pixels, colours), still2 = Mask(standing2.pixels, colours);
    const std::vector<bool> step1 = Mask(walking1.pixels, colours), step2 = Mask(walking2.pixels, colours);
    const int legs = Count(still1);
    ASSERT_GT(legs, 100) << "the standing legs show";
    EXPECT_EQ(Differing(still1, still2), 0) << "two standing crops";
    EXPECT_GT(Differing(step1, step2), legs / 5) << "two walking frames";
    EXPECT_GT(Differing(still1, step1), legs / 5) << "walking against standing";
    EXPECT_GT(Differing(still1, step2), legs / 5) << "walking against standing";
}
