#include <cmath>

#include "FlyerTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/ObjectMonsterFly2.h"
#include "game/enemies/ObjectMonsterFollow.h"

using namespace game;
using namespace enemies_test;

namespace {

class ChasingFlyersTest : public FlyerTest {
public:
    static engine::Collider2D* Range(const ObjectMonsterFly2& flyer) {
        return Part(flyer, "range")->GetComponent<engine::Collider2D>();
    }
};

// Within its 4-unit range the chaser leaves its path and flies at 2.5 units a second to 1 unit
// on its own side of the player and 2 above; its path waits where it was.
TEST_F(ChasingFlyersTest, ChaserLeavesItsPathForAPlayerInRangeAndAimsBesideAndAbove) {
    struct Case {
        float playerX;
        float sideX;  // the aim point's offset from the player
    };
    for (const Case c : {Case{2.5f, -1.0f}, Case{-2.5f, 1.0f}}) {
        auto& flyer = Spawn<ObjectMonsterFly2>("monster-fly-2", {0, 0}, {{0, 5, 0}, {0.5f, 5, 0}});
        Player& player = Hero({c.playerX, 20});
        Frames(3);
        ASSERT_TRUE(flyer.m_moveTweener);
        MoveTo(player.gameObject(), {c.playerX, 3});
        Frames(2);
        const Vector3 from = flyer.transform().position();
        Step(0.4);
        EXPECT_NEAR(Vector3::Distance(flyer.transform().position(), from), 2.5f * 0.4f, 0.08f) << c.playerX;
        EXPECT_EQ(flyer.transform().localScale().x<0, c.playerX> 0) << "faces the way it chases";
        EXPECT_FALSE(Range(flyer)->enabled()) << "the range is off during a chase";
        Step(4.0);
        const Vector3 aim{c.playerX + c.sideX, 5.0f, 0.0f};
        EXPECT_LT(Vector3::Distance(flyer.transform().position(), aim), 0.1f) << c.playerX;
        engine::DestroyImmediate(&flyer.gameObject());
        engine::DestroyImmediate(&player.gameObject());
        Frames(1);
    }
}

// The player dies: the chaser resumes its path from where it paused and its range is armed
// again, so the next entry starts a new chase.
TEST_F(ChasingFlyersTest, ChaseGivesUpWhenThePlayerDiesAndTheRangeDetectsAgain) {
    auto& flyer = Spawn<ObjectMonsterFly2>("monster-fly-2", {0, 0}, {{-2, 5, 0}, {2, 5, 0}});
    flyer.m_moveTime = 2.0f;
    Player& player = Hero({0, 20});
    Frames(3);
    Step(0.5);
    const Vector3 paused = flyer.transform().position();
    MoveTo(player.gameObject(), {paused.x, 2.5f});
    Step(1.0);
    ASSERT_GT(Vector3::Distance(flyer.transform().position(), paused), 0.5f) << "chasing";
    MainModel::health = 0;
    Frames(2);
    EXPECT_LT(Vector3::Distance(flyer.transform().position(), paused), 0.1f) << "back on its path where it paused";
    EXPECT_TRUE(Range(flyer)->enabled());
    Step(0.5);
    EXPECT_NEAR(flyer.transform().position().y, 5.0f, 1e-3f) << "flying its path";
    EXPECT_GT(std::abs(flyer.transform().position().x - paused.x), 0.5f);

    MainModel::health = MainModel::S_MAX_HEALTH;
    MoveTo(player.gameObject(), {0, 20});
    Frames(2);
    MoveTo(player.gameObject(), {flyer.transform().position().x, 2.5f});
    Frames(3);
    EXPECT_FALSE(Range(flyer)->enabled()) << "a new chase";
}

// With following off, the first entry switches the range off for good and the flyer keeps to
// its path.
TEST_F(ChasingFlyersTest, ChaserWithFollowingOffKeepsToItsPath) {
    auto& flyer = Spawn<ObjectMonsterFly2>("monster-fly-2", {0, 0}, {{-2, 5, 0}, {2, 5, 0}});
    flyer.m_isFollowPlayer = false;
    Player& player = Hero({0, 3});
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        ASSERT_NEAR(flyer.transform().position().y, 5.0f, 1e-3f);
    }
    EXPECT_FALSE(Range(flyer)->enabled());
    MoveTo(player.gameObject(), {0, 20});
    Step(0.5);
    EXPECT_FALSE(Range(flyer)->enabled());
}

