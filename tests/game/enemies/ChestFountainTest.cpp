#include "ShippedMonsterTest.h"
#include "game/core/PlayerBullet.h"
#include "game/enemies/CoinDropEffect.h"
#include "game/objects/ObjectChest.h"

using namespace game;
using namespace enemies_test;

namespace {

class ChestFountainTest : public ShippedMonsterTest {
public:
    ChestFountainTest() {
        engine::Physics2D::gravity = {0.0f, -9.81f};
        Block("floor", {0, -1}, {60, 1});
    }
    /// The shipped chest made a coin chest of `coins` in pieces of `piece`, landed on the floor.
    ObjectChest& CoinChest(int coins, int piece) {
        engine::GameObject& go = Place("chest", {0, 0});
        auto* chest = go.GetComponent<ObjectChest>();
        EXPECT_NE(chest, nullptr);
        chest->m_typeChest = ObjectChest::TypeChest::Coin;
        chest->m_quantity = coins;
        chest->m_pieceCoin = piece;
        Step(0.5);
        EXPECT_TRUE(chest->m_isTrigger) << "landed";
        return *chest;
    }
    static size_t FountainCoins() { return Live<CoinDropEffect>("coin").size(); }
};

// 300 coins in pieces of 100: three pick-ups, one per frame from 1.1 s after the death, each
// collecting itself 1.5 s after its throw; the chest is gone 3.6 s after its death.
TEST_F(ChestFountainTest, CoinChestThrowsItsPiecesAndCreditsThem) {
    ObjectChest& chest = CoinChest(300, 100);
    engine::Ref<engine::GameObject> alive(chest.gameObject());
    chest.Hurt(chest.currentHp());
    ASSERT_TRUE(chest.m_opened);
    Step(1.04);
    EXPECT_EQ(FountainCoins(), 0u);
    Step(0.08);
    EXPECT_GE(FountainCoins(), 1u);
    Frames(3);
    EXPECT_EQ(FountainCoins(), 3u);
    EXPECT_EQ(MainModel::levelCoin, 0);
    Step(1.6);
    EXPECT_EQ(FountainCoins(), 0u);
    EXPECT_EQ(MainModel::levelCoin, 300) << "every piece credited though nobody took it";
    EXPECT_TRUE(alive);
    Step(0.9);
    EXPECT_FALSE(alive);
    EXPECT_EQ(MainModel::levelCoin, 300) << "nothing twice";
}

// A fountain longer than the chest's life: the chest goes 2.5 s after the drop while coins are
// still owed; they are credited then, so the total does not depend on the frame rate.
TEST_F(ChestFountainTest, EveryCoinIsCreditedWhateverTheFrameRate) {
    for (const float frame : {0.02f, 0.05f}) {
        MainModel::levelCoin = 0;
        ObjectChest& chest = CoinChest(200, 1);
        engine::Ref<engine::GameObject> alive(chest.gameObject());
        chest.Hurt(chest.currentHp());
        for (int i = 0; i < static_cast<int>(6.0f / frame) && alive; ++i) harness.Frame(frame);
        EXPECT_FALSE(alive) << frame;
        harness.Frame(frame);
        EXPECT_EQ(MainModel::levelCoin, 200) << "at frames of " << frame << " s";
        EXPECT_EQ(FountainCoins(), 0u);
    }
}

// The player's shots find the shipped chest: each costs it hit points, and the last opens it.
TEST_F(ChestFountainTest, PlayerShotsOpenTheShippedChest) {
    ObjectChest& chest = CoinChest(100, 50);
    ASSERT_EQ(chest.currentHp(), chest.m_health);
    WeaponInfo weapon;
    weapon.id = 1;
    weapon.damage = chest.m_health / 2;
    weapon.moveSpeed = 20.0f;
    weapon.range = 10.0f;
    weapon.rays = 1;
    weapon.bulletSize = 1.0f;
    weapon.effectSize = 1.0f;
    for (int shot = 1; shot <= 2; ++shot) {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("player-bullet");
        ASSERT_NE(made, nullptr);
        made->transform().SetPosition({-4, chest.transform().position().y, 0});
        made->GetComponent<PlayerBullet>()->Init({1, 0}, weapon);
        engine::Physics2D::SyncTransforms();
        Step(0.4);
        EXPECT_EQ(chest.currentHp(), chest.m_health - shot * weapon.damage) << "shot " << shot;
    }
    EXPECT_TRUE(chest.m_opened);
    Step(2.8);
    EXPECT_EQ(MainModel::levelCoin, 100);
}

}  // namespace
