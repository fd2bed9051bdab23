#include <cmath>

#include "FlyerTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/ItemExtension.h"
#include "game/enemies/ObjectMonsterFlyBigGun.h"
#include "game/enemies/ObjectMonsterFlyBullet.h"
#include "game/enemies/ObjectMonsterFlyFun.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/moto/MotoController.h"

using namespace game;
using namespace enemies_test;

namespace {

class GunnerFlyersTest : public FlyerTest {};

// Once the player is inside its 5-unit range the gunner leaves its path and hovers 1 unit above
// the player: 6 units a second while the player is inside the range, 7 once the player left it.
TEST_F(GunnerFlyersTest, GunnerFollowsAtItsRangeSpeedInsideAndItsOutsideSpeedAfter) {
    auto& flyer = Spawn<ObjectMonsterFlyFun>("monster-fly-fun", {0, 0}, {{0, 4.5f, 0}, {0.5f, 4.5f, 0}});
    flyer.m_timeShoot = 0;
    Player& player = Hero({0, 30});
    Frames(3);
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    Vector3 from = flyer.transform().position();
    Step(0.2);
    EXPECT_NEAR(Vector3::Distance(flyer.transform().position(), from), 6.0f * 0.2f, 0.1f) << "inside the range";
    EXPECT_FLOAT_EQ(flyer.m_baseSpeed, flyer.m_speedFly);
    Step(1.0);
    EXPECT_LT(Vector3::Distance(flyer.transform().position(), {0, 1, 0}), 0.1f) << "hovering above the player";

    MoveTo(player.gameObject(), {20, 0});
    Frames(2);
    from = flyer.transform().position();
    Step(0.2);
    EXPECT_NEAR(Vector3::Distance(flyer.transform().position(), from), 7.0f * 0.2f, 0.1f) << "outside the range";
    EXPECT_FLOAT_EQ(flyer.m_baseSpeed, flyer.m_speedFollowPlayer);
}

// The player dies: the gunner goes back to its paused path loop, and it never follows again.
TEST_F(GunnerFlyersTest, GunnerReturnsToItsPathWhenThePlayerDiesAndNeverFollowsAgain) {
    auto& flyer = Spawn<ObjectMonsterFlyBigGun>("monster-fly-big-gun", {0, 0}, {{-2, 4.5f, 0}, {2, 4.5f, 0}});
    flyer.m_timeShoot = 0;
    Player& player = Hero({0, 30});
    Frames(3);
    MoveTo(player.gameObject(), {-2, 0});
    Step(1.0);
    ASSERT_LT(flyer.transform().position().y, 3.0f) << "following";
    MainModel::health = 0;
    Step(0.5);
    EXPECT_NEAR(flyer.transform().position().y, 4.5f, 1e-3f) << "back on its path";
    MainModel::health = MainModel::S_MAX_HEALTH;
    MoveTo(player.gameObject(), {0, 0});
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        ASSERT_NEAR(flyer.transform().position().y, 4.5f, 1e-3f) << "follows once in its life";
    }
}

// The motorbike hub stops the flyers, then kills them when a run completes: stopped, a gunner
// fires, turns and follows no more and its range is off; killed, it dies once and drops nothing.
// Shot down instead, it drops its items.
TEST_F(GunnerFlyersTest, StopThenKillSilencesTheGunnerAndDropsNothing) {
    struct Case {
        bool byHub;
        int items;
    };
    for (const Case c : {Case{true, 0}, Case{false, 2}}) {
        auto& flyer = Spawn<ObjectMonsterFlyFun>("monster-fly-fun", {0, 0}, {{-2, 4, 0}, {2, 4, 0}});
        flyer.m_timeShoot = 1.0f;
        engine::Ref<engine::GameObject> alive(flyer.gameObject());
        Step(0.5);
        const int itemsBefore = Items();
        if (c.byHub) {
            MotoController::onStopAllMonsterEvent.Invoke();
            EXPECT_TRUE(flyer.m_stop);
            EXPECT_FALSE(flyer.m_colliderRange->enabled());
            EXPECT_EQ(Animation(flyer), MonsterFlyer::ANIM_FLY);
            const int shots = Count<ObjectMonsterFlyBullet>();
            const float scale = flyer.transform().localScale().x;
            Step(3.0);
            EXPECT_EQ(Count<ObjectMonsterFlyBullet>(), shots) << "no more firing";
            EXPECT_EQ(flyer.transform().localScale().x, scale) << "no more turning";
            MotoController::onKillMonsterEvent.Invoke();
            HelicopterController::onKillMonsterEvent.Invoke();
        } else {
            flyer.Hurt(flyer.health);
        }
        EXPECT_TRUE(flyer.IsDead());
        EXPECT_EQ(Count<ExplosionEffect>(), 1) << "one death";
        Step(1.0);
        EXPECT_FALSE(alive);
        EXPECT_EQ(Items() - itemsBefore, c.items) << (c.byHub ? "killed by the hub" : "shot down");
        Step(2.0);
    }
}

// However often the gunner is switched off and on, it keeps one hub subscription, one path loop
// and one fire cycle: it fires as often as a twin that was never switched.
TEST_F(GunnerFlyersTest, EnablingAgainStartsNoSecondFireCycleOrHubHandler) {
    const size_t handlers = MotoController::onKillMonsterEvent.Count();
    auto& twin = Spawn<ObjectMonsterFlyFun>("monster-fly-fun", {0, 0}, {{0, 0, 0}, {1, 0, 0}});
    auto& flyer = Spawn<ObjectMonsterFlyFun>("monster-fly-fun", {20, 0}, {{20, 0, 0}, {21, 0, 0}});
    Frames(3);
    const engine::Tween* loop = flyer.m_moveTweener.Get();
    ASSERT_NE(loop, nullptr);
    for (int i = 0; i < 3; ++i) {
        flyer.gameObject().SetActive(false);
        twin.gameObject().SetActive(false);
        Frames(1);
        flyer.gameObject().SetActive(true);
        twin.gameObject().SetActive(true);
        Frames(3);
        flyer.gameObject().SetActive(false);
        flyer.gameObject().SetActive(true);
        Frames(3);
    }
    EXPECT_EQ(MotoController::onKillMonsterEvent.Count(), handlers + 2);
    EXPECT_EQ(flyer.m_moveTweener.Get(), loop);
    auto bullets = [](const engine::Component& owner) {
        int n = 0;
        for (auto* b : engine::GameObject::FindObjectsOfType<ObjectMonsterFlyBullet>())
            if (b->gameObject().activeInHierarchy() && std::abs(b->m_startPos.x - owner.transform().position().x) < 5)
                ++n;
        return n;
    };
    Step(5.0);
    EXPECT_GT(bullets(twin), 0);
    EXPECT_EQ(bullets(flyer), bullets(twin));
}

}  // namespace