// A player staying in the attack trigger is bitten again and again: each bite starts 0.05 s
// after the last one ended and hurts at its "attack" event (0.25 s into a 0.5 s "attack").
TEST_F(ChasingFlyersTest, BitesRepeatWhileThePlayerStaysInTheAttackTrigger) {
    auto& flyer = Spawn<ObjectMonsterFly2>("monster-fly-2", {0, 0});
    flyer.m_isFollowPlayer = false;
    flyer.gameObject().name = "biter";
    Player& player = Hero({0, 20});
    Frames(3);
    MoveTo(player.gameObject(), {0.95f, 0});  // inside the attack circle, clear of the body
    Frames(1);
    const float entered = engine::Time::time;
    Step(2.0);
    ASSERT_GE(hurtTimes.size(), 3u);
    EXPECT_NEAR(hurtTimes[0] - entered, 0.05f + 0.25f, 0.05f);
    for (size_t i = 1; i < hurtTimes.size(); ++i) EXPECT_NEAR(hurtTimes[i] - hurtTimes[i - 1], 0.55f, 0.05f);
    for (const std::string& source : HurtSources()) EXPECT_EQ(source, "23-object-monster/biter");
}

// Leaving before the bite's event costs nothing; when the bite has played out, "fly" comes back
// and the chase may move again.
TEST_F(ChasingFlyersTest, LeavingBeforeTheBiteLandsCostsNothing) {
    auto& flyer = Spawn<ObjectMonsterFly2>("monster-fly-2", {0, 0});
    flyer.m_isFollowPlayer = false;
    Player& player = Hero({0, 20});
    Frames(3);
    MoveTo(player.gameObject(), {0.95f, 0});
    Frames(5);
    ASSERT_TRUE(flyer.m_stopMove);
    MoveTo(player.gameObject(), {0, 20});
    Step(0.8);
    EXPECT_TRUE(HurtSources().empty());
    EXPECT_FALSE(flyer.m_attack);
    EXPECT_FALSE(flyer.m_stopMove);
    EXPECT_EQ(Animation(flyer), MonsterFlyer::ANIM_FLY);
}

// The chaser's death ends its bite chain: killed at the end of a bite with the player still
// beside it, it starts no new bite, so no later "attack" event hurts while it plays "dead".
TEST_F(ChasingFlyersTest, DeathEndsTheBiteChain) {
    auto& flyer = Spawn<ObjectMonsterFly2>("monster-fly-2", {0, 0});
    flyer.m_isFollowPlayer = false;
    Player& player = Hero({0, 20});
    Frames(3);
    MoveTo(player.gameObject(), {0.95f, 0});
    Step(0.5);
    ASSERT_EQ(Animation(flyer), MonsterFlyer::ANIM_ATTACK);
    ASSERT_EQ(HurtSources().size(), 1u) << "the first bite landed";
    flyer.Hurt(flyer.health);
    Step(0.6);
    EXPECT_EQ(HurtSources().size(), 1u);
    EXPECT_EQ(Animation(flyer), MonsterFlyer::ANIM_DEAD);
    EXPECT_FALSE(flyer.m_attack);
}

