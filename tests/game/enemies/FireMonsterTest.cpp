#include "ShippedMonsterTest.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "game/core/ExplosionEffect.h"
#include "game/enemies/ObjectMonsterFire.h"
#include "game/enemies/ObjectMonsterFireBullet.h"

using namespace game;
using namespace enemies_test;

namespace {

class FireMonsterTest : public ShippedMonsterTest {
public:
    ObjectMonsterFire& Fire(bool autoStart = true) {
        engine::GameObject& go = Place("monster-fire", {0, 0});
        go.transform().SetParent(&m_level.transform(), true);
        auto* fire = go.GetComponent<ObjectMonsterFire>();
        EXPECT_NE(fire, nullptr);
        fire->m_autoStart = autoStart;
        return *fire;
    }
    static size_t Bullets() { return Live<ObjectMonsterFireBullet>("monster-bullet").size(); }
    static float EventTime(const ObjectMonsterFire& f) {
        return f.spine->skeletonData()->FindAnimation("attack")->events().front().time;
    }
    static float AttackLength(const ObjectMonsterFire& f) {
        return f.spine->skeletonData()->FindAnimation("attack")->duration();
    }
    engine::GameObject& m_level = engine::GameObject::Create("level");
};

// Two frames of set-up, m_timeShoot of idling, then one bullet at the attack's event, flying left.
TEST_F(FireMonsterTest, IdlesThenFiresOneBulletPerAttackAtItsEvent) {
    ObjectMonsterFire& fire = Fire();
    Frames(2);
    Step(fire.m_timeShoot - 0.05);
    EXPECT_EQ(Bullets(), 0u);
    Step(0.05 + EventTime(fire) - 0.04);
    EXPECT_EQ(Bullets(), 0u) << "not before the event";
    Step(0.08);
    ASSERT_EQ(Bullets(), 1u);
    const float x = Live<ObjectMonsterFireBullet>("monster-bullet")[0]->transform().position().x;
    Step(0.2);
    EXPECT_LT(Live<ObjectMonsterFireBullet>("monster-bullet")[0]->transform().position().x, x) << "toward -x";
    Step(AttackLength(fire) - EventTime(fire) + fire.m_timeShoot + EventTime(fire));
    EXPECT_EQ(Live<ObjectMonsterFireBullet>("monster-bullet").size() + 0u, 2u) << "one more per cycle";
}

// With m_autoStart off it waits for StartBehaviour; calling it twice starts one cycle. Switched
// off and on, it still fires one bullet per attack.
TEST_F(FireMonsterTest, StartBehaviourStartsOneCycleAndReEnablingListensOnce) {
    ObjectMonsterFire& fire = Fire(false);
    Step(3.0);
    EXPECT_EQ(Bullets(), 0u);
    for (int i = 0; i < 3; ++i) {
        fire.gameObject().SetActive(false);
        fire.gameObject().SetActive(true);
        Frames(3);
    }
    ASSERT_TRUE(fire.gameObject().SendMessage("StartBehaviour"));
    fire.StartBehaviour();
    Step(EventTime(fire) + 0.05);
    EXPECT_EQ(Bullets(), 1u);
    Step(AttackLength(fire) - EventTime(fire) + fire.m_timeShoot + EventTime(fire));
    EXPECT_EQ(Bullets(), 2u) << "one cycle, one bullet per attack";
}

// Hits during the attack cost hit points without "hit"; while idling they play it.
TEST_F(FireMonsterTest, HitsDuringTheAttackStartNoReaction) {
    ObjectMonsterFire& fire = Fire();
    Frames(3);
    fire.Hurt(1);
    EXPECT_EQ(fire.spine->state()->GetCurrent(0)->animationName(), "hit");
    Step(fire.m_timeShoot + 0.1);
    ASSERT_EQ(fire.spine->state()->GetCurrent(0)->animationName(), "attack");
    const int hp = fire.currentHp();
    fire.Hurt(1);
    EXPECT_EQ(fire.currentHp(), hp - 1);
    EXPECT_EQ(fire.spine->state()->GetCurrent(0)->animationName(), "attack");
}

// Its own trigger reports the fixed source with its name, a child part its own name; an object
// tagged "Player" without a Player hurts nothing.
TEST_F(FireMonsterTest, ContactReportsItsSourcesAndNeedsAPlayer) {
    ObjectMonsterFire& fire = Fire(false);
    fire.gameObject().name = "fire-3";
    engine::GameObject& fake = PlaceBody("fake", "Player", {0, 10}, {0.5f, 0.5f});
    Frames(2);
    MoveTo(fake, {0, 0});
    Frames(2);
    EXPECT_TRUE(HurtSources().empty());
    game::Player& player = Hero({0, -10});
    Frames(1);
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    ASSERT_EQ(HurtSources().size(), 1u);
    EXPECT_EQ(HurtSources()[0], "23-object-monster-double-gun/fire-3");
    MoveTo(player.gameObject(), {0, -10});
    Step(player.m_immortalTime + 0.1);
    MoveTo(player.gameObject(), {0, 1.3f});
    Frames(2);
    ASSERT_EQ(HurtSources().size(), 2u);
    EXPECT_EQ(HurtSources()[1], "head/");
}

// Killed while idling it never fires again, drops its coins, and a second death changes nothing.
TEST_F(FireMonsterTest, DeathStopsTheCycleDropsCoinsAndRunsOnce) {
    ObjectMonsterFire& fire = Fire();
    engine::Ref<engine::GameObject> alive(fire.gameObject());
    Frames(3);
    fire.Hurt(fire.health);
    fire.Dead();
    EXPECT_TRUE(fire.m_dead);
    size_t blasts = 0;
    for (int i = 0; i < m_level.transform().childCount(); ++i)
        if (m_level.transform().GetChild(i)->GetComponent<ExplosionEffect>()) ++blasts;
    EXPECT_EQ(blasts, 1u);
    EXPECT_EQ(fire.spine->state()->GetCurrent(0)->animationName(), "dead");
    Step(0.3);
    EXPECT_EQ(Coins().size(), 2u);
    Step(3.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Bullets(), 0u);
}

}  // namespace
