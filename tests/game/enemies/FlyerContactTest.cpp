#include <functional>

#include "FlyerTestSupport.h"
#include "game/enemies/ObjectMonsterFly2.h"
#include "game/enemies/ObjectMonsterFlyBigGun.h"
#include "game/enemies/ObjectMonsterFlyFun.h"
#include "game/enemies/ObjectMonsterFlyHugBomb.h"

using namespace game;
using namespace enemies_test;

namespace {

class FlyerContactTest : public FlyerTest {};

// The flyers' contact bodies hurt a live player once per touch with the body's own name, and
// nobody once the flyer is dead, though the body lingers until the object goes.
TEST_F(FlyerContactTest, ContactBodiesHurtOncePerTouchAndNotOnceTheFlyerIsDead) {
    struct Case {
        const char* prefab;
        std::function<MonsterFlyer&(FlyerContactTest&, const char*)> spawn;
    };
    auto spawn = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](FlyerContactTest& t, const char* prefab) -> MonsterFlyer& { return t.Spawn<T>(prefab, {0, 0}); };
    };
    const Case cases[] = {
        {"monster-fly-2", spawn(std::type_identity<ObjectMonsterFly2>{})},
        {"monster-fly-fun", spawn(std::type_identity<ObjectMonsterFlyFun>{})},
        {"monster-fly-big-gun", spawn(std::type_identity<ObjectMonsterFlyBigGun>{})},
        {"monster-fly-hug-bomb", spawn(std::type_identity<ObjectMonsterFlyHugBomb>{})},
    };
    for (const Case& c : cases) {
        MonsterFlyer& flyer = c.spawn(*this, c.prefab);
        flyer.m_timeShoot = 0;
        if (auto* chaser = dynamic_cast<ObjectMonsterFly2*>(&flyer)) {
            chaser->m_isFollowPlayer = false;
            Part(*chaser, "attack")->SetActive(false);  // no bites: only the body here
        }
        if (auto* gunner = dynamic_cast<MonsterGunnerFlyer*>(&flyer)) gunner->m_isFollowPlayer = false;
        Player& player = Hero({0, 30});
        Frames(3);
        const size_t before = HurtSources().size();
        MoveTo(player.gameObject(), {0, 0});
        Frames(3);
        ASSERT_EQ(HurtSources().size(), before + 1) << c.prefab;
        const std::string source = HurtSources().back();
        EXPECT_TRUE(source == "body/" || source.rfind("3-object-monster-fly-hurt-bomb/", 0) == 0) << source;
        Frames(10);
        EXPECT_EQ(HurtSources().size(), before + 1) << c.prefab << ": staying costs nothing more";
        MoveTo(player.gameObject(), {0, 30});
        Frames(2);
        flyer.Hurt(flyer.health);
        ASSERT_TRUE(flyer.IsDead());
        MoveTo(player.gameObject(), {0, 0});
        Frames(5);
        EXPECT_EQ(HurtSources().size(), before + 1) << c.prefab << ": a dead flyer hurts nobody";
        Step(1.0);
        engine::DestroyImmediate(&player.gameObject());
    }
}

// The hug bomb's own trigger and its body overlap: one touch of both hurts once; a new touch
// hurts again.
TEST_F(FlyerContactTest, HugBombTouchOfBothTriggersHurtsOnce) {
    auto& bomb = Spawn<ObjectMonsterFlyHugBomb>("monster-fly-hug-bomb", {0, 0});
    bomb.m_timeShoot = 0;
    Player& player = Hero({0, 30});
    Frames(3);
    for (int touch = 1; touch <= 2; ++touch) {
        MoveTo(player.gameObject(), {0.2f, 0});
        Frames(3);
        EXPECT_EQ(HurtSources().size(), static_cast<size_t>(touch)) << "touch " << touch;
        MoveTo(player.gameObject(), {0, 30});
        Frames(3);
    }
}

// The hug bomb shakes the camera as it dies; the firing path flyer when its blast sounds, a
// third into "dead"; the gunners not at all.
TEST_F(FlyerContactTest, DeathShakesTheCameraAtEachKindsMoment) {
    struct Case {
        const char* prefab;
        std::function<MonsterFlyer&(FlyerContactTest&, const char*)> spawn;
        float shakeAfter;  // < 0: none
    };
    auto spawn = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](FlyerContactTest& t, const char* prefab) -> MonsterFlyer& { return t.Spawn<T>(prefab, {0, 0}); };
    };
    const Case cases[] = {
        {"monster-fly-hug-bomb", spawn(std::type_identity<ObjectMonsterFlyHugBomb>{}), 0.0f},
        {"monster-fly-2", spawn(std::type_identity<ObjectMonsterFly2>{}), 0.6f / 3.0f},
        {"monster-fly-fun", spawn(std::type_identity<ObjectMonsterFlyFun>{}), -1.0f},
    };
    for (const Case& c : cases) {
        MonsterFlyer& flyer = c.spawn(*this, c.prefab);
        Frames(3);
        shakes.clear();
        const float died = engine::Time::time;
        flyer.Hurt(flyer.health);
        Step(1.0);
        if (c.shakeAfter < 0) {
            EXPECT_TRUE(shakes.empty()) << c.prefab;
        } else {
            ASSERT_EQ(shakes.size(), 1u) << c.prefab;
            EXPECT_NEAR(shakes[0] - died, c.shakeAfter, 0.03f) << c.prefab;
        }
    }
}

}  // namespace