// The follower is pushed along its own height towards the player its rays see (half as hard
// while it reacts to a hit), and not at all when the player is above that line.
TEST_F(ChasingFlyersTest, FollowerIsPushedTowardsThePlayerItSees) {
    struct Case {
        Vector2 player;
        float sign;  // of the push, 0: none
        bool hurt;
    };
    const Case cases[] = {{{5, 0}, 1, false}, {{-5, 0}, -1, false}, {{5, 2}, 0, false}, {{5, 0}, 1, true}};
    float unhurt = 0;
    for (const Case& c : cases) {
        auto& follower = Spawn<ObjectMonsterFollow>("monster-follow", {0, 0});
        Player& player = Hero(c.player);
        Frames(1);
        if (c.hurt) {
            follower.Hurt(1);
            EXPECT_EQ(follower.m_force, 40);
        }
        Frames(1);  // the push of the frame before the hit still lands
        auto* body = follower.GetComponent<engine::Rigidbody2D>();
        const float vx0 = body->velocity().x;
        Step(0.2);
        const float vx = body->velocity().x - vx0;
        if (c.sign == 0) {
            EXPECT_EQ(vx, 0.0f);
        } else {
            EXPECT_GT(vx * c.sign, 0.0f) << c.player.x;
        }
        if (c.sign > 0 && !c.hurt) unhurt = vx;
        if (c.hurt) {
            EXPECT_NEAR(vx / unhurt, 0.5f, 0.05f) << "half the push while hurt";
        }
        engine::DestroyImmediate(&follower.gameObject());
        engine::DestroyImmediate(&player.gameObject());
        Frames(1);
    }
}

// A lasting touch costs the damage at once and again every m_timeWaitToHit seconds; parting
// cancels the pending hit; a dead follower hurts nobody.
TEST_F(ChasingFlyersTest, FollowerHurtsAtTheTouchAndForEverySecondOfContact) {
    auto& follower = Spawn<ObjectMonsterFollow>("monster-follow", {0, 0});
    follower.gameObject().name = "roller";
    // The follower's push keeps it pressed against a player who does not give way.
    Player& player = Hero({1.2f, 0});
    player.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    for (int i = 0; i < 50 && hurtTimes.empty(); ++i) Frames(1);
    ASSERT_EQ(hurtTimes.size(), 1u) << "hurt at the touch";
    Step(2.3);
    ASSERT_EQ(hurtTimes.size(), 3u);
    EXPECT_NEAR(hurtTimes[1] - hurtTimes[0], 1.0f, 0.05f);
    EXPECT_NEAR(hurtTimes[2] - hurtTimes[1], 1.0f, 0.05f);
    EXPECT_EQ(HurtSources()[0], "ObjectMonsterFollow/roller");
    follower.m_force = 0;
    follower.m_baseForce = 0;
    follower.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    MoveTo(player.gameObject(), {10, 0});
    Step(1.5);
    EXPECT_EQ(hurtTimes.size(), 3u) << "parting cancels the pending hit";

    follower.Hurt(follower.health);
    EXPECT_EQ(MainModel::levelCoin, follower.m_coin) << "its coins are credited at death";
    MoveTo(player.gameObject(), follower.transform().position());
    Step(0.3);
    EXPECT_EQ(hurtTimes.size(), 3u) << "a dying follower hurts nobody";
}

// A platform that carried the follower hands it back: under its first parent, world place kept,
// its first scale, and an interpolated body again.
TEST_F(ChasingFlyersTest, FollowerResetPutsItBackUnderItsFirstParent) {
    auto& follower = Spawn<ObjectMonsterFollow>("monster-follow", {0, 0});
    Frames(1);
    engine::Transform* home = follower.transform().parent();
    ASSERT_NE(home, nullptr);
    engine::GameObject& platform = engine::GameObject::Create("platform");
    platform.transform().SetPosition({3, 1});
    platform.transform().SetLocalScale({2, 2, 1});
    auto* body = follower.GetComponent<engine::Rigidbody2D>();
    follower.transform().SetParent(&platform.transform(), true);
    body->SetInterpolation(engine::RigidbodyInterpolation2D::None);
    MoveTo(follower.gameObject(), {4, 1});
    const Vector3 at = follower.transform().position();
    follower.Reset();
    EXPECT_EQ(follower.transform().parent(), home);
    EXPECT_EQ(follower.transform().position(), at);
    EXPECT_EQ(follower.transform().localScale(), follower.m_scale);
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation2D::Interpolate);
}

}  // namespace
