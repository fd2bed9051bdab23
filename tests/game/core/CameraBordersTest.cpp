// The border rays of the follow cameras keep a list of the border colliders; whatever happens
// to the borders, their answers stay those of Physics2D::Raycast over the whole world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "game/core/CameraBorders.h"

namespace {

using engine::RaycastHit2D;
using engine::Vector2;
using game::CameraBorders;

constexpr int BORDER_LAYER = 17;
// Bit 17 alone, so a ray cast with it passes through the floor tiles on layer 0.
constexpr uint32_t MASK = 1u << BORDER_LAYER;

// Builds rooms out of box colliders and compares the two ways of casting a ray. The harness is a
// member, so it is already constructed when the constructor body installs the physics.
class CameraBordersTest : public ::testing::Test {
protected:
    CameraBordersTest() { engine::Physics2D::Install(); }

    // The layer and the position are set before the collider is added, so the collider starts out
    // where it belongs.
    static engine::GameObject& Box(const std::string& name, Vector2 at, Vector2 size, int layer) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.layer = layer;
        go.transform().SetPosition({at.x, at.y, 0});
        go.AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    // A room of floor tiles (not borders) closed by four border walls.
    void Room() {
        // The tiles' top is at y -2 and the bottom border's at -5.5, so a downward ray from (0, 1)
        // that ignored the mask would stop at a tile and give a different answer.
        for (int x = -10; x <= 10; ++x) Box("tile", {static_cast<float>(x), -2.5f}, {1, 1}, 0);
        left = &Box("left", {-12, 0}, {1, 30}, BORDER_LAYER);
        right = &Box("right", {12, 0}, {1, 30}, BORDER_LAYER);
        bottom = &Box("bottom", {0, -6}, {30, 1}, BORDER_LAYER);
        top = &Box("top", {0, 9}, {30, 1}, BORDER_LAYER);
    }

    // Every field is compared exactly, without a tolerance: the kept list has to give the very
    // numbers the world walk gives. A failed ASSERT leaves only this helper, and a miss on both
    // sides ends it early because there is no hit to compare.
    static void ExpectSame(const RaycastHit2D& kept, Vector2 origin, Vector2 direction) {
        const RaycastHit2D walk =
            engine::Physics2D::Raycast(origin, direction, engine::Physics2D::INFINITE_DISTANCE, MASK);
        ASSERT_EQ(static_cast<bool>(kept), static_cast<bool>(walk)) << "towards " << direction.x << "," << direction.y;
        if (!walk) return;
        EXPECT_EQ(kept.collider.Get(), walk.collider.Get());
        EXPECT_EQ(kept.point.x, walk.point.x);
        EXPECT_EQ(kept.point.y, walk.point.y);
        EXPECT_EQ(kept.normal.x, walk.normal.x);
        EXPECT_EQ(kept.normal.y, walk.normal.y);
        EXPECT_EQ(kept.distance, walk.distance);
        EXPECT_EQ(kept.fraction, walk.fraction);
    }

    void ExpectAsRaycast() {
        // The first three origins start inside the room. From (30, 30) all four rays miss, as the
        // walls reach only to 15 along their length. Once the right wall has moved to x 8, the
        // origin at x 9 lies beyond it and meets it on the left instead.
        for (Vector2 origin : {Vector2{0, 1}, Vector2{-7.5f, 3}, Vector2{9, -4}, Vector2{30, 30}}) {
            SCOPED_TRACE(testing::Message() << "from " << origin.x << "," << origin.y);
            const CameraBorders::Hits hits = CameraBorders::Cast(origin, MASK);
            ExpectSame(hits.down, origin, {0, -1});
            ExpectSame(hits.left, origin, {-1, 0});
            ExpectSame(hits.up, origin, {0, 1});
            ExpectSame(hits.right, origin, {1, 0});
        }
    }

