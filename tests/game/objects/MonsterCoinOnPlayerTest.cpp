#include "ShippedPlayerSupport.h"
#include "game/core/ObjectBase.h"
#include "game/enemies/CoinMonster.h"
#include "game/enemies/DropCoinMonster.h"

using namespace game;
using namespace objects_test;

namespace {

/// The shipped player and a shipped monster's coins in the auto-fire mode, where a landed coin
/// flies to the player by itself.
class MonsterCoinOnPlayerTest : public ShippedPlayerTest {
public:
    MonsterCoinOnPlayerTest() { MainModel::modePlaying = ModeType::AutoFire; }
    ~MonsterCoinOnPlayerTest() override { MainModel::modePlaying = ModeType::Normal; }

    static size_t CoinsLeft() { return engine::GameObject::FindObjectsOfType<CoinMonster>().size(); }
};

TEST_F(MonsterCoinOnPlayerTest, LandedCoinsFlyToThePlayerAndAreCollectedWhileHeStandsStill) {
    struct Case {
        const char* name;
        float monsterX;  ///< where the monster drops its coins, from the player at 0
        double rest;     ///< seconds the player stands before the drop (a resting body sleeps)
    };
    const Case cases[] = {{"beside him, awake", 3.0f, 0.0}, {"far off, asleep", -7.0f, 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& player = SpawnPlayer(0);
        MainModel::currentPlayer = &player;
        Step(c.rest);
        engine::GameObject& monster = Place("monster-fire", {c.monsterX, GROUND_TOP + 1.0f});
        // Only its coins are wanted here: the monster itself stands still.
        if (auto* body = monster.GetComponent<ObjectBase>()) body->SetEnabled(false);
        DropCoinMonster* drop = monster.GetComponent<DropCoinMonster>();
        ASSERT_NE(drop, nullptr);
        const int before = MainModel::levelCoin;
        drop->Drop(3);
        Frames(1);
        ASSERT_EQ(CoinsLeft(), 3u) << "the coins are thrown";
        Step(CoinMonster::LIFETIME - 0.5);
        EXPECT_EQ(CoinsLeft(), 0u) << "every coin reached the player before it expired";
        EXPECT_EQ(MainModel::levelCoin, before + 3 * drop->m_piece);
        engine::DestroyImmediate(&monster);
        engine::DestroyImmediate(&player.gameObject());
    }
}

}  // namespace
