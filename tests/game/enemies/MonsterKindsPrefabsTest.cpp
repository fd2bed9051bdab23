/*
 * Loads each listed monster prefab in turn, checks its health bar and skeleton, then kills it with
 * one hit to prove that damage reaches its death logic. The cases share one test body and one spot
 * in the world, so each monster is removed before the next is placed.
 */
#include "ShippedMonsterTest.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "game/enemies/ObjectMonsterFire.h"
#include "game/enemies/ObjectMonsterMoveFlatSummon.h"
#include "game/enemies/ObjectMonsterMoveUpDownChild.h"
#include "game/enemies/ObjectMonsterShooterAcid.h"
#include "game/enemies/ObjectMonsterStatic.h"
#include "game/enemies/ObjectStick1.h"
#include "game/enemies/ObjectStick2.h"

using namespace game;
using namespace enemies_test;

namespace {

class MonsterKindsPrefabsTest : public ShippedMonsterTest {};

// Every shipped monster kind loads, carries its health bar (without it shots never kill) and a
// skeleton with the animations its code plays.
TEST_F(MonsterKindsPrefabsTest, EachKindLoadsWithItsBarAndAnimations) {
    struct Case {
        const char* address;
        std::vector<const char*> animations;
    };
    // Names must match the skeleton data exactly and differ between kinds: the second stick ends
    // with "die" where the others use "dead". An empty list skips the skeleton checks altogether,
    // so that kind may come without one.
    const Case cases[] = {
        {"monster-turret-acid", {"idle", "attack", "aim", "hit", "dead"}},
        {"monster-turret-double-gun", {"idle", "attack", "aim", "hit", "dead"}},
        {"monster-turret-robot", {"idle", "attack", "aim", "hit", "dead"}},
        {"monster-fire", {"idle", "attack", "hit", "dead"}},
        {"monster-slime", {"walk", "idle", "run", "hit", "dead", "reborn"}},
        {"monster-hanging", {"hit", "dead"}},
        {"monster-static", {}},
        {"monster-stick-1", {"idle", "run", "attack", "hit", "dead"}},
        {"monster-stick-2", {"idle", "walk", "run", "fight_1_mix", "hit", "die"}},
    };
    for (const Case& c : cases) {
        engine::GameObject& go = Place(c.address, {0, 0});
        // The monster component may sit below the prefab's root, hence the search through the
        // children.
        ObjectBase* monster = go.GetComponentInChildren<ObjectBase>();
        ASSERT_NE(monster, nullptr) << c.address;
        EXPECT_TRUE(monster->healthProgress) << c.address;
        if (!c.animations.empty()) {
            // These assertions guard the pointers used below; a failure ends the whole test,
            // leaving the remaining kinds unchecked.
            ASSERT_TRUE(monster->spine) << c.address;
            const engine::SkeletonData* data = monster->spine->skeletonData();
            ASSERT_NE(data, nullptr) << c.address;
            for (const char* anim : c.animations)
                EXPECT_NE(data->FindAnimation(anim), nullptr) << c.address << " " << anim;
        }
        // Damage equal to the full health must declare death within the call, as no frame runs
        // before the check.
        monster->Hurt(monster->health);
        EXPECT_TRUE(monster->deathDeclared()) << c.address << " dies through its bar";
        engine::DestroyImmediate(&go);
    }
}

}  // namespace
