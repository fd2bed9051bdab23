/*
 * Builds chests by hand and checks how they land, take damage, open and pay out. Chest() wires
 * body, collider and health bar on an inactive object and then activates it; each test sets the
 * contents for its type, hurts the chest until it dies and steps through the delays that follow.
 * Opening and rewarding are separate moments: shards appear after a delay, while a skin waits for
 * the player's touch.
 */
#include "ObjectTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/ObjectChest.h"

using namespace game;
using namespace objects_test;

namespace {

class ChestTest : public ObjectTest {
public:
    ObjectChest& Chest(ObjectChest::TypeChest type, Vector2 at = {0, 0}) {
        auto& chest = engine::GameObject::Create("chest");
        chest.transform().SetPosition(at);
        // Kept inactive until the wiring is done, so that the component does not start with null
        // references or the wrong type.
        chest.SetActive(false);
        auto* body = chest.AddComponent<engine::Rigidbody2D>();
        auto* box = chest.AddComponent<engine::BoxCollider2D>();
        box->SetSize({1.2f, 0.9f});
        auto* component = chest.AddComponent<ObjectChest>();
        component->m_typeChest = type;
        component->m_rigidbody2D = body;
        component->m_boxCollider = box;
        // With 50 health a hit of 30 leaves 20 and a second one kills, which lets a test look at
        // the chest both before and after it opens.
        component->m_health = 50;
        // The damageable base declares the death through the chest's bar.
        auto& bar = engine::GameObject::Create("hp", &chest.transform());
        engine::GameObject::Create("hp-progress-white", &bar.transform()).AddComponent<engine::SpriteRenderer>();
        component->healthProgress =
            engine::GameObject::Create("hp-progress", &bar.transform()).AddComponent<engine::SpriteRenderer>();
        chest.SetActive(true);
        return *component;
    }
};

TEST_F(ChestTest, ChestLandsOnGroundAndBecomesAStaticTrigger) {
    engine::Physics2D::gravity = {0.0f, -9.81f};
    auto& ground = engine::GameObject::Create("ground");
    ground.tag = "elevator";
    // The ground's top edge is at -2 + 0.5 = -1.5 and the chest's lower edge starts at -0.45, so
    // it falls about one unit, well within the second stepped below.
    ground.transform().SetPosition({0, -2});
    ground.AddComponent<engine::BoxCollider2D>()->SetSize({10, 1});
    ObjectChest& chest = Chest(ObjectChest::TypeChest::Shard);
    Step(1.0);
    EXPECT_TRUE(chest.m_isTrigger);
    EXPECT_EQ(chest.m_rigidbody2D->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_TRUE(chest.m_boxCollider->isTrigger());
}

TEST_F(ChestTest, ShardChestOpensOnceAndThrowsItsShardsUpwardThenGoes) {
    ObjectChest& chest = Chest(ObjectChest::TypeChest::Shard);
    chest.m_quantity = 3;
    auto& shard = engine::GameObject::Create("shard");
    shard.tag = "shard";
    shard.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    // The template is inactive, and the search by tag passes over it: the list is still empty at
    // 1.05 s although the template exists.
    shard.SetActive(false);
    chest.m_objectShard = shard;
    engine::Ref<engine::GameObject> alive(chest.gameObject());
    Frames(1);
    chest.Hurt(30);
    EXPECT_FALSE(chest.m_opened);
    chest.Hurt(30);
    EXPECT_TRUE(chest.m_opened);
    EXPECT_FALSE(chest.m_boxCollider->enabled());
    chest.Hurt(30);  // an opened chest takes no more
    EXPECT_EQ(chest.currentHp(), 0);
    // Times count from the killing hit: no shards at 1.05 s, three at 1.15 s, the chest still
    // there at 3.45 s and gone at 3.75 s.
    Step(1.05);
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("shard").empty());
    Step(0.1);
    const auto shards = engine::GameObject::FindGameObjectsWithTag("shard");
    ASSERT_EQ(shards.size(), 3u) << "0.9 s and the delay after the death";
    for (engine::GameObject* s : shards) EXPECT_GE(s->transform().position().y, -1e-4f) << "never below the chest";
    Step(2.3);
    EXPECT_TRUE(alive);
    Step(0.3);
    EXPECT_FALSE(alive) << "gone 3.6 s after its death";
}

TEST_F(ChestTest, ShardPushFollowsTheMirroredPoint) {
    // A point below the chest is mirrored upward, here from y -0.4 to 0.4, while x is kept. This
    // is why no shard starts beneath it.
    EXPECT_EQ(ObjectChest::ShardOffset({0.3f, -0.4f}), Vector2(0.3f, 0.4f));
    // The force points along the offset, (0.3, 0.4) giving (18, 24). A zero offset has no
    // direction and must yield zero force.
    const Vector2 push = ObjectChest::ShardForce({0.3f, 0.4f});
    EXPECT_NEAR(push.x, 18.0f, 1e-4f);
    EXPECT_NEAR(push.y, 24.0f, 1e-4f);
    EXPECT_EQ(ObjectChest::ShardForce({0.0f, 0.0f}), Vector2(0, 0));
}

TEST_F(ChestTest, SkinChestGrantsOnlyOnTouchAfterOpeningAndNeverDuplicatesAnOwnedSkin) {
    struct Case {
        std::vector<int> owned;
        std::vector<int> after;
    };
    // The first case adds skin 4 to the list; in the second it is already owned and must not be
    // listed twice.
    for (const Case& c : {Case{{1}, {1, 4}}, Case{{1, 4}, {1, 4}}}) {
        MainModel::unlockSkins = c.owned;
        ObjectChest& chest = Chest(ObjectChest::TypeChest::Skin);
        chest.m_skin = 4;
        auto& display = engine::GameObject::Create("skin", &chest.transform());
        display.SetActive(false);
        chest.m_objectSkin = display;
        auto* reach = chest.gameObject().AddComponent<engine::BoxCollider2D>();  // the pick-up trigger
        reach->SetSize({2, 2});
        reach->SetIsTrigger(true);
        engine::Ref<engine::GameObject> alive(chest.gameObject());
        auto& player = PlacePlayer({0, 0});
        Frames(2);
        EXPECT_EQ(MainModel::unlockSkins, c.owned) << "nothing before it opens";
        chest.Hurt(50);
        Step(0.1);
        EXPECT_TRUE(display.activeSelf());
        // The player has stood in the trigger since before the chest opened. He steps out and back
        // in so that a fresh entry is reported to the open chest.
        MoveTo(player.gameObject(), {5, 0});
        Frames(2);
        MoveTo(player.gameObject(), {0, 0});
        Frames(2);
        EXPECT_EQ(MainModel::unlockSkins, c.after);
        EXPECT_EQ(MainModel::currentSkin(), 4) << "selected either way";
        EXPECT_FALSE(alive);
        // The player is removed so that the next case starts with one player and no contact left
        // over from this one.
        engine::Destroy(&player.gameObject());
        Frames(1);
    }
}

}  // namespace
