#include "EnemyTestSupport.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "game/GameComponents.h"
#include "game/enemies/DropShards.h"

using namespace game;
using namespace enemies_test;

namespace {

class MonsterPrefabsTest : public ShippedContentTest {};

// The shipped walker walks a floor of the ground layer, dies to its hit points through its bar,
// and leaves its 2 coins worth 5 each in the level.
TEST_F(MonsterPrefabsTest, ShippedWalkerIsWiredToWalkDieAndDropCoins) {
    engine::Physics2D::gravity = {0.0f, -9.81f};
    Block("floor", {0, -1}, {30, 1});
    engine::GameObject* go = engine::AssetCatalog::Main().Instantiate("monster-walker");
    ASSERT_NE(go, nullptr);
    go->transform().SetPosition({0, 0});
    if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetPosition({0, 0});
    auto* walker = go->GetComponent<ObjectMonsterMoveFlat>();
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(walker->spine);
    ASSERT_TRUE(walker->spine->valid() || walker->spine->Initialize());
    for (const char* anim : {"walk", "hit", "dead"})
        EXPECT_NE(walker->spine->skeletonData()->FindAnimation(anim), nullptr) << anim;
    Step(1.0);
    EXPECT_GT(go->transform().position().x, 1.0f);
    engine::Ref<engine::GameObject> alive(*go);
    walker->Hurt(walker->health);
    ASSERT_TRUE(walker->deathDeclared()) << "the prefab carries its health bar";
    Step(1.5);
    EXPECT_FALSE(alive);
    const auto coins = Coins();
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0]->m_quantity, 5);
}

// The chest's shard part is the shipped shard pick-up: thrown, it lands, and left alone it
// collects itself when the chest's time is up.
TEST_F(MonsterPrefabsTest, ChestShardIsTheShippedShardPickUp) {
    engine::GameObject& chest = Make("chest", {20, 20});
    engine::Transform* part = chest.transform().Find("shard");
    ASSERT_NE(part, nullptr);
    EXPECT_NE(part->gameObject().GetComponent<DropShards>(), nullptr);

    engine::Physics2D::gravity = {0.0f, -9.81f};
    Block("floor", {0, -1}, {10, 1});
    engine::GameObject& shard = Make("drop-shard", {0, 1});
    engine::Ref<engine::GameObject> alive(shard);
    ASSERT_TRUE(shard.SendMessage("SetTime", engine::MessageArg(2.0f)));
    Step(1.9);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(shard.transform().position().y, -0.3f, 0.05f) << "rests on the floor";
    Step(0.2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(MainModel::shards, 1);
}

}  // namespace
