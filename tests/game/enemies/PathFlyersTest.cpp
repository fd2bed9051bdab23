#include <cmath>
#include <functional>

#include "FlyerTestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/enemies/ObjectMonsterFireBullet1.h"
#include "game/enemies/ObjectMonsterFly1.h"
#include "game/enemies/ObjectMonsterFly3.h"
#include "game/enemies/ObjectMonsterFly4.h"
#include "game/enemies/ObjectMonsterFlyBigGun.h"
#include "game/enemies/ObjectMonsterFlyBullet.h"
#include "game/enemies/ObjectMonsterFlyFun.h"
#include "game/enemies/ObjectMonsterFlyHugBomb.h"
#include "game/objects/ObjectDummy.h"

using namespace game;
using namespace enemies_test;

namespace {

class PathFlyersTest : public FlyerTest {
public:
    /// Steps frames until the flyer's path loop exists; false if it never starts.
    bool UntilPathStarts(const MonsterFlyer& flyer) {
        for (int i = 0; i < 10 && !flyer.m_moveTweener; ++i) Frames(1);
        return static_cast<bool>(flyer.m_moveTweener);
    }
};

/// The point at `distance` along the polyline, walked back and forth.
Vector3 PointAlong(const std::vector<Vector3>& path, float distance) {
    const float length = MonsterFlyer::PathLength(path);
    float d = std::fmod(distance, 2.0f * length);
    if (d > length) d = 2.0f * length - d;
    for (size_t i = 1; i < path.size(); ++i) {
        const float segment = Vector3::Distance(path[i - 1], path[i]);
        if (d <= segment) return path[i - 1] + (path[i] - path[i - 1]) * (d / segment);
        d -= segment;
    }
    return path.back();
}

// The path loop starts at the first node and walks the nodes back and forth at the flyer's pace:
// seconds per pass for the time-based flyers, units per second for the speed-based ones.
TEST_F(PathFlyersTest, PathsAreFlownThroughTheirNodesBackAndForthAtTheirPace) {
    const std::vector<Vector3> path{{4, 0, 0}, {0, 0, 0}, {0, 3, 0}};
    struct Case {
        const char* prefab;
        std::function<MonsterFlyer&(PathFlyersTest&)> spawn;
        float passSeconds;
    };
    const Case cases[] = {
        {"time-based, 4 s a pass",
         [&](PathFlyersTest& t) -> MonsterFlyer& {
             auto& f = t.Spawn<ObjectMonsterFly3>("monster-fly-3", {9, 9}, path);
             f.m_moveTime = 4.0f;
             return f;
         },
         4.0f},
        {"time-based gunner, 2.5 s a pass",
         [&](PathFlyersTest& t) -> MonsterFlyer& {
             auto& f = t.Spawn<ObjectMonsterFlyFun>("monster-fly-fun", {9, 9}, path);
             f.m_moveTime = 2.5f;
             return f;
         },
         2.5f},
        {"speed-based, 3.5 units a second",
         [&](PathFlyersTest& t) -> MonsterFlyer& {
             auto& f = t.Spawn<ObjectMonsterFlyBigGun>("monster-fly-big-gun", {9, 9}, path);
             f.m_moveSpeed = 3.5f;
             return f;
         },
         7.0f / 3.5f},
        {"speed-based hug bomb, 2 units a second",
         [&](PathFlyersTest& t) -> MonsterFlyer& {
             auto& f = t.Spawn<ObjectMonsterFlyHugBomb>("monster-fly-hug-bomb", {9, 9}, path);
             f.m_moveSpeed = 2.0f;
             return f;
         },
         7.0f / 2.0f},
    };
    for (const Case& c : cases) {
        MonsterFlyer& flyer = c.spawn(*this);
        ASSERT_TRUE(UntilPathStarts(flyer)) << c.prefab;
        const float start = engine::Time::time;
        const float speed = 7.0f / c.passSeconds;
        for (float at : {0.25f, 0.5f, 1.0f, 1.5f, 1.75f}) {
            Step(c.passSeconds * at - (engine::Time::time - start));
            const Vector3 expected = PointAlong(path, speed * (engine::Time::time - start));
            EXPECT_LT(Vector3::Distance(flyer.transform().position(), expected), speed * 0.05f)
                << c.prefab << " at " << at << " of a pass";
        }
        engine::DestroyImmediate(&flyer.gameObject());
    }
}

// Moving towards smaller x shows the unflipped side, towards larger x the flipped one, and a
// vertical stretch keeps the side it had.
TEST_F(PathFlyersTest, PathFlyerFacesTheWayItFliesAndKeepsItsSideOnAVerticalStretch) {
    auto& flyer = Spawn<ObjectMonsterFly3>("monster-fly-3", {0, 0}, {{4, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    flyer.m_moveTime = 3.5f;  // 2 units a second
    ASSERT_TRUE(UntilPathStarts(flyer));
    Step(1.0);
    EXPECT_GT(flyer.transform().localScale().x, 0.0f) << "flying left";
    Step(1.5);  // on the vertical stretch, going up
    EXPECT_NEAR(flyer.transform().position().x, 0.0f, 1e-3f);
    EXPECT_GT(flyer.transform().localScale().x, 0.0f) << "going up keeps the side";
    Step(3.5);  // back down, then right
    EXPECT_LT(flyer.transform().localScale().x, 0.0f) << "flying right";
}

// One bullet at each "attack" event; the cycle waits m_timeShoot seconds of flying between
// attacks, and with no time between them a flyer never fires.
TEST_F(PathFlyersTest, FireCyclesShootOneBulletPerAttackAfterTheirFlyingTime) {
    struct Case {
        const char* prefab;
        float timeShoot;
        std::function<MonsterFlyer&(PathFlyersTest&, const char*)> spawn;
        std::function<int()> bullets;
    };
    auto fire = [] { return Count<ObjectMonsterFireBullet>(); };
    auto fire1 = [] { return Count<ObjectMonsterFireBullet1>(); };
    auto fly = [] { return Count<ObjectMonsterFlyBullet>(); };
    auto spawn = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](PathFlyersTest& t, const char* prefab) -> MonsterFlyer& { return t.Spawn<T>(prefab, {0, 0}); };
    };
    const Case cases[] = {
        {"monster-fly-3", 2.0f, spawn(std::type_identity<ObjectMonsterFly3>{}), fire},
        {"monster-fly-4", 1.0f, spawn(std::type_identity<ObjectMonsterFly4>{}), fire1},
        {"monster-fly-fun", 1.5f, spawn(std::type_identity<ObjectMonsterFlyFun>{}), fly},
        {"monster-fly-big-gun", 2.0f, spawn(std::type_identity<ObjectMonsterFlyBigGun>{}), fly},
        {"monster-fly-hug-bomb", 2.5f, spawn(std::type_identity<ObjectMonsterFlyHugBomb>{}), fly},
        {"monster-fly-3", 0.0f, spawn(std::type_identity<ObjectMonsterFly3>{}), fire},
        {"monster-fly-fun", -1.0f, spawn(std::type_identity<ObjectMonsterFlyFun>{}), fly},
    };
    // The skeletons' "attack" lasts 0.5 s with its event at 0.25 s.
    constexpr float ATTACK = 0.5f, EVENT = 0.25f, SECONDS = 6.0f;
    for (const Case& c : cases) {
        MonsterFlyer& flyer = c.spawn(*this, c.prefab);
        flyer.m_timeShoot = c.timeShoot;
        const int before = c.bullets();
        bool attacked = false;
        for (float t = 0; t < SECONDS; t += 0.02f) {
            Frames(1);
            attacked = attacked || Animation(flyer) == MonsterFlyer::ANIM_ATTACK;
        }
        const int expected =
            c.timeShoot > 0 ? static_cast<int>(std::floor((SECONDS - c.timeShoot - EVENT) / (c.timeShoot + ATTACK))) + 1
                            : 0;
        EXPECT_EQ(c.bullets() - before, expected) << c.prefab << " every " << c.timeShoot;
        EXPECT_EQ(attacked, c.timeShoot > 0) << c.prefab;
        engine::DestroyImmediate(&flyer.gameObject());
        for (auto* b : engine::GameObject::FindObjectsOfType<MonsterTimedBullet>())
            engine::DestroyImmediate(&b->gameObject());
    }
}

TEST_F(PathFlyersTest, BulletsCarryTheFlyersDamageAndLeaveFromItsShootPoint) {
    auto& flyer = Spawn<ObjectMonsterFly3>("monster-fly-3", {0, 0});
    flyer.m_damage = 35;
    flyer.m_bulletSpeed = 4.0f;
    Step(2.5);
    const auto bullets = engine::GameObject::FindObjectsOfType<ObjectMonsterFireBullet>();
    ObjectMonsterFireBullet* shot = nullptr;
    for (auto* b : bullets)
        if (b->gameObject().activeInHierarchy()) shot = b;
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->m_damage, 35);
    EXPECT_EQ(shot->m_bulletSpeed, 4.0f);
    EXPECT_EQ(shot->m_startPos, Part(flyer, "shoot-point")->transform().position());
    EXPECT_EQ(shot->transform().parent(), flyer.transform().parent()) << "fired into the level, not carried along";
}

// Made with m_autoStart off, the flyer stays where it was placed and fires nothing until the
// template calls StartBehaviour, which plays "attack" at once and starts the path; a second
// call changes nothing.
TEST_F(PathFlyersTest, FlyerMadeWithoutAutoStartWaitsForStartBehaviourOnce) {
    auto& flyer = Spawn<ObjectMonsterFly3>("monster-fly-3", {7, 7}, {{0, 0, 0}, {4, 0, 0}});
    flyer.m_autoStart = false;
    Step(3.0);
    EXPECT_EQ(flyer.transform().position(), Vector3(7, 7, 0));
    EXPECT_FALSE(flyer.m_moveTweener);
    EXPECT_EQ(Count<ObjectMonsterFireBullet>(), 0);

    ASSERT_TRUE(flyer.gameObject().SendMessage("StartBehaviour"));
    EXPECT_EQ(Animation(flyer), MonsterFlyer::ANIM_ATTACK);
    EXPECT_EQ(flyer.transform().position(), Vector3(0, 0, 0));
    const engine::Tween* loop = flyer.m_moveTweener.Get();
    ASSERT_NE(loop, nullptr);
    Step(0.3);
    EXPECT_EQ(Count<ObjectMonsterFireBullet>(), 1) << "the attack's event fires";
    const engine::TrackEntry* attack = flyer.spine->state()->GetCurrent(0);
    flyer.StartBehaviour();
    EXPECT_EQ(flyer.m_moveTweener.Get(), loop);
    EXPECT_EQ(flyer.spine->state()->GetCurrent(0), attack) << "the attack is not restarted";
}

// A hit while flying halves the path's pace until the hit reaction ends; during an attack the
// hurt reaction does not start at all.
TEST_F(PathFlyersTest, HitSlowsThePathForTheHitReactionButNotDuringAnAttack) {
    auto& flyer = Spawn<ObjectMonsterFly3>("monster-fly-3", {0, 0}, {{0, 0, 0}, {8, 0, 0}});
    flyer.m_timeShoot = 1.0f;
    ASSERT_TRUE(UntilPathStarts(flyer));
    Step(0.2);
    flyer.Hurt(1);
    EXPECT_FLOAT_EQ(flyer.m_moveTweener->timeScale, 0.5f);
    const float x0 = flyer.transform().position().x;
    Step(0.2);
    EXPECT_NEAR(flyer.transform().position().x - x0, 0.2f, 0.03f) << "1 unit a second instead of 2";
    Step(0.2);  // "hit" lasts 0.3 s
    EXPECT_FLOAT_EQ(flyer.m_moveTweener->timeScale, 1.0f);

    Step(0.8);  // into the attack
    ASSERT_EQ(Animation(flyer), MonsterFlyer::ANIM_ATTACK);
    flyer.Hurt(1);
    EXPECT_FLOAT_EQ(flyer.m_moveTweener->timeScale, 1.0f);
    EXPECT_FALSE(flyer.hurting);
}

// The player loses the contact damage once per touch of the flyer's trigger, with the kind's
// identifier; staying inside costs nothing more; an object tagged "Player" that is no player,
// and a touch of a dead flyer, hurt nobody.
TEST_F(PathFlyersTest, PathFlyerHurtsALivePlayerOncePerTouchAndNotOnceDead) {
    auto& fly3 = Spawn<ObjectMonsterFly3>("monster-fly-3", {0, 0});
    auto& fly4 = Spawn<ObjectMonsterFly4>("monster-fly-4", {0, 20});
    fly3.gameObject().name = "fly-a";
    fly4.gameObject().name = "fly-b";
    Player& player = Hero({5, 0});
    engine::GameObject& impostor = PlaceBody("impostor", "Player", {5, 10});
    Frames(3);
    MoveTo(impostor, {0, 0});
    Frames(3);
    EXPECT_TRUE(HurtSources().empty()) << "a tagged body without a player";
    MoveTo(impostor, {5, 10});
    MoveTo(player.gameObject(), {0.5f, 0});
    Frames(20);
    MoveTo(player.gameObject(), {0.5f, 20});
    Frames(2);
    MoveTo(player.gameObject(), {5, 0});
    Frames(2);
    MoveTo(player.gameObject(), {0.5f, 0});
    Frames(2);
    EXPECT_EQ(HurtSources(),
              (std::vector<std::string>{"23-object-monster-fly/fly-a", "23-object-monster-fly-boom/fly-b",
                                        "23-object-monster-fly/fly-a"}));
    MoveTo(player.gameObject(), {5, 0});
    fly3.Hurt(fly3.health);
    ASSERT_TRUE(fly3.IsDead());
    Frames(2);
    MoveTo(player.gameObject(), {0.5f, 0});
    Frames(5);
    EXPECT_EQ(HurtSources().size(), 3u) << "a dying flyer hurts nobody";
}

// Death: coins dropped, the dummy's substitute released, the body hidden, "dead" played, the
// camera shaken when the blast sounds, gone 0.1 s after "dead" ends.
TEST_F(PathFlyersTest, FlyerDeathDropsCoinsReleasesTheDummyAndEndsAfterDead) {
    auto& flyer = Spawn<ObjectMonsterFly3>("monster-fly-3", {0, 0}, {{0, 0, 0}, {4, 0, 0}});
    engine::GameObject& key = engine::GameObject::Create("key-template");
    key.tag = "key";
    key.SetActive(false);
    auto* dummy = flyer.gameObject().AddComponent<ObjectDummy>();
    dummy->dummyObject = key;
    dummy->m_isDestroy = false;
    flyer.m_objectDummy = dummy;
    Step(1.0);
    engine::Ref<engine::GameObject> alive(flyer.gameObject());
    const Vector3 at = flyer.transform().position();
    const float died = engine::Time::time;
    flyer.Hurt(flyer.health);
    EXPECT_TRUE(flyer.m_dead);
    EXPECT_FALSE(flyer.m_body->activeSelf());
    EXPECT_EQ(Animation(flyer), MonsterFlyer::ANIM_DEAD);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("key").size(), 1u) << "the dummy's substitute";
    Step(0.5);
    EXPECT_EQ(Coins().size(), 2u);
    EXPECT_EQ(flyer.transform().position(), at) << "the path loop ended";
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_NEAR(shakes[0] - died, 0.6f / 3.0f, 0.03f);
    EXPECT_TRUE(alive);
    Step(0.3);
    EXPECT_FALSE(alive);
}

