#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/objects/ObjectStar.h"

using namespace game;

// A star announces the level's goal at its first frame and goes when the player touches it.
TEST(ObjectStarTest, AnnouncesTheGoalAtItsFirstFrameAndIsPickedUpByThePlayerOnly) {
    engine::Harness harness;
    engine::LogCapture log;
    engine::Physics2D::Install();
    auto& listener = engine::GameObject::Create("listener");
    std::vector<TargetType> announced;
    GameController::updateTargetEvent.AddCallback(
        &listener, std::function<void(TargetType)>([&](TargetType t) { announced.push_back(t); }));

    auto& star = engine::GameObject::Create("star");
    star.AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    star.AddComponent<ObjectStar>();
    EXPECT_TRUE(announced.empty());
    harness.Frames(1);
    EXPECT_EQ(announced, std::vector<TargetType>{TargetType::Star});

    // Something tagged "Player" without the player component passes; the player collects.
    auto make = [](const char* name, bool withPlayer) -> engine::GameObject& {
        auto& o = engine::GameObject::Create(name);
        o.tag = "Player";
        o.transform().SetPosition({0, 3, 0});
        o.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        o.AddComponent<engine::BoxCollider2D>();
        if (withPlayer) o.AddComponent<Player>();
        return o;
    };
    engine::GameObject& decoy = make("decoy", false);
    decoy.transform().SetPosition({0, 0, 0});
    harness.Step(0.1);
    const engine::Ref<engine::GameObject> alive(star);
    EXPECT_TRUE(alive);
    engine::Destroy(&decoy);
    harness.Frames(1);
    make("player", true).transform().SetPosition({0, 0, 0});
    harness.Step(0.1);
    EXPECT_FALSE(alive);
    GameController::updateTargetEvent.Clear();
}
