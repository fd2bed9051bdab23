/*
 * Checks a star from its announcement to its pickup, with the engine, the physics and the objects
 * set up by hand in one test. The announcement arrives through the static target event, and a
 * pickup is seen by a weak reference that turns false once the star is destroyed. Three bodies
 * meet a star in turn: a tagged object without a player component, the player, and a wheel whose
 * parent is the rider.
 */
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
#include "game/frame/PlayerCharacter.h"
#include "game/objects/ObjectStar.h"

using namespace game;

namespace {

/// A played character other than the player on foot: the motorbike rider.
class Rider final : public PlayerCharacter {
    // Only the two overrides are needed to make the class concrete; the star test uses it for its
    // type.
    ENGINE_COMPONENT(Rider)
    bool Immortal() const override { return false; }
    bool isDead() const override { return false; }
};

}  // namespace

// A star announces the level's goal at its first frame and goes when the player, or the rider
// through a wheel, touches it.
TEST(ObjectStarTest, AnnouncesTheGoalAtItsFirstFrameAndIsPickedUpByAPlayedCharacterOnly) {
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
    // Adding the component must not announce anything by itself; the goal is raised in the frame
    // that follows.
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
    // The decoy is removed before the player comes, so the pickup can be put down to the player
    // alone.
    engine::Destroy(&decoy);
    harness.Frames(1);
    make("player", true).transform().SetPosition({0, 0, 0});
    harness.Step(0.1);
    EXPECT_FALSE(alive);

    auto& second = engine::GameObject::Create("star-2");
    second.transform().SetPosition({10, 0, 0});
    second.AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    second.AddComponent<ObjectStar>();
    engine::GameObject& bike = make("bike", false);
    // With the tag taken off the bike, only the wheel is tagged "Player", and the wheel has no
    // character component. The star has to get from the touching child to the Rider on its parent.
    bike.tag = "Untagged";
    bike.AddComponent<Rider>();
    auto& wheel = engine::GameObject::Create("wheel", &bike.transform());
    wheel.tag = "Player";
    wheel.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    const engine::Ref<engine::GameObject> secondAlive(second);
    harness.Step(0.1);
    // The bike still waits at {0, 3}, 10 units away, which shows that the star goes because of the
    // move below.
    ASSERT_TRUE(secondAlive);
    bike.GetComponent<engine::Rigidbody2D>()->SetPosition({10, 0});
    harness.Step(0.1);
    EXPECT_FALSE(secondAlive);
    // The event is static, while its callback holds a reference to the local vector; left
    // registered, it could write to a dead variable in a later test.
    GameController::updateTargetEvent.Clear();
}
