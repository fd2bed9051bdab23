// The follow cameras ask only the border colliders for their limits. Played through the
// factory world's first three rooms (the busiest fight of the auto-fire mode, with bullets,
// beams, coins and monsters made and gone all the time), every border ray the camera casts
// answers exactly as the same ray over the whole world: the limits, and so the camera's path,
// are those of whole-world rays.
#include <gtest/gtest.h>

#include "bench/levels/PlayedGame.h"
#include "engine/render/Camera.h"
#include "game/core/CameraBorders.h"

TEST(CameraBordersPlayedRoomTest, EveryBorderRayOfAPlayedRoomAnswersAsAWholeWorldRay) {
    using game::CameraBorders;
    constexpr int END_OF_ROOM_3 = 10500;
    CameraBorders::checkAgainstWholeWorld = true;
    CameraBorders::checked = CameraBorders::mismatches = 0;
    int widened = 0;
    {
        bench_levels::PlayedGame game("auto-fire-factory", 24);
        ASSERT_TRUE(game.ok()) << game.error();
        while (game.frame() < END_OF_ROOM_3) {
            game.Frame();
            const engine::Camera* camera = engine::Camera::main();
            widened += camera && camera->orthographicSize() > 8.5f ? 1 : 0;
        }
    }
    CameraBorders::checkAgainstWholeWorld = false;
    EXPECT_EQ(CameraBorders::mismatches, 0) << "of " << CameraBorders::checked << " rays";
    // Four rays a frame through the rooms, the fights among them (the view widens to frame
    // the monsters).
    EXPECT_GT(CameraBorders::checked, 4 * 5000);
    EXPECT_GT(widened, 600);
}
