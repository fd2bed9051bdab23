/*
 * Destroys objects that carry an ItemExtension and counts the coins that appear under the level
 * root. Each case builds a dropper below that root, may stop or restart it, destroys it and runs
 * one harness frame before counting. The drop is expected to land beside the destroyed object,
 * under its former parent, so a dropper without a parent leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameComponents.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/core/GameController.h"
#include "game/core/ItemExtension.h"

using namespace game;

namespace {

class ItemExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_tests::RegisterGameComponents();
        ASSERT_TRUE(
            engine::AssetCatalog::Main().Load(std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/catalog.json"));
    }

    // A monster with a coin drop, standing under a level root.
    ItemExtension& MakeDropper(bool active = true) {
        // CoinsUnder measures from this same position, so the two must change together.
        engine::GameObject& monster = engine::GameObject::Create("monster", &level.transform());
        monster.transform().SetPosition({3, 1, 0});
        monster.SetActive(false);  // fields first, as a template sets them, then Awake
        auto* drop = monster.AddComponent<ItemExtension>();
        drop->m_value = 3;
        drop->m_item = "coin";
        drop->m_active = active;
        monster.SetActive(true);
        return *drop;
    }

    // Looks at direct children only; the tag test skips whatever else hangs under the parent. Each
    // coin must lie within one unit of the dropper, with a small allowance for float rounding.
    int CoinsUnder(engine::GameObject& parent) {
        int count = 0;
        for (int i = 0; i < parent.transform().childCount(); ++i) {
            engine::GameObject& child = parent.transform().GetChild(i)->gameObject();
            if (child.tag != "coin") continue;
            ++count;
            EXPECT_GE(child.transform().position().y, 1.0f - 1e-5f);  // never below the monster
            EXPECT_LE((child.transform().position() - engine::Vector3{3, 1, 0}).magnitude(), 1.0f + 1e-5f);
        }
        return count;
    }

    // Members are built in declaration order, so the harness exists before the level object is
    // created.
    engine::Harness harness;
    engine::GameObject& level = engine::GameObject::Create("level");
};

}  // namespace

TEST_F(ItemExtensionTest, DropsItsItemsInTheUpperHalfAroundItself) {
    ItemExtension& drop = MakeDropper();
    engine::Destroy(&drop.gameObject());
    harness.Frames(1);
    EXPECT_EQ(CoinsUnder(level), 3);
}

TEST_F(ItemExtensionTest, NothingDropsAfterQuitWithoutParentOrWhenStopped) {
    ItemExtension& afterQuit = MakeDropper();
    GameController::Quit(QuitGameReason::Win);
    EXPECT_TRUE(afterQuit.stopped());
    engine::Destroy(&afterQuit.gameObject());

    engine::GameObject& loose = engine::GameObject::Create("loose");
    auto* noParent = loose.AddComponent<ItemExtension>();
    noParent->m_value = 2;
    noParent->m_item = "coin";
    engine::Destroy(&loose);
    harness.Frames(1);
    EXPECT_EQ(CoinsUnder(level), 0);

    // With m_active false the dropper is stopped from the moment it wakes.
    ItemExtension& inactive = MakeDropper(false);
    EXPECT_TRUE(inactive.stopped());
    engine::Destroy(&inactive.gameObject());
    harness.Frames(1);
    EXPECT_EQ(CoinsUnder(level), 0);

    // Stop(false) lifts the stop, and three coins drop although the game was quit earlier in this
    // test.
    ItemExtension& restarted = MakeDropper(false);
    restarted.Stop(false);
    engine::Destroy(&restarted.gameObject());
    harness.Frames(1);
    EXPECT_EQ(CoinsUnder(level), 3);
}
