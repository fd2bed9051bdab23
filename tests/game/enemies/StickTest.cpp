#include <cmath>

#include "ShippedMonsterTest.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/enemies/ObjectStick1.h"
#include "game/enemies/ObjectStick2.h"

using namespace game;
using namespace enemies_test;

namespace {

class StickTest : public ShippedMonsterTest {
public:
    StickTest() {
        engine::Physics2D::gravity = {0.0f, -9.81f};
        Block("floor", {0, -1}, {200, 1});
    }
    template <class T>
    T& Stick(const char* address, Vector2 at, float patrol) {
        engine::GameObject& go = Place(address, at);
        go.transform().SetParent(&m_level.transform(), true);
        auto* stick = go.GetComponent<T>();
        EXPECT_NE(stick, nullptr);
        stick->m_rangeMoveAuto = patrol;
        return *stick;
    }
    static float Length(const StickFighter& s, const char* animation) {
        return s.m_spine->skeletonData()->FindAnimation(animation)->duration();
    }
    /// The player standing on the floor at x.
    game::Player& Standing(float x) { return Hero({x, 0.16f}); }
    engine::GameObject& m_level = engine::GameObject::Create("level");
};

// Patrolling goes at half speed, chasing at full speed; a stretch of 0 stands frozen in x.
TEST_F(StickTest, PatrolAtHalfSpeedChaseAtFullSpeedAndAZeroStretchStands) {
    ObjectStick1& walker = Stick<ObjectStick1>("monster-stick-1", {0, 0.3f}, 6.0f);
    ObjectStick1& stander = Stick<ObjectStick1>("monster-stick-1", {40, 0.3f}, 0.0f);
    Step(0.5);
    EXPECT_NEAR(std::abs(walker.m_rigidbody->velocity().x), walker.m_moveSpeed * 0.5f, 1e-3f);
    EXPECT_NEAR(stander.transform().position().x, 40.0f, 1e-3f);
    EXPECT_EQ(stander.spine->state()->GetCurrent(0)->animationName(), "idle");
    Standing(walker.transform().position().x - 5.0f);
    Frames(3);
    EXPECT_EQ(walker.m_state, StickFighter::State::Run);
    EXPECT_NEAR(walker.m_rigidbody->velocity().x, -walker.m_moveSpeed, 1e-3f) << "chases toward the player";
    EXPECT_LT(walker.transform().localScale().x, 0.0f);
}

// The staff hurts only from the swing's "attack" event to its end, once per swing, under the hit
// box's name; the swings repeat every m_timeAttack while the player stays.
TEST_F(StickTest, TheStaffHurtsOnlyDuringTheSwingOncePerSwing) {
    ObjectStick1& stick = Stick<ObjectStick1>("monster-stick-1", {0, 0.3f}, 0.0f);
    Frames(5);
    Standing(1.2f);
    Frames(2);
    ASSERT_EQ(stick.m_state, StickFighter::State::Attack);
    EXPECT_EQ(stick.spine->state()->GetCurrent(1)->animationName(), "attack");
    EXPECT_FALSE(stick.m_boundingBoxFollower->enabled()) << "not live before the event";
    const float event = stick.m_spine->skeletonData()->FindAnimation("attack")->events().front().time;
    Step(event + 0.06);
    ASSERT_EQ(HurtSources(), (std::vector<std::string>{"staff/"}));
    Step(Length(stick, "attack"));
    EXPECT_FALSE(stick.m_boundingBoxFollower->enabled()) << "off at the swing's end";
    Step(stick.m_timeAttack - Length(stick, "attack"));
    EXPECT_EQ(HurtSources().size(), 2u) << "the next swing";
}

// The player leaving the attack box while the fighter reacts to a hit ends the swings only: the
// hurt reaction still ends, giving back its speed, and later hits react again.
TEST_F(StickTest, LeavingTheAttackBoxKeepsTheHurtReaction) {
    ObjectStick1& stick = Stick<ObjectStick1>("monster-stick-1", {0, 0.3f}, 6.0f);
    Frames(5);
    game::Player& player = Standing(1.2f);
    Frames(2);
    ASSERT_EQ(stick.m_state, StickFighter::State::Attack);
    stick.Hurt(1);
    EXPECT_TRUE(stick.hurting);
    EXPECT_FLOAT_EQ(stick.m_moveSpeed, stick.m_baseSpeed * 0.5f);
    MoveTo(player.gameObject(), {60, 0.16f});
    Frames(2);
    EXPECT_EQ(stick.m_state, StickFighter::State::Idle);
    Step(Length(stick, "hit") + 0.1);
    EXPECT_FALSE(stick.hurting);
    EXPECT_FLOAT_EQ(stick.m_moveSpeed, stick.m_baseSpeed) << "its speed back";
    Step(stick.m_timeAttack + 0.1);
    EXPECT_EQ(stick.m_state, StickFighter::State::Idle) << "no swing after leaving";
    stick.Hurt(1);
    EXPECT_TRUE(stick.hurting) << "hits react again";
}

// A burst of three fires one bullet per "fight_1_mix" toward the player, then pauses; a burst
// begun before the player leaves runs to its end and no new one follows.
TEST_F(StickTest, GunnerFiresWholeBurstsAndStopsAfterThePlayerLeaves) {
    ObjectStick2& stick = Stick<ObjectStick2>("monster-stick-2", {0, 0.3f}, 0.0f);
    stick.m_bulletSpeed = 0.0f;
    ASSERT_EQ(stick.m_multipleBullet, 3);
    Frames(5);
    game::Player& player = Standing(1.8f);
    Frames(2);
    auto bullets = [] { return Live<ObjectMonsterFireBullet>("monster-bullet").size(); };
    EXPECT_EQ(bullets(), 1u);
    Step(Length(stick, "fight_1_mix") * 2 + 0.1);
    EXPECT_EQ(bullets(), 3u);
    Step(stick.m_timeShoot - 0.2);
    EXPECT_EQ(bullets(), 3u) << "the pause";
    Step(0.3);
    EXPECT_EQ(bullets(), 4u) << "the next burst";
    MoveTo(player.gameObject(), {60, 0.16f});
    Step(Length(stick, "fight_1_mix") * 2 + 0.1);
    EXPECT_EQ(bullets(), 6u) << "the burst runs to its end";
    Step(stick.m_timeShoot * 2);
    EXPECT_EQ(bullets(), 6u) << "no new burst";

    stick.m_bulletSpeed = 3.0f;
    Standing(1.8f);
    Step(stick.m_timeShoot + 0.5);
    float newest = -100.0f;
    for (auto* b : Live<ObjectMonsterFireBullet>("monster-bullet"))
        newest = std::max(newest, b->transform().position().x);
    EXPECT_GT(newest, 0.7f) << "bullets fly toward the player";
}

TEST_F(StickTest, ContactAndDeathOfBothFighters) {
    ObjectStick1& staff = Stick<ObjectStick1>("monster-stick-1", {0, 0.3f}, 0.0f);
    ObjectStick2& gunner = Stick<ObjectStick2>("monster-stick-2", {30, 0.3f}, 0.0f);
    staff.gameObject().name = "stick-a";
    gunner.gameObject().name = "stick-b";
    // Touch only: no attacks whose hits would cover the touch.
    staff.m_boxAttack->gameObject().SetActive(false);
    gunner.m_boxAttack->gameObject().SetActive(false);
    Frames(5);
    game::Player& player = Standing(-0.7f);
    Frames(3);
    MoveTo(player.gameObject(), {15, 0.16f});
    Step(2.5);  // the hurt player passes through monsters until his hit reaction ends
    MoveTo(player.gameObject(), {29.3f, 0.16f});
    Frames(3);
    const auto sources = HurtSources();
    EXPECT_NE(std::find(sources.begin(), sources.end(), "24-stick-monster-1/stick-a"), sources.end());
    EXPECT_NE(std::find(sources.begin(), sources.end(), "24-object-stick/stick-b"), sources.end());
    MoveTo(player.gameObject(), {60, 0.16f});
    Frames(2);
    engine::Ref<engine::GameObject> a(staff.gameObject()), b(gunner.gameObject());
    const float dead = Length(staff, "dead"), die = Length(gunner, "die");
    const int coins = MainModel::levelCoin;
    staff.Hurt(staff.health);
    gunner.Hurt(gunner.health);
    EXPECT_EQ(MainModel::levelCoin, coins + staff.coin + gunner.coin) << "coins as a floating text";
    Step(dead + 0.1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b) << "the gunner fades half a second after its \"die\"";
    Step(die - dead + 0.55);
    EXPECT_FALSE(b);
}

}  // namespace