    engine::Harness harness;
    // Set by Room() and null in a test that doesn't call it. The wall a test destroys must not be
    // used through its pointer afterwards.
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    engine::GameObject* bottom = nullptr;
    engine::GameObject* top = nullptr;
};

TEST_F(CameraBordersTest, TheRaysAnswerAsRaycastWhateverHappensToTheBorders) {
    Room();
    harness.Frames(1);
    ExpectAsRaycast();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Filled in by the steps below that create these boxes, and used by later steps, so those
    // steps can't be reordered freely.
    engine::GameObject* ledge = nullptr;
    engine::GameObject* tile = nullptr;
    // The changes pile up in one room, each being checked on top of all the earlier ones. The
    // ledge, for example, is made first, later given a falling body and then deactivated.
    const Change changes[] = {
        {"a border made",
         [&] {
             ledge = &Box("ledge", {0, -3.5f}, {40, 0.5f}, BORDER_LAYER);
         }},
        {"a border moved",
         [&] {
             right->transform().SetPosition({8, 0, 0});
         }},
        {"a border resized",
         [&] {
             top->GetComponent<engine::BoxCollider2D>()->SetSize({30, 5});
         }},
        {"a border made a trigger", [&] { top->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true); }},
        {"a border given a body that falls", [&] { ledge->AddComponent<engine::Rigidbody2D>(); }},
        {"a border switched off", [&] { left->GetComponent<engine::BoxCollider2D>()->SetEnabled(false); }},
        {"a border switched on again", [&] { left->GetComponent<engine::BoxCollider2D>()->SetEnabled(true); }},
        {"a border's object deactivated", [&] { ledge->SetActive(false); }},
        {"a border destroyed", [&] { engine::DestroyImmediate(bottom); }},
        {"an object moved onto the border layer",
         [&] {
             (tile = &Box("tile", {0, -1.5f}, {2, 1}, 0))->layer = BORDER_LAYER;
         }},
        {"an object moved off the border layer", [&] { tile->layer = 0; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        // One frame passes before the comparison, so that the physics has taken in the change; the
        // next test covers the changes that may not wait for it.
        harness.Frames(1);
        ExpectAsRaycast();
    }
}

// A border that goes, or whose object leaves the border layer, is missed by the next ray
// already, before any physics step.
TEST_F(CameraBordersTest, ABorderThatGoesIsMissedAtOnce) {
    Room();
    harness.Frames(1);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a border's object moved off the layer", [&] { bottom->layer = 0; }},
        {"a border switched off", [&] { left->GetComponent<engine::BoxCollider2D>()->SetEnabled(false); }},
        {"a border destroyed", [&] { engine::DestroyImmediate(right); }},
        {"a border's object deactivated", [&] { top->SetActive(false); }},
    };
    // No frame is stepped inside this loop. Each change removes a different wall, and the
    // comparison with the world walk follows directly.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        ExpectAsRaycast();
    }
    // The origin lies inside the former room, where each of the four rays had a wall to meet
    // before the changes.
    const CameraBorders::Hits hits = CameraBorders::Cast({0, 1}, MASK);
    EXPECT_FALSE(hits.down || hits.left || hits.up || hits.right) << "every border went";
}

TEST_F(CameraBordersTest, WithoutBordersEveryRayMisses) {
    Box("tile", {0, -2}, {10, 1}, 0);
    harness.Frames(1);
    // This cast and the last one start from the same point with no frame between them; only the
    // mask differs. Mask 1u selects layer 0, where the tile's top at y -1.5 lies straight below
    // the origin.
    const CameraBorders::Hits hits = CameraBorders::Cast({0, 0}, MASK);
    EXPECT_FALSE(hits.down);
    EXPECT_FALSE(hits.left);
    EXPECT_FALSE(hits.up);
    EXPECT_FALSE(hits.right);
    // The mask is part of what the list was made for.
    EXPECT_TRUE(CameraBorders::Cast({0, 0}, 1u).down);
}

}  // namespace
