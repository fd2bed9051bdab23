/*
 * Places monsters in a level, steps the simulation by frames or seconds, moves the player in and
 * out of touch, and reads what came of it. Hits are read from HurtSources, coins from
 * MainModel::levelCoin and raised keys from hub.triggers; these keep growing within a test, so
 * later checks compare with an earlier count. An engine::Ref taken before the death tells whether
 * the object is gone. A new touch needs the player moved away and given time first.
 */
#include <cmath>

#include "ShippedMonsterTest.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/ObjectMonsterMoveUpDown.h"
#include "game/enemies/ObjectMonsterMoveUpDownChild.h"
#include "game/enemies/ObjectMonsterStatic.h"
#include "game/enemies/ObjectMonsterTriggerDestroy.h"

using namespace game;
using namespace enemies_test;

namespace {

class SmallMonstersTest : public ShippedMonsterTest {
public:
    engine::GameObject& InLevel(const char* address, Vector2 at) {
        engine::GameObject& go = Place(address, at);
        go.transform().SetParent(&m_level.transform(), true);
        return go;
    }
    // GoogleTest builds a new fixture for each test, so each one gets its own level root.
    engine::GameObject& m_level = engine::GameObject::Create("level");
};

// The body drops and climbs for ever, the thread always 1 unit longer than the drop; touched it
// hurts under the body's name; dead, it stops, hurts no more and the whole monster goes.
TEST_F(SmallMonstersTest, HangingMonsterSwingsOnItsThreadAndStopsAtDeath) {
    engine::GameObject& go = InLevel("monster-hanging", {0, 5});
    auto& hanging = *go.GetComponent<ObjectMonsterMoveUpDown>();
    auto& body = *hanging.m_monster->GetComponent<ObjectMonsterMoveUpDownChild>();
    float lowest = 10.0f;
    // The frame count matters to the climb check after the loop: the last frame must find the body
    // more than 0.5 above its lowest point, so a changed range, speed or count can end the loop
    // too near the bottom.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        // Positive below the start: a body 2 units down gives a drop of 2 and must have a thread
        // of 3.
        const float drop = hanging.m_startPosY - hanging.m_monster->localPosition().y;
        lowest = std::min(lowest, hanging.m_monster->localPosition().y);
        ASSERT_NEAR(hanging.m_line->size().y, std::abs(drop) + 1.0f, 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(lowest, hanging.m_startPosY - hanging.m_range, 0.05f) << "drops its full range";
    EXPECT_GT(hanging.m_monster->localPosition().y, lowest + 0.5f) << "and climbs back";

    game::Player& player = Hero({0, -20});
    Frames(1);
    // World position here, since the player is not under the monster's parent; the swing above is
    // measured in local positions.
    MoveTo(player.gameObject(), Vector2(hanging.m_monster->position()));
    Frames(2);
    ASSERT_EQ(HurtSources(), (std::vector<std::string>{"monster/"}));

    MoveTo(player.gameObject(), {0, -20});
    // The wait lets the player's hit reaction end. Without it the later touch of the dead body
    // would prove nothing, as a player still reacting could not be hurt anyway.
    Step(2.5);
    engine::Ref<engine::GameObject> alive(go);
    const int coins = MainModel::levelCoin;
    body.Hurt(body.health);
    EXPECT_TRUE(hanging.m_dead);
    EXPECT_EQ(MainModel::levelCoin, coins + body.coin);
    const float y = hanging.m_monster->localPosition().y;
    Frames(5);
    EXPECT_FLOAT_EQ(hanging.m_monster->localPosition().y, y) << "stopped where it died";
    MoveTo(player.gameObject(), Vector2(hanging.m_monster->position()));
    Frames(2);
    EXPECT_EQ(HurtSources().size(), 1u) << "a dead body hurts nobody";
    // The object outlives its killing hit by the length of the "dead" animation, which is why body
    // and hanging can still be read up to here; 0.15 s is the margin for its removal.
    Step(body.spine->skeletonData()->FindAnimation("dead")->duration() + 0.15);
    EXPECT_FALSE(alive);
}

// Touches: -1 never kills, 0 and 1 kill at the first, 3 at the third; each touch hurts first, and
// a burst gives the coins like a death by shots.
TEST_F(SmallMonstersTest, StaticMonsterBurstsAfterItsTouches) {
    struct Case {
        int hitTimes;
        int touchesToBurst;  // 0: never
    };
    const Case cases[] = {{-1, 0}, {0, 1}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        engine::GameObject& go = InLevel("monster-static", {0, 0});
        auto& monster = *go.GetComponent<ObjectMonsterStatic>();
        monster.m_ballHitTimes = c.hitTimes;
        engine::Ref<engine::GameObject> alive(go);
        game::Player& player = Hero({0, 20});
        // The list carries over from case to case, so each case counts only the hits added since
        // this point.
        const size_t hurtsBefore = HurtSources().size();
        const int coins = MainModel::levelCoin;
        int touches = 0;
        // Stops as soon as the monster is gone: with 3 hit times the loop ends after touches = 3,
        // while -1 runs through all 4 passes.
        for (int i = 0; i < 4 && alive; ++i) {
            MoveTo(player.gameObject(), {0, 0});
            Frames(2);
            ++touches;
            MoveTo(player.gameObject(), {0, 20});
            Step(2.5);
        }
        EXPECT_EQ(HurtSources().size() - hurtsBefore, static_cast<size_t>(touches)) << c.hitTimes;
        if (c.touchesToBurst == 0) {
            EXPECT_TRUE(alive) << c.hitTimes;
            EXPECT_EQ(touches, 4);
            // The survivor stands at the origin, where the next case places its own monster, so it
            // must go at once or the next player would touch both.
            engine::DestroyImmediate(&go);
        } else {
            EXPECT_FALSE(alive) << c.hitTimes;
            EXPECT_EQ(touches, c.touchesToBurst) << c.hitTimes;
            EXPECT_EQ(MainModel::levelCoin, coins + 2) << c.hitTimes;
        }
        engine::DestroyImmediate(&player.gameObject());
    }
}

// The key is raised when the object goes, with its state; an empty key raises nothing; leaving
// the level (or quitting the game) raises nothing, as the listeners are going too.
TEST_F(SmallMonstersTest, TriggerDestroyRaisesItsKeyOnlyDuringPlay) {
    // The reference return type must be spelled out, or the lambda would be deduced to return a
    // GameObject by value.
    auto make = [](const std::string& key) -> engine::GameObject& {
        engine::GameObject& go = engine::GameObject::Create("monster-" + key);
        auto* trigger = go.AddComponent<ObjectMonsterTriggerDestroy>();
        trigger->m_key = key;
        trigger->m_state = true;
        return go;
    };
    engine::Destroy(&make("door-7"));
    engine::Destroy(&make(""));
    // Destroy takes effect with the frame, so the key can be checked only after one has run.
    Frames(1);
    ASSERT_EQ(hub.triggers, (std::vector<std::pair<std::string, bool>>{{"door-7", true}}));

    engine::GameObject& leaving = make("door-8");
    engine::GameObject& quitting = make("door-9");
    // Both objects must exist before this event, so that they are there to hear it.
    GameController::quitEvent.Invoke(QuitGameReason::Back);
    engine::Destroy(&leaving);
    Frames(1);
    quitting.GetComponent<ObjectMonsterTriggerDestroy>()->OnApplicationQuit();
    engine::DestroyImmediate(&quitting);
    // Still the single entry from door-7: neither the deferred nor the immediate destruction added
    // one.
    EXPECT_EQ(hub.triggers.size(), 1u);
}

}  // namespace
