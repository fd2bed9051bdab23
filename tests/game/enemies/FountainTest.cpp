#include "EnemyTestSupport.h"
#include "game/enemies/CoinDropEffect.h"
#include "game/enemies/DropCoins.h"

using namespace game;
using namespace enemies_test;

namespace {

class FountainTest : public EnemyTest {
public:
    // A level is left through the hub's quit, before its objects go.
    ~FountainTest() override { GameController::quitEvent.Invoke(QuitGameReason::Back); }

    DropCoins& Fountain(bool pushUp = true) {
        engine::GameObject& go = engine::GameObject::Create("fountain");
        go.SetActive(false);
        auto* drop = go.AddComponent<DropCoins>();
        drop->m_pushUp = pushUp;
        engine::GameObject& coin = engine::GameObject::Create("fountain-coin", &go.transform());
        coin.SetActive(false);
        coin.tag = "coin";
        coin.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        coin.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        coin.AddComponent<CoinDropEffect>();
        drop->m_objectCoin = coin;
        go.SetActive(true);
        return *drop;
    }
    static size_t FountainCoins() {
        size_t n = 0;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("coin"))
            if (go->GetComponent<CoinDropEffect>()) ++n;
        return n;
    }
};

TEST_F(FountainTest, CoinCountIsCoinsOverPiece) {
    EXPECT_EQ(DropCoins::CoinCount(100, 5), 20);
    EXPECT_EQ(DropCoins::CoinCount(7, 5), 1);
    EXPECT_EQ(DropCoins::CoinCount(4, 5), 0);
    EXPECT_EQ(DropCoins::CoinCount(10, 0), 0);
    EXPECT_EQ(DropCoins::CoinCount(-10, 5), 0);
}

TEST_F(FountainTest, ThrowsOneCoinPerFrameOnceAndEachCollectsItselfAfterASecondAndAHalf) {
    DropCoins& fountain = Fountain();
    fountain.Drop(20, 5);
    fountain.Drop(100, 5);  // spent
    EXPECT_EQ(FountainCoins(), 1u) << "the first at once";
    Frames(3);
    EXPECT_EQ(FountainCoins(), 4u);
    int rising = 0;  // the coin of this frame gets its push at the next step
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("coin"))
        if (go->GetComponent<engine::Rigidbody2D>()->velocity().y > 0.0f) ++rising;
    EXPECT_EQ(rising, 3) << "thrown up";
    EXPECT_EQ(MainModel::levelCoin, 0);
    Step(1.6);
    EXPECT_EQ(FountainCoins(), 0u);
    EXPECT_EQ(MainModel::levelCoin, 20) << "every coin credited though nobody touched it";
}

TEST_F(FountainTest, PushDownThrowsDownwards) {
    DropCoins& fountain = Fountain(false);
    fountain.Drop(5, 5);
    Frames(2);
    auto coins = engine::GameObject::FindGameObjectsWithTag("coin");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_LT(coins[0]->GetComponent<engine::Rigidbody2D>()->velocity().y, 0.0f);
}

TEST_F(FountainTest, FountainDestroyedEarlyCreditsTheCoinsItStillOwes) {
    DropCoins& fountain = Fountain();
    fountain.Drop(50, 5);
    Frames(3);
    Hero({0, 1.5f});  // the player takes what it touches
    Frames(1);
    const int taken = MainModel::levelCoin;
    EXPECT_GT(taken, 0);
    engine::Destroy(&fountain.gameObject());
    Frames(1);
    EXPECT_EQ(MainModel::levelCoin, 50) << "collected plus owed, each coin once";
}

TEST_F(FountainTest, LeavingTheLevelCreditsNothingMore) {
    DropCoins& fountain = Fountain();
    fountain.Drop(50, 5);
    Frames(2);
    GameController::quitEvent.Invoke(QuitGameReason::Back);
    engine::Destroy(&fountain.gameObject());
    Frames(1);
    EXPECT_EQ(MainModel::levelCoin, 0);
}

}  // namespace