// The small flyer: a weapon touch knocks it away from the weapon (it falls), the ground ends its
// fall with "dead" and an explosion; falling, it hurts nobody.
TEST_F(PathFlyersTest, SmallFlyerIsKnockedAwayFromTheWeaponFallsAndExplodesOnTheGround) {
    engine::Physics2D::gravity = {0.0f, -9.81f};
    for (float side : {1.0f, -1.0f}) {
        auto& flyer = Spawn<ObjectMonsterFly1>("monster-fly-1", {0, 0}, {{0, 0, 0}, {0, 0.1f, 0}});
        engine::GameObject& ground = Block("ground", {0, -6}, {40, 1});
        Player& player = Hero({30, 0});
        Frames(2);
        engine::GameObject& weapon = Zone("weapon", {side * 0.5f, 0}, {0.4f, 0.4f});
        weapon.tag = "weapon";
        weapon.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        Frames(2);
        ASSERT_TRUE(flyer.IsDead());
        engine::DestroyImmediate(&weapon);
        Frames(5);
        auto* body = flyer.GetComponent<engine::Rigidbody2D>();
        EXPECT_LT(body->velocity().x * side, 0.0f) << "pushed away from the weapon";
        EXPECT_FALSE(flyer.m_body->activeSelf());
        MoveTo(player.gameObject(), flyer.transform().position());
        Frames(2);
        EXPECT_TRUE(HurtSources().empty()) << "a falling flyer hurts nobody";
        MoveTo(player.gameObject(), {30, 0});
        engine::Ref<engine::GameObject> alive(flyer.gameObject());
        for (int i = 0; i < 150 && flyer.m_spine->animationName() != "dead"; ++i) Frames(1);
        EXPECT_EQ(flyer.m_spine->animationName(), "dead") << "landed";
        EXPECT_FALSE(body->simulated());
        Step(0.7);
        EXPECT_FALSE(alive);
        engine::DestroyImmediate(&ground);
        engine::DestroyImmediate(&player.gameObject());
    }
}

TEST_F(PathFlyersTest, SmallFlyerHurtsThePlayerWithItsOwnName) {
    auto& flyer = Spawn<ObjectMonsterFly1>("monster-fly-1", {0, 0});
    flyer.gameObject().name = "fly1-a";
    Hero({0.3f, 0});
    Frames(3);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"fly1-a/"}));
}

}  // namespace
