/*
 * Exercises a coin's life from the drop to its credit or its expiry. A dropper copies an inactive
 * template one frame after the request, so the tests run a frame before they look for coins. They
 * then let a player, a magnet or a pet overlap a coin, or leave it to run out its time. Objects
 * that may vanish are watched through Ref handles, which test false once their object is
 * destroyed.
 */
#include "EnemyTestSupport.h"
#include "engine/core/Layers.h"
#include "game/objects/ObjectPet.h"

using namespace game;
using namespace enemies_test;

namespace {

class CoinDropTest : public EnemyTest {
public:
    DropCoinMonster& Dropper(Vector2 at = {0, 0}) {
        engine::GameObject& go = engine::GameObject::Create("dropper");
        go.transform().SetPosition(at);
        auto* drop = go.AddComponent<DropCoinMonster>();
        drop->m_objectCoin = CoinTemplate();
        return *drop;
    }
};

TEST_F(CoinDropTest, DropperDropsOnceWhateverTheCount) {
    struct Case {
        int first;
        int second;
        size_t coins;
    };
    // The first call uses up the drop even when it asks for nothing: 0 then 3 gives 0 coins, and 1
    // then 5 gives 1.
    const Case cases[] = {{3, 3, 3}, {0, 3, 0}, {-2, 3, 0}, {1, 5, 1}};
    for (const Case& c : cases) {
        DropCoinMonster& drop = Dropper({2, 1});
        drop.Drop(c.first);
        drop.Drop(c.second);
        // The template carries the "coin" tag too, so an empty result also relies on the tag
        // search skipping inactive objects.
        EXPECT_TRUE(Coins().empty()) << "the copies are ready at the next frame";
        Frames(1);
        const auto coins = Coins();
        EXPECT_EQ(coins.size(), c.coins) << c.first << " then " << c.second;
        for (CoinMonster* coin : coins) {
            EXPECT_EQ(coin->m_quantity, drop.m_piece);
            EXPECT_NEAR(coin->transform().position().y, 2.5f, 0.5f) << "thrown from 1.5 above the dropper";
            // Coins left over would be counted in the next case.
            engine::DestroyImmediate(&coin->gameObject());
        }
        engine::DestroyImmediate(&drop.gameObject());
    }
}

TEST_F(CoinDropTest, DestroyedDropperMakesNoCoins) {
    DropCoinMonster& drop = Dropper();
    drop.Drop(4);
    // Destroyed in the same frame as the request, while its four copies are still pending.
    engine::DestroyImmediate(&drop.gameObject());
    Frames(2);
    EXPECT_TRUE(Coins().empty());
}

TEST_F(CoinDropTest, PlayerCollectsACoinForItsCreditAndText) {
    DropCoinMonster& drop = Dropper();
    drop.m_piece = 5;
    drop.Drop(1);
    Frames(1);
    ASSERT_EQ(Coins().size(), 1u);
    ASSERT_FALSE(Coins().empty());
    CoinMonster& coin = *Coins()[0];
    engine::Ref<engine::GameObject> alive(coin.gameObject());
    // The label is held separately because it has to outlive the coin that owned it.
    engine::Ref<engine::GameObject> label(coin.m_text.Get());
    const int before = MainModel::levelCoin;
    Hero({coin.transform().position().x, coin.transform().position().y});
    Frames(2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(MainModel::levelCoin, before + 5);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<engine::TextMesh>()->text(), "+25");
}

TEST_F(CoinDropTest, MagnetCatchDropsTheBodyAfterAQuarterSecondAndPullsTheCoin) {
    engine::Layers::SetName(9, CoinMonster::LAYER_ITEM);
    DropCoinMonster& drop = Dropper();
    drop.Drop(1);
    Frames(1);
    ASSERT_FALSE(Coins().empty());
    CoinMonster& coin = *Coins()[0];
    // Stops the throw so that the coin stays where the magnet is about to be placed.
    coin.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    engine::GameObject& magnet = Zone("magnet", {coin.transform().position().x, coin.transform().position().y}, {3, 3});
    magnet.tag = "magnet";
    Frames(2);
    ASSERT_TRUE(coin.m_target);
    EXPECT_NE(coin.GetComponent<engine::Rigidbody2D>(), nullptr);
    // Moved only after the catch, so the coin must follow the magnet's current position.
    MoveTo(magnet, {6, 1});
    Step(0.3);
    EXPECT_EQ(coin.GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_TRUE(coin.GetComponent<engine::BoxCollider2D>()->isTrigger());
    EXPECT_EQ(coin.gameObject().layer, 9);
    // Each frame leaves 80 % of the gap: from about 6 units, 22 frames leave 6 * 0.8^22, or 0.044,
    // within the tolerance.
    Step(0.3);
    EXPECT_NEAR(coin.transform().position().x, 6.0f, 0.05f) << "20 % of the way each frame";
}

TEST_F(CoinDropTest, PetCollectsOnlyWithItsMagnet) {
    DropCoinMonster& drop = Dropper();
    drop.Drop(1);
    Frames(1);
    ASSERT_FALSE(Coins().empty());
    CoinMonster& coin = *Coins()[0];
    coin.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    engine::Ref<engine::GameObject> alive(coin.gameObject());
    engine::GameObject& pet = Zone("pet", {coin.transform().position().x, coin.transform().position().y});
    pet.tag = "pet";
    pet.AddComponent<ObjectPet>();
    Frames(3);
    EXPECT_TRUE(alive) << "a pet without its magnet passes through";
}

TEST_F(CoinDropTest, UncollectedCoinExpiresAfterItsShownLifeAlsoWhenHiddenAndShownAgain) {
    DropCoinMonster& drop = Dropper();
    drop.Drop(2);
    Frames(1);
    auto coins = Coins();
    ASSERT_EQ(coins.size(), 2u);
    engine::Ref<engine::GameObject> plain(coins[0]->gameObject());
    engine::Ref<engine::GameObject> hidden(coins[1]->gameObject());
    Step(2.0);
    GameController::activeCoinEvent.Invoke(false);
    ASSERT_FALSE(hidden->activeSelf());
    Step(1.0);
    // Only the plain coin hears the event again: its twin stays hidden a while longer.
    plain->SetActive(true);
    // The plain coin reaches 2.0 + 3.6 = 5.6 s shown, just past its life.
    Step(3.6);
    EXPECT_FALSE(plain) << "5.5 s of shown time";
    EXPECT_TRUE(hidden);
    GameController::activeCoinEvent.Invoke(true);
    // The hidden coin resumes from 2.0 s: 5.0 s after this step, then 5.6 s after the next.
    Step(3.0);
    EXPECT_TRUE(hidden) << "hidden time does not count";
    Step(0.6);
    EXPECT_FALSE(hidden);
}

}  // namespace
