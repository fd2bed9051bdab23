#include "EnemyTestSupport.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/MonsterRebornExtension.h"
#include "game/enemies/ObjectMonsterExecuteDeath.h"
#include "game/enemies/ObjectSpawnMonster.h"

using namespace game;
using namespace enemies_test;

namespace {

class RebirthTest : public EnemyTest {
public:
    /// A standing walker under a level root, with a split of `quantity` offspring.
    ObjectMonsterMoveFlat& Splitter(Vector2 at, int quantity, engine::Transform* root) {
        ObjectMonsterMoveFlat& walker = Walker(at, 0.0f, "splitter");
        walker.gameObject().SetActive(false);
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
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("monster"))
            if (auto* w = go->GetComponent<ObjectMonsterMoveFlat>()) out.push_back(w);
        return out;
    }
};

TEST_F(RebirthTest, OffspringAreReleasedWhereTheMonsterDiedOneAFrameAtHalfSizeAndPower) {
    Block("floor", {10, -1}, {30, 1});
    engine::Transform& root = engine::GameObject::Create("level").transform();
    ObjectMonsterMoveFlat& walker = Splitter({10, 0}, 3, &root);
    Frames(1);
    auto* split = walker.GetComponent<MonsterRebornExtension>();
    ASSERT_EQ(split->m_monsters.size(), 3u);
    for (const auto& child : split->m_monsters) {
        ASSERT_TRUE(child);
        EXPECT_FALSE(child->activeSelf());
        EXPECT_EQ(child->GetComponent<MonsterRebornExtension>(), nullptr) << "offspring do not split again";
        auto* w = child->GetComponent<ObjectMonsterMoveFlat>();
        EXPECT_EQ(w->health, 50);
        EXPECT_EQ(w->m_healthReduce, 10);
        EXPECT_FLOAT_EQ(child->transform().localScale().x, 0.5f);
    }
    std::vector<engine::Ref<engine::GameObject>> offspring = split->m_monsters;
    engine::DestroyImmediate(offspring[1].Get());  // one removed before its release is skipped
    walker.Hurt(1000);
    Step(0.2);  // gone 0.1 s after its (empty) death animation
    ASSERT_TRUE(offspring[0]);
    EXPECT_TRUE(offspring[0]->activeSelf());
    EXPECT_FLOAT_EQ(offspring[0]->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(offspring[2]->transform().position().x, 11.0f);
    EXPECT_FLOAT_EQ(MonsterRebornExtension::OffspringPosition({10, 0, 0}, 1).x, 9.5f);
}

TEST_F(RebirthTest, NoSplitWithoutAParentWhenLeavingTheLevelOrWhenRemovedAlive) {
    engine::Transform& root = engine::GameObject::Create("level").transform();
    ObjectMonsterMoveFlat& top = Splitter({0, 0}, 2, nullptr);
    ObjectMonsterMoveFlat& left = Splitter({5, 0}, 2, &root);
    ObjectMonsterMoveFlat& removed = Splitter({9, 0}, 2, &root);
    Frames(1);
    top.Hurt(1000);
    engine::Destroy(&removed.gameObject());
    Step(0.3);
    EXPECT_EQ(ActiveWalkers().size(), 1u) << "only the one still alive";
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
    row.objectMonster = walker.gameObject();
    spawner->_monsters.push_back(row);
    Frames(1);
    spawner->Active();
    Step(1.5);
    walker.Hurt(1000);
    Step(2.5);
    ASSERT_EQ(ActiveWalkers().size(), 1u);
    EXPECT_TRUE(hub.triggers.empty()) << "the offspring still lives";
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
    GameController::DoTrigger("key_explosion", false);
    EXPECT_TRUE(walker.isDead());
    EXPECT_TRUE(execute->m_opened);
}

}  // namespace
