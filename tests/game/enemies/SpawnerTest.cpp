/*
 * Checks how a spawner brings in its monsters row by row and how a queue chains several spawners.
 * The helper builds a spawner with a trigger zone around ordinary walkers; the player entering the
 * zone, a message or a queue then starts it. Time is stepped to points between the expected
 * changes, and the tests read active and enabled flags, the scale, the number of tagged effects
 * and the keys in hub.triggers. Killing the walkers is what lets a spawner finish and a queue move
 * on.
 */
#include "EnemyTestSupport.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/ObjectSpawnMonster.h"
#include "game/enemies/ObjectSpawnQueue.h"

using namespace game;
using namespace enemies_test;

namespace {

class SpawnerTest : public EnemyTest {
public:
    // Pairs monsters[i] with waits[i] unchecked, so waits needs at least as many entries as
    // monsters.
    ObjectSpawnMonster& Spawner(std::vector<ObjectMonsterMoveFlat*> monsters, std::vector<float> waits) {
        engine::GameObject& go = engine::GameObject::Create("spawner");
        // Kept inactive while it is put together, so that whatever runs on activation finds the
        // zone, key, effect and rows already set.
        go.SetActive(false);
        auto* zone = go.AddComponent<engine::CircleCollider2D>();
        zone->SetRadius(2.0f);
        zone->SetIsTrigger(true);
        auto* spawner = go.AddComponent<ObjectSpawnMonster>();
        spawner->_collider = zone;
        spawner->m_keyTrigger = "key-room-1";
        engine::GameObject& effect = engine::GameObject::Create("spawn-effect", &go.transform());
        effect.tag = "spawn-effect";
        // The tests count shown effects by this tag, one per started row, so the template itself
        // stays hidden.
        effect.SetActive(false);
        spawner->m_effectSpawn = effect;
        for (size_t i = 0; i < monsters.size(); ++i) {
            MonsterSpawned row;
            row.objectMonster = monsters[i]->gameObject();
            row.timeSpawn = waits[i];
            row.effectSize = 2.0f;
            spawner->_monsters.push_back(row);
        }
        go.SetActive(true);
        return *spawner;
    }
};

// Rows: the first at once, the second 1 s later. Each: effect, +0.5 s shown at size 0 growing to
// full size in 0.25 s, acting at +1 s. The key comes once every monster is gone.
TEST_F(SpawnerTest, RowsGrowInOnTheirTimesAndTheKeyWaitsForEveryMonster) {
    Block("floor", {0, -1}, {40, 1});
    ObjectMonsterMoveFlat& a = Walker({-5, 0}, 0.0f, "a");
    ObjectMonsterMoveFlat& b = Walker({5, 0}, 0.0f, "b");
    ObjectSpawnMonster& spawner = Spawner({&a, &b}, {0.0f, 1.0f});
    Frames(1);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());

    // The player lands in the middle of the zone of radius 2; the walkers at -5 and 5 are outside
    // it and out of his reach.
    Hero({0, 0});
    Frames(2);
    ASSERT_TRUE(spawner.m_active);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("spawn-effect").size(), 1u);
    EXPECT_FALSE(a.gameObject().activeSelf());
    Step(0.5);
    ASSERT_TRUE(a.gameObject().activeSelf());
    EXPECT_FALSE(a.enabled()) << "shown, not yet acting";
    EXPECT_LT(a.transform().localScale().x, 0.5f) << "growing in";
    Step(0.3);
    EXPECT_NEAR(a.transform().localScale().x, 1.0f, 1e-4f);
    // About 1.1 s after the start: the first monster acts since 1.0 s, while the second, whose row
    // began at 1.0 s, is not due to show before 1.5 s. One more second brings it to 2.1 s, past
    // that point.
    Step(0.3);
    EXPECT_TRUE(a.enabled());
    EXPECT_FALSE(b.gameObject().activeSelf());
    Step(1.0);
    EXPECT_TRUE(b.gameObject().activeSelf());
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("spawn-effect").size(), 2u);

    a.Hurt(1000);
    // Long enough for the first monster to be gone, so an empty list shows that the key waits for
    // the second.
    Step(1.5);
    EXPECT_TRUE(hub.triggers.empty()) << "b still lives";
    b.Hurt(1000);
    Step(2.5);
    EXPECT_EQ(hub.triggers, (std::vector<std::pair<std::string, bool>>{{"key-room-1", true}}));
}

// A box resting in the zone must not start the spawner, but the "Active" message does so with no
// player about. The second call must change nothing: were the rows run again, two effects would be
// counted instead of one.
TEST_F(SpawnerTest, OnlyThePlayerActivatesItAndOnlyOnce) {
    ObjectMonsterMoveFlat& a = Walker({-5, 0}, 0.0f, "a");
    ObjectSpawnMonster& spawner = Spawner({&a}, {0.0f});
    PlaceBody("box", "object-box", {0, 0});
    Frames(3);
    EXPECT_FALSE(spawner.m_active);
    ASSERT_TRUE(spawner.gameObject().SendMessage("Active"));
    ASSERT_TRUE(spawner.m_active);
    spawner.Active();
    Frames(1);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("spawn-effect").size(), 1u);
}

// A queue hides its spawners, runs them one at a time, then raises its key and goes.
TEST_F(SpawnerTest, QueueRunsItsSpawnersOneAfterAnother) {
    ObjectMonsterMoveFlat& a = Walker({-5, 0}, 0.0f, "a");
    ObjectMonsterMoveFlat& b = Walker({5, 0}, 0.0f, "b");
    ObjectSpawnMonster& first = Spawner({&a}, {0.0f});
    ObjectSpawnMonster& second = Spawner({&b}, {0.0f});
    first.m_keyTrigger = "first";
    second.m_keyTrigger = "second";
    MoveTo(first.gameObject(), {-30, 0});  // out of the player's way: only the queue starts them
    MoveTo(second.gameObject(), {30, 0});
    engine::GameObject& go = engine::GameObject::Create("queue");
    go.SetActive(false);
    auto* zone = go.AddComponent<engine::CircleCollider2D>();
    zone->SetRadius(1.0f);
    zone->SetIsTrigger(true);
    auto* queue = go.AddComponent<ObjectSpawnQueue>();
    queue->m_keyTrigger = "queue";
    queue->m_queue = {first.gameObject(), second.gameObject()};
    go.SetActive(true);
    engine::Ref<engine::GameObject> alive(go);
    // Checked before any frame has run, so the spawners must be hidden by the queue's activation
    // itself.
    EXPECT_FALSE(first.gameObject().activeSelf());
    Frames(1);
    Hero({0, 0});
    Frames(2);
    EXPECT_TRUE(first.m_active);
    EXPECT_FALSE(second.m_active);
    // Outlasts the 1 s a monster needs to appear and start acting, so the hit lands on one that is
    // fully in play.
    Step(1.2);
    a.Hurt(1000);
    Step(0.3);
    EXPECT_TRUE(second.m_active) << "the next starts once the first's monsters are gone";
    Step(1.2);
    b.Hurt(1000);
    Step(2.5);
    EXPECT_FALSE(alive);
    // The keys are searched for one by one instead of comparing the whole list, so their order is
    // not fixed here. The explicit std::string makes each pair the same type as the list's
    // elements.
    const std::vector<std::pair<std::string, bool>> keys = hub.triggers;
    EXPECT_NE(std::find(keys.begin(), keys.end(), std::make_pair(std::string("queue"), true)), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), std::make_pair(std::string("second"), true)), keys.end());
}

}  // namespace
