// The follow cameras ask only the border colliders for their limits. Played through the
// factory world's first three rooms (the busiest fight of the auto-fire mode, with bullets,
// beams, coins and monsters made and gone all the time), every border ray the camera casts
// answers exactly as the same ray over the whole world: the limits, and so the camera's path,
// are those of whole-world rays.
#include <gtest/gtest.h>

#include "bench/levels/PlayedGame.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace {

int g_checked = 0;
int g_mismatches = 0;

bool SameHit(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) {
    if (static_cast<bool>(a) != static_cast<bool>(b)) return false;
    if (!a) return true;
    return a.collider.Get() == b.collider.Get() && a.point.x == b.point.x && a.point.y == b.point.y &&
           a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.centroid.x == b.centroid.x &&
           a.centroid.y == b.centroid.y && a.distance == b.distance && a.fraction == b.fraction;
}

// Each ray asked of the border layers alone is asked again of the whole world.
void CompareWithWholeWorld(engine::Vector2 origin, engine::Vector2 direction, float distance, uint32_t mask,
                           const engine::RaycastHit2D& hit) {
    ++g_checked;
    if (!SameHit(hit, engine::Physics2D::Raycast(origin, direction, distance, mask))) ++g_mismatches;
}

}  // namespace

TEST(CameraBordersPlayedRoomTest, EveryBorderRayOfAPlayedRoomAnswersAsAWholeWorldRay) {
    constexpr int END_OF_ROOM_3 = 10500;
    g_checked = g_mismatches = 0;
    int widened = 0;
    {
        bench_levels::PlayedGame game("auto-fire-factory", 24);
        ASSERT_TRUE(game.ok()) << game.error();
        engine::Physics2D::layerRayWatch = CompareWithWholeWorld;
        while (game.frame() < END_OF_ROOM_3) {
            game.Frame();
            const engine::Camera* camera = engine::Camera::main();
            widened += camera && camera->orthographicSize() > 8.5f ? 1 : 0;
        }
    }
    engine::Physics2D::layerRayWatch = nullptr;
    EXPECT_EQ(g_mismatches, 0) << "of " << g_checked << " rays";
    // Four rays a frame through the rooms, the fights among them (the view widens to frame
    // the monsters).
    EXPECT_GT(g_checked, 4 * 5000);
    EXPECT_GT(widened, 600);
}
