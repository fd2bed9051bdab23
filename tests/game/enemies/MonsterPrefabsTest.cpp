#include "EnemyTestSupport.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteTable.h"
#include "game/GameComponents.h"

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

}  // namespace
