/*
 * Checks how coins thrown by a fountain and shard pick-ups turn into level totals, using objects
 * assembled in code instead of shipped prefabs. Both fixtures build their object inactive, fill in
 * its fields and only then switch it on, so nothing that runs on activation meets a half-wired
 * object. The tests then advance time with Frames and Step and read the results from
 * MainModel::levelCoin and MainModel::shards. The recurring rule is that a coin or shard is
 * credited once, whether by touch, by its timer or by the fountain's early end.
 */
#include "EnemyTestSupport.h"
#include "game/enemies/CoinDropEffect.h"
#include "game/enemies/DropCoins.h"
#include "game/enemies/DropShards.h"
#include "game/frame/MainModel.h"
#include "game/objects/ObjectPet.h"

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
        // The template carries the same tag and effect as the thrown coins, but stays inactive and
        // so is not counted: one Drop(5, 5) later, a search by tag finds exactly one coin.
        engine::GameObject& coin = engine::GameObject::Create("fountain-coin", &go.transform());
        coin.SetActive(false);
        coin.tag = "coin";
        // With no gravity on the coin, the sign of its vertical velocity shows the direction of
        // the push alone.
        coin.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        coin.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        coin.AddComponent<CoinDropEffect>();
        drop->m_objectCoin = coin;
        go.SetActive(true);
        return *drop;
    }
    // The tag alone is not enough, since other kinds of coin may carry it too; the effect
    // component marks the fountain's own.
    static size_t FountainCoins() {
        size_t n = 0;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("coin"))
            if (go->GetComponent<CoinDropEffect>()) ++n;
        return n;
    }
};

// The division drops the remainder, so 7 in pieces of 5 gives one coin and 4 gives none. A zero
// piece or a negative total yields zero coins.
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
    // 20 / 5 makes four coins: one thrown by Drop itself and one in each of these three frames.
    Frames(3);
    EXPECT_EQ(FountainCoins(), 4u);
    int rising = 0;  // the coin of this frame gets its push at the next step
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("coin"))
        if (go->GetComponent<engine::Rigidbody2D>()->velocity().y > 0.0f) ++rising;
    EXPECT_EQ(rising, 3) << "thrown up";
    EXPECT_EQ(MainModel::levelCoin, 0);
    // Counted from the last throw, 1.6 s outlasts the 1.5 s life of even the newest coin. Four
    // coins of 5 make 20; had the second Drop counted, the total would be higher.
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
    // Ten coins are due, and only a few frames pass before the fountain goes, so part of them is
    // still unthrown at that moment.
    fountain.Drop(50, 5);
    Frames(3);
    Hero({0, 1.5f});  // the player takes what it touches
    Frames(1);
    const int taken = MainModel::levelCoin;
    // Some coins must already be collected here, otherwise the final 50 could not show that
    // collected coins are left out of what the fountain pays on its destruction.
    EXPECT_GT(taken, 0);
    engine::Destroy(&fountain.gameObject());
    Frames(1);
    EXPECT_EQ(MainModel::levelCoin, 50) << "collected plus owed, each coin once";
}

TEST_F(FountainTest, LeavingTheLevelCreditsNothingMore) {
    DropCoins& fountain = Fountain();
    fountain.Drop(50, 5);
    Frames(2);
    // The quit has to come before the destruction: without it, destroying the fountain would pay
    // out the owed coins, as in the test above.
    GameController::quitEvent.Invoke(QuitGameReason::Back);
    engine::Destroy(&fountain.gameObject());
    Frames(1);
    EXPECT_EQ(MainModel::levelCoin, 0);
}

// A shard: a body with a solid box, its burst and its text, worth `quantity`.
class ShardTest : public EnemyTest {
public:
    static DropShards& Shard(Vector2 at, int quantity = 1) {
        engine::GameObject& go = engine::GameObject::Create("shard");
        go.SetActive(false);
        go.tag = "shard";
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        go.AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        auto* shard = go.AddComponent<DropShards>();
        shard->m_quantity = quantity;
        // The label starts as an inactive child of the shard; collecting the shard has to switch
        // it on and keep it alive.
        engine::GameObject& text = engine::GameObject::Create("label", &go.transform());
        text.AddComponent<engine::TextMesh>();
        text.SetActive(false);
        shard->m_text = text;
        go.SetActive(true);
        return *shard;
    }
    static std::string Label(const DropShards& shard) {
        const engine::TextMesh* text = shard.m_text ? shard.m_text->GetComponent<engine::TextMesh>() : nullptr;
        return text ? text->text() : std::string();
    }
};

// Left alone, a shard collects itself when the chest's time is up, showing its count as it is.
TEST_F(ShardTest, ShardCollectsItselfWhenItsTimeIsUpAndShowsItsCount) {
    DropShards& shard = Shard({0, 0}, 3);
    engine::Ref<engine::GameObject> alive(shard.gameObject());
    // Taken while the shard still exists, because m_text can't be read through the shard once it
    // has been destroyed.
    engine::Ref<engine::GameObject> label(*shard.m_text);
    ASSERT_TRUE(shard.gameObject().SendMessage("SetTime", engine::MessageArg(2.0f)));
    // The two steps bracket the 2 s limit: at 1.9 s nothing may be credited, at 2.1 s everything
    // must be.
    Step(1.9);
    EXPECT_TRUE(alive);
    EXPECT_EQ(MainModel::shards, 0);
    Step(0.2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(MainModel::shards, 3);
    ASSERT_TRUE(label) << "the text outlives the shard while it rises";
    EXPECT_EQ(label->GetComponent<engine::TextMesh>()->text(), "+3");
    EXPECT_TRUE(label->activeSelf());
}

// The player takes it by touch, a pet only with its magnet on; a touch and the timer together
// credit it once.
TEST_F(ShardTest, PlayerOrMagnetPetTakesItOnceEvenWithItsTimerRunning) {
    DropShards& shard = Shard({0, 0}, 2);
    engine::Ref<engine::GameObject> alive(shard.gameObject());
    engine::GameObject& pet = Zone("pet", {0, 0});
    pet.tag = "pet";
    pet.AddComponent<ObjectPet>();
    // The player is created only after these frames, so the pet is alone in touching the shard and
    // its survival says something about the pet.
    Frames(3);
    EXPECT_TRUE(alive) << "a pet without its magnet passes by";
    // A zero time makes the timer due at once, so it competes with the two direct triggers and the
    // player's overlap. The shard is worth 2, so a second credit would show as 4.
    shard.SetTime(0.0f);
    Hero({0, 0});
    shard.DoTrigger();  // a touch and the timer in the same step, before the player's contact
    shard.DoTrigger();
    Step(0.3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(MainModel::shards, 2) << "credited once";
}

}  // namespace
