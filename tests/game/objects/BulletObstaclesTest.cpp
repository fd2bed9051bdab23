/*
 * Fires bullets at things that can stand in their way: a breakable door, a chest and the overlay
 * of a secret area. Bullets are created directly and not through the player's weapon, so their
 * damage, speed and start are known, and results follow from simple distances. The player is
 * spawned where his presence matters: to open the overlay, or to look for a target past it. The
 * fixture installs the shipped world and configuration first, since the prefabs made afterwards
 * rely on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/core/ObjectBase.h"
#include "game/core/Player.h"
#include "game/core/PlayerBullet.h"
#include "game/core/PlayerBulletAutoFire.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameComponents.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/objects/ObjectChest.h"
#include "game/objects/ObjectDoorHealth.h"
#include "game/objects/ObjectTileHidden.h"
#include "game/services/TrackingManager.h"

using namespace game;
using engine::Vector2;

namespace {

// The ground is centred at -2 and is 1 high, so its top is at -1.5; the player's origin stands
// 0.65 above that, and shots fly 0.05 higher still.
constexpr float STANDING_Y = -0.85f;
constexpr float SHOT_Y = -0.8f;

// The shipped player, bullets, breakable door and secret-area overlay on a flat ground, on the
// shipped layer table: bullets and the player's view meet the door and the overlay as in a level.
class BulletObstaclesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Health is static and keeps its value from one test to the next, so each test starts by
        // filling it.
        MainModel::maxHealth = 100;
        MainModel::health = 100;
        // Every folder's components: the shipped chest carries the monsters' coin fountain.
        ASSERT_NO_FATAL_FAILURE(game_tests::InstallShippedWorld());
        // A fatal failure inside a helper ends only the helper; the wrapper makes it end the
        // set-up as well.
        ConfigLoader* config = nullptr;
        ASSERT_NO_FATAL_FAILURE(game_tests::MakeShippedConfig(config));

        auto& ground = engine::GameObject::Create("ground");
        ground.tag = "ground";
        ground.layer = engine::Layers::NameToLayer("ground");
        ground.transform().SetPosition({0, -2, 0});
        ground.AddComponent<engine::BoxCollider2D>()->SetSize({60, 1});
        effects = &engine::GameObject::Create("effects");
    }

    engine::GameObject& Make(const std::string& address, Vector2 at) {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate(address);
        EXPECT_NE(made, nullptr) << address;
        made->transform().SetPosition({at.x, at.y, 0});
        // The prefab is moved after it was instantiated, so physics is told of the new place
        // before anything is fired or stepped.
        engine::Physics2D::SyncTransforms();
        return *made;
    }

    Player& SpawnPlayer(float x) {
        player = Make("player", {x, STANDING_Y}).GetComponent<Player>();
        // Lets the player settle on the ground, and lets an overlay around him notice that he is
        // inside.
        harness.Step(0.3);
        return *player;
    }

    /// A damageable box on the monster layer standing at x.
    ObjectBase& Target(float x) {
        // Kept dormant until its collider, health and centre are set, so that the component wakes
        // with its final values and not its defaults.
        auto& object = engine::GameObject::CreateDormant("target");
        object.layer = engine::Layers::NameToLayer("monster");
        object.transform().SetPosition({x, SHOT_Y, 0});
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.6f, 1.4f});
        box->SetIsTrigger(true);
        auto* target = object.AddComponent<ObjectBase>();
        target->health = 100;
        target->center =
            engine::Ref<engine::Transform>(&engine::GameObject::Create("center", &object.transform()).transform());
        object.WakeDormant();
        engine::Physics2D::SyncTransforms();
        return *target;
    }

    void Wall(float x) {
        auto& wall = engine::GameObject::Create("wall");
        wall.tag = "ground";
        wall.layer = engine::Layers::NameToLayer("ground");
        wall.transform().SetPosition({x, 0.0f, 0});
        wall.AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 4.0f});
        engine::Physics2D::SyncTransforms();
    }

    /// A bullet of `damage` flying right from x; no explosion area, 10 units in 0.5 s. The
    /// auto-fire mode's bullet when `autoFire`.
    engine::ObjectId Shoot(float x, int damage, bool autoFire = false) {
        WeaponInfo w;
        w.id = 1;
        w.damage = damage;
        w.moveSpeed = 20.0f;
        w.range = 10.0f;
        w.rays = 1;
        w.effectSize = 1.0f;
        w.bulletSize = 1.0f;
        w.fireSpeed = 2.0f;
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate(
            autoFire ? "player-bullet-auto-fire" : "player-bullet", &effects->transform());
        EXPECT_NE(made, nullptr);
        made->transform().SetPosition({x, SHOT_Y, 0});
        if (autoFire) {
            made->GetComponent<PlayerBulletAutoFire>()->Init(w, 100, nullptr);
        } else {
            made->GetComponent<PlayerBullet>()->Init({1, 0}, w);
        }
        engine::Physics2D::SyncTransforms();
        // An id is returned instead of a reference because the bullet may be destroyed during the
        // next step, and an id can still be asked whether its object lives.
        return made->id();
    }

    engine::Harness harness;
    engine::GameObject* effects = nullptr;
    Player* player = nullptr;
};

TEST_F(BulletObstaclesTest, ABreakableDoorTakesEachBulletThatEndsOnItAndLetsBulletsPassOnceBroken) {
    engine::GameObject& door = Make("object-door-health", {3.0f, 0.0f});
    harness.Frames(1);
    auto* health = door.GetComponent<ObjectDoorHealth>();
    auto* collider = door.GetComponent<engine::BoxCollider2D>();
    struct Hit {
        bool autoFire;
        int left;
    };
    // The door starts with 100 and each bullet takes 40: 60, then 20, then 0 and not -20. The
    // auto-fire bullet in the middle must count like the others.
    for (const Hit hit : {Hit{false, 60}, Hit{true, 20}, Hit{false, 0}}) {
        SCOPED_TRACE(hit.left);
        const engine::ObjectId bullet = Shoot(0.0f, 40, hit.autoFire);
        // By now a free bullet would have covered half its 10-unit range, so one that is gone was
        // stopped by the door and did not run out.
        harness.Step(0.25);  // the bullet would be at x = 5 by now
        EXPECT_FALSE(engine::Object::IsAlive(bullet)) << "it ends on the door";
        EXPECT_EQ(health->_curHealth, hit.left);
    }
    EXPECT_TRUE(health->_isBroken);
    EXPECT_FALSE(collider->enabled());
    const engine::ObjectId through = Shoot(0.0f, 40);
    // In 0.4 s the bullet flies 8 units, past the door at 3 but short of its range of 10. At 0.5 s
    // it would end by itself and the check below would prove nothing.
    harness.Step(0.4);
    EXPECT_TRUE(engine::Object::IsAlive(through)) << "a broken door stops nothing";
    EXPECT_EQ(health->_curHealth, 0);
}

TEST_F(BulletObstaclesTest, TheShippedChestLandsAndIsShotOpenByThePlayersBullets) {
    engine::GameObject& made = Make("chest", {3.0f, 0.0f});
    auto* chest = made.GetComponent<ObjectChest>();
    // The chest is made above the ground and has to land before it can be shot open, so the fall
    // is given a full second.
    harness.Step(1.0);
    ASSERT_TRUE(chest->m_isTrigger) << "landed";
    ASSERT_EQ(chest->currentHp(), 100);
    for (const int left : {60, 20, 0}) {
        SCOPED_TRACE(left);
        const engine::ObjectId bullet = Shoot(0.0f, 40);
        harness.Step(0.25);
        EXPECT_FALSE(engine::Object::IsAlive(bullet)) << "it ends on the chest";
        EXPECT_EQ(chest->currentHp(), left);
    }
    EXPECT_TRUE(chest->m_opened);
    EXPECT_FALSE(chest->m_boxCollider->enabled());
}

TEST_F(BulletObstaclesTest, HiddenTilesStopBulletsUntilThePlayerIsInsideTheSecretArea) {
    // The overlay covers x 2..6; the target stands behind it.
    engine::GameObject& overlay = Make("tile-hidden", {4.0f, -0.5f});
    auto* tile = overlay.GetComponent<ObjectTileHidden>();
    ObjectBase& target = Target(7.5f);
    struct Case {
        float playerX;
        bool open;
        bool autoFire;
    };
    // From -2 the bullet starts at -1.5 and could reach 8.5. The target's near edge is at 7.2, so
    // it is within range and only the closed overlay can save it. From 3 the bullet starts under
    // the overlay.
    for (const Case c :
         {Case{-2.0f, false, false}, Case{3.0f, true, false}, Case{-2.0f, false, true}, Case{3.0f, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.playerX << (c.autoFire ? " auto-fire" : ""));
        Player& p = SpawnPlayer(c.playerX);
        EXPECT_EQ(tile->active, c.open);
        // The same target serves all four cases and keeps its damage, so each case compares with
        // the health it found: 100, 100, 90, 90.
        const int before = target.currentHp();
        Shoot(c.playerX + 0.5f, 10, c.autoFire);
        // Longer than the bullet's 0.5 s of flight, so no bullet is left to reach the target in
        // the next case.
        harness.Step(0.6);
        EXPECT_EQ(target.currentHp(), before - (c.open ? 10 : 0));
        engine::Destroy(&p.gameObject());
        // Destruction takes effect later, not at the call, so the overlay needs a few steps to
        // find the player gone.
        harness.Step(0.1);
        EXPECT_FALSE(tile->active) << "the area closes when the player is gone";
    }
}

TEST_F(BulletObstaclesTest, TheOverlayFadesOutWhileThePlayerIsInsideAndBackWhenHeLeaves) {
    engine::GameObject& overlay = Make("tile-hidden", {4.0f, -0.5f});
    auto* look = overlay.GetComponent<engine::SpriteRenderer>();
    Player& p = SpawnPlayer(3.0f);
    // Spawning already took 0.3 s, so the fade is seen about 0.6 s after the player appeared. The
    // wide bounds below only ask that it is under way, not how far.
    harness.Step(0.3);
    const float halfway = look->color().a;
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 0.95f);
    harness.Step(1.0);
    EXPECT_NEAR(look->color().a, 0.0f, 1e-3f);
    // The body is moved, not the transform, and x = -3 is well outside the overlay, which begins
    // at 2.
    p.GetComponent<engine::Rigidbody2D>()->SetPosition({-3.0f, STANDING_Y});
    harness.Step(1.3);
    EXPECT_NEAR(look->color().a, 1.0f, 1e-3f);
}

TEST_F(BulletObstaclesTest, TheFinderSeesThroughAnOpenSecretAreaButNotThroughAWallOrAClosedOne) {
    engine::GameObject& overlay = Make("tile-hidden", {4.0f, -0.5f});
    (void)overlay;
    struct Case {
        float playerX;
        bool wall;
        bool seen;
    };
    // The case with the wall must come last, because the wall is not removed at the end of a round
    // and would hide the target in any later one.
    for (const Case c : {Case{3.0f, false, true}, Case{-0.5f, false, false}, Case{3.0f, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.playerX << (c.wall ? " with a wall" : ""));
        // The wall is 0.3 thick and spans 6.55 to 6.85, which fits between the overlay's edge at 6
        // and the target's near edge at 6.9.
        if (c.wall) Wall(6.7f);
        ObjectBase& target = Target(7.2f);
        Player& p = SpawnPlayer(c.playerX);
        harness.Step(0.2);
        EXPECT_EQ(p.aimTargetObject(), c.seen ? &target : nullptr);
        engine::Destroy(&p.gameObject());
        engine::Destroy(&target.gameObject());
        // Both objects must be gone before the next round, or its finder could pick the old
        // target.
        harness.Frames(2);
    }
}

}  // namespace
