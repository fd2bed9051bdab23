/*
 * Kills monsters that split and checks when their offspring appear, and who waits for them. A
 * splitter prepares inactive copies of itself in its first active frames and releases them when it
 * dies; spawners and queues must count those copies before they send their key or move on. The
 * tests build the monster while it is inactive, run a frame, kill it with Hurt and step past the
 * death. The execute-death tests cover a trigger component that kills its monster on a key and
 * must hold one subscription while enabled.
 */
#include "EnemyTestSupport.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/MonsterRebornExtension.h"
#include "game/enemies/ObjectMonsterExecuteDeath.h"
#include "game/enemies/ObjectSpawnMonster.h"
#include "game/enemies/ObjectSpawnQueue.h"

using namespace game;
using namespace enemies_test;

namespace {

class RebirthTest : public EnemyTest {
public:
    /// A standing walker under a level root, with a split of `quantity` offspring.
    ObjectMonsterMoveFlat& Splitter(Vector2 at, int quantity, engine::Transform* root) {
        ObjectMonsterMoveFlat& walker = Walker(at, 0.0f, "splitter");
        // Switched off while it is being set up, so the split component first wakes with its
        // quantity, health and parent in place. The copies take their halved values from these
        // numbers.
        walker.gameObject().SetActive(false);
        // A null root leaves the walker at the top level, which is the case where it must not
        // split.
        walker.transform().SetParent(root, true);
        walker.health = 100;
        walker.m_healthReduce = 20;
        auto* split = walker.gameObject().AddComponent<MonsterRebornExtension>();
        split->m_quantity = quantity;
        walker.gameObject().SetActive(true);
        return walker;
    }
    static std::vector<ObjectMonsterMoveFlat*> ActiveWalkers() {
        std::vector<ObjectMonsterMoveFlat*> out;
        // The tag search passes over inactive objects, so offspring that still wait for their
        // release are not counted.
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("monster"))
            if (auto* w = go->GetComponent<ObjectMonsterMoveFlat>()) out.push_back(w);
        return out;
    }
};

TEST_F(RebirthTest, OffspringAreReleasedWhereTheMonsterDiedOneAFrameAtHalfSizeAndPower) {
    Block("floor", {10, -1}, {30, 1});
    engine::Transform& root = engine::GameObject::Create("level").transform();
    ObjectMonsterMoveFlat& walker = Splitter({10, 0}, 3, &root);
    // The copies are made during this frame, so the list is empty before it.
    Frames(1);
    auto* split = walker.GetComponent<MonsterRebornExtension>();
    ASSERT_EQ(split->m_monsters.size(), 3u);
    // Each copy waits inactive with half of what Splitter set: health 100 becomes 50, the
    // reduction 20 becomes 10. It carries no split component, or its own death would split it
    // again without end.
    for (const auto& child : split->m_monsters) {
        ASSERT_TRUE(child);
        EXPECT_FALSE(child->activeSelf());
        EXPECT_EQ(child->GetComponent<MonsterRebornExtension>(), nullptr) << "offspring do not split again";
        auto* w = child->GetComponent<ObjectMonsterMoveFlat>();
        EXPECT_EQ(w->health, 50);
        EXPECT_EQ(w->m_healthReduce, 10);
        EXPECT_FLOAT_EQ(child->transform().localScale().x, 0.5f);
    }
    // The list belongs to the walker's component and goes with it, so the references are copied
    // before the walker dies.
    std::vector<engine::Ref<engine::GameObject>> offspring = split->m_monsters;
    engine::DestroyImmediate(offspring[1].Get());  // one removed before its release is skipped
    walker.Hurt(1000);
    // About 0.1 s of these ten frames is the death; the rest leaves time for a release of one
    // offspring per frame.
    Step(0.2);  // gone 0.1 s after its (empty) death animation
    ASSERT_TRUE(offspring[0]);
    EXPECT_TRUE(offspring[0]->activeSelf());
    // Positions go by index, alternating sides: 0 stays at 10, 1 goes to 9.5, 2 to 11. The removed
    // copy keeps its slot, so the third one still appears at 11 and does not move up to 9.5.
    EXPECT_FLOAT_EQ(offspring[0]->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(offspring[2]->transform().position().x, 11.0f);
    EXPECT_FLOAT_EQ(MonsterRebornExtension::OffspringPosition({10, 0, 0}, 1).x, 9.5f);
}

// Three splitters cover three ways to end: one without a parent is killed, one is destroyed while
// alive, one is killed after the game has been told to quit.
TEST_F(RebirthTest, NoSplitWithoutAParentWhenLeavingTheLevelOrWhenRemovedAlive) {
    engine::Transform& root = engine::GameObject::Create("level").transform();
    ObjectMonsterMoveFlat& top = Splitter({0, 0}, 2, nullptr);
    ObjectMonsterMoveFlat& left = Splitter({5, 0}, 2, &root);
    ObjectMonsterMoveFlat& removed = Splitter({9, 0}, 2, &root);
    Frames(1);
    top.Hurt(1000);
    engine::Destroy(&removed.gameObject());
    Step(0.3);
    // If either of the two gone walkers had split, its released copies would be counted here as
    // well.
    EXPECT_EQ(ActiveWalkers().size(), 1u) << "only the one still alive";
    // The quit must come before the kill: this walker has a parent and prepared copies, so leaving
    // the level is the one thing that holds the split back.
    GameController::quitEvent.Invoke(QuitGameReason::Back);
    left.Hurt(1000);
    Step(0.3);
    EXPECT_TRUE(ActiveWalkers().empty());
}

// The spawner's key waits for the offspring of a splitting monster too.
TEST_F(RebirthTest, SpawnerKeyWaitsForTheOffspring) {
    engine::Transform& root = engine::GameObject::Create("level").transform();
    ObjectMonsterMoveFlat& walker = Splitter({0, 0}, 1, &root);
    engine::GameObject& go = engine::GameObject::Create("spawner", &root);
    auto* spawner = go.AddComponent<ObjectSpawnMonster>();
    spawner->m_keyTrigger = "room";
    MonsterSpawned row;
    // The row holds the placed walker itself, not a copy, so hurting the walker later ends the
    // spawner's own monster.
    row.objectMonster = walker.gameObject();
    spawner->_monsters.push_back(row);
    Frames(1);
    spawner->Active();
    Step(1.5);
    walker.Hurt(1000);
    // Long enough for the spawner to check again after the walker is gone, so the empty trigger
    // list below is a real wait.
    Step(2.5);
    ASSERT_EQ(ActiveWalkers().size(), 1u);
    EXPECT_TRUE(hub.triggers.empty()) << "the offspring still lives";
    // An offspring has no split of its own, so its death leaves nothing to wait for and the key is
    // sent, exactly once.
    ActiveWalkers()[0]->Hurt(1000);
    Step(2.5);
    EXPECT_EQ(hub.triggers, (std::vector<std::pair<std::string, bool>>{{"room", true}}));
}

TEST_F(RebirthTest, ExecuteDeathKillsOnItsKeyOnce) {
    ObjectMonsterMoveFlat& walker = Walker({0, 0}, 0.0f);
    walker.gameObject().SetActive(false);
    auto* execute = walker.gameObject().AddComponent<ObjectMonsterExecuteDeath>();
    walker.gameObject().SetActive(true);
    walker.gameObject().SetActive(false);  // enabled twice: still one handler
    walker.gameObject().SetActive(true);
    Frames(1);
    GameController::DoTrigger("other-key", true);
    EXPECT_FALSE(walker.isDead());
    // The key name alone decides: a value of false kills too. The test sets no key on the
    // component, so this is its default.
    GameController::DoTrigger("key_explosion", false);
    EXPECT_TRUE(walker.isDead());
    EXPECT_TRUE(execute->m_opened);
}

// Enabled twice it still listens once; disabled it does not listen at all.
TEST_F(RebirthTest, ExecuteDeathHoldsOneSubscriptionOnlyWhileEnabled) {
    // Other objects may already listen, so the test compares with this count and not with zero.
    const size_t before = GameController::triggerEvent.Count();
    ObjectMonsterMoveFlat& walker = Walker({0, 0}, 0.0f);
    walker.gameObject().SetActive(false);
    auto* execute = walker.gameObject().AddComponent<ObjectMonsterExecuteDeath>();
    walker.gameObject().SetActive(true);
    EXPECT_EQ(GameController::triggerEvent.Count(), before + 1);
    execute->SetEnabled(false);
    execute->SetEnabled(true);
    execute->OnEnable();  // a stray second enabling adds nothing either
    EXPECT_EQ(GameController::triggerEvent.Count(), before + 1);
    Frames(1);
    execute->SetEnabled(false);
    EXPECT_EQ(GameController::triggerEvent.Count(), before);
    GameController::DoTrigger("key_explosion", true);
    EXPECT_FALSE(walker.isDead()) << "a disabled trigger does not kill";
    execute->SetEnabled(true);
    GameController::DoTrigger("key_explosion", true);
    EXPECT_TRUE(walker.isDead());
    // Switching the whole object off must drop the subscription as well, even after the trigger
    // has done its work.
    walker.gameObject().SetActive(false);
    EXPECT_EQ(GameController::triggerEvent.Count(), before);
}

// A monster brought in by a spawner prepares its offspring while its skeleton still grows in;
// they are released at the full skeleton size even without a reborn animation.
TEST_F(RebirthTest, OffspringOfAMonsterGrownInBySpawnerAppearAtFullSize) {
    engine::Transform& root = engine::GameObject::Create("level").transform();
    ObjectMonsterMoveFlat& walker = Splitter({0, 0}, 2, &root);
    walker.gameObject().SetActive(false);  // hidden before its first frame, as a spawner's row
    walker.spine = &Spine(walker.gameObject(), "monster-walker");
    const Vector3 full(0.8f, 0.8f, 1.0f);
    walker.spine->transform().SetLocalScale(full);
    engine::GameObject& go = engine::GameObject::Create("spawner", &root);
    auto* spawner = go.AddComponent<ObjectSpawnMonster>();
    MonsterSpawned row;
    row.objectMonster = walker.gameObject();
    spawner->_monsters.push_back(row);
    Frames(1);
    spawner->Active();
    // The monster comes in after the lead, so 0.05 s later it has just begun to grow and has
    // already copied itself.
    Step(ObjectSpawnMonster::EFFECT_LEAD + 0.05);
    auto* split = walker.GetComponent<MonsterRebornExtension>();
    ASSERT_EQ(split->m_monsters.size(), 2u);
    std::vector<engine::Ref<engine::GameObject>> offspring = split->m_monsters;
    for (const auto& child : offspring) {
        const auto* base = child->GetComponent<ObjectMonsterMoveFlat>();
        ASSERT_TRUE(base->spine);
        // Guards the test itself: below 0.4, half the full 0.8, the copies clearly hold an
        // unfinished scale. If they were copied fully grown, the final check would prove nothing.
        ASSERT_LT(base->spine->transform().localScale().x, 0.4f) << "copied while tiny";
    }
    // Lets the walker finish growing before it is killed.
    Step(1.0);
    walker.Hurt(1000);
    Step(walker.spine->skeletonData()->FindAnimation("dead")->duration() + 0.2);
    for (const auto& child : offspring) {
        ASSERT_TRUE(child);
        ASSERT_TRUE(child->activeSelf());
        const Vector3 s = child->GetComponent<ObjectMonsterMoveFlat>()->spine->transform().localScale();
        // The skeleton's own scale must be the full 0.8; the halving of offspring applies to the
        // monster's object, one level above.
        EXPECT_NEAR(s.x, full.x, 1e-4f);
        EXPECT_NEAR(s.y, full.y, 1e-4f);
    }
}

// A monster that is made, splits and goes between two of the end watch's checks still hands
// its offspring over: the key waits for them.
TEST_F(RebirthTest, SpawnerKeyWaitsForOffspringOfAMonsterGoneBetweenTwoChecks) {
    engine::Transform& root = engine::GameObject::Create("level").transform();
    ObjectMonsterMoveFlat& walker = Splitter({0, 0}, 1, &root);
    walker.gameObject().SetActive(false);
    engine::GameObject& go = engine::GameObject::Create("spawner", &root);
    auto* spawner = go.AddComponent<ObjectSpawnMonster>();
    spawner->m_keyTrigger = "room";
    MonsterSpawned row;
    row.objectMonster = walker.gameObject();
    spawner->_monsters.push_back(row);
    Frames(1);
    spawner->Active();
    Step(ObjectSpawnMonster::EFFECT_LEAD + 0.06);
    // Confirms that the copy already exists, so the kill below falls between its making and the
    // spawner's next check.
    ASSERT_EQ(walker.GetComponent<MonsterRebornExtension>()->m_monsters.size(), 1u);
    walker.Hurt(1000);  // gone 0.1 s later, before the watch's next check
    Step(2.5);
    ASSERT_EQ(ActiveWalkers().size(), 1u);
    EXPECT_TRUE(hub.triggers.empty()) << "the offspring still lives";
    ActiveWalkers()[0]->Hurt(1000);
    Step(2.5);
    EXPECT_EQ(hub.triggers, (std::vector<std::pair<std::string, bool>>{{"room", true}}));
}

// A queue moves on to its next spawner only when the offspring of the first one's monsters are
// gone too.
TEST_F(RebirthTest, QueueWaitsForTheOffspringOfItsSpawnersMonsters) {
    engine::Transform& root = engine::GameObject::Create("level").transform();
    ObjectMonsterMoveFlat& splitter = Splitter({-5, 0}, 1, &root);
    splitter.gameObject().SetActive(false);
    ObjectMonsterMoveFlat& later = Walker({5, 0}, 0.0f, "later");
    later.gameObject().SetActive(false);
    later.transform().SetParent(&root, true);
    std::vector<ObjectSpawnMonster*> spawners;
    for (ObjectMonsterMoveFlat* m : {&splitter, &later}) {
        engine::GameObject& go = engine::GameObject::Create("spawner", &root);
        // Kept far from the origin, where the hero will stand, so it is the queue's zone that
        // starts the first spawner.
        go.transform().SetPosition({40, 0});
        auto* spawner = go.AddComponent<ObjectSpawnMonster>();
        MonsterSpawned row;
        row.objectMonster = m->gameObject();
        spawner->_monsters.push_back(row);
        spawners.push_back(spawner);
    }
    engine::GameObject& go = engine::GameObject::Create("queue");
    // Inactive until zone, key and list are set, so the queue first wakes fully wired.
    go.SetActive(false);
    auto* zone = go.AddComponent<engine::CircleCollider2D>();
    zone->SetRadius(1.0f);
    zone->SetIsTrigger(true);
    auto* queue = go.AddComponent<ObjectSpawnQueue>();
    queue->m_keyTrigger = "queue";
    queue->m_queue = {spawners[0]->gameObject(), spawners[1]->gameObject()};
    go.SetActive(true);
    Frames(1);
    // The hero lands inside the queue's circle of radius 1; that contact starts the first spawner.
    Hero({0, 0});
    Frames(2);
    ASSERT_TRUE(spawners[0]->m_active);
    Step(1.2);
    splitter.Hurt(1000);
    Step(0.5);
    ASSERT_EQ(ActiveWalkers().size(), 1u) << "the offspring is out";
    EXPECT_FALSE(spawners[1]->m_active) << "the offspring still lives";
    ActiveWalkers()[0]->Hurt(1000);
    // The queue moves on within 0.3 s of the last death. The 0.5 s step above was longer, so the
    // second spawner's rest there was a wait for the offspring and not mere delay.
    Step(0.3);
    EXPECT_TRUE(spawners[1]->m_active);
}

}  // namespace
