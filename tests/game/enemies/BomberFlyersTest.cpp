#include "FlyerTestSupport.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/ObjectMonsterFlyBomb.h"
#include "game/enemies/ObjectMonsterFlyBombExplosion.h"
#include "game/frame/PlayerCharacter.h"
#include "game/modes/helicopter/HelicopterController.h"

using namespace game;
using namespace enemies_test;

namespace {

/// The motorbike rider as the lower layers know it: the saved model's current rider, behind
/// the colliders of its body and wheels.
class Rider final : public PlayerCharacter {
    ENGINE_COMPONENT(Rider)
    bool Immortal() const override { return false; }
    bool isDead() const override { return wrecked; }

public:
    bool wrecked = false;
};

class BomberFlyersTest : public FlyerTest {
public:
    static engine::Collider2D* Range(const ObjectMonsterFlyBomb& bomber) {
        return Part(bomber, "range")->GetComponent<engine::Collider2D>();
    }
};

// A player entering the 6-unit range is chased at 2.5 units a second towards the point 1 unit
// above; the bomber faces the way it chases.
TEST_F(BomberFlyersTest, BomberChasesThePlayerInItsRangeAimingAbove) {
    auto& bomber = Spawn<ObjectMonsterFlyBomb>("monster-fly-bomb", {0, 0});
    Player& player = Hero({5, 30});
    Frames(2);
    MoveTo(player.gameObject(), {5, -1});
    Frames(2);
    ASSERT_FALSE(Range(bomber)->enabled()) << "the range is off during a chase";
    const Vector3 from = bomber.transform().position();
    Step(0.4);
    const Vector3 moved = bomber.transform().position() - from;
    EXPECT_NEAR(moved.magnitude(), 2.5f * 0.4f, 0.08f);
    EXPECT_GT(moved.x, 0.95f * moved.magnitude()) << "towards (5, 0), 1 unit above the player";
    EXPECT_LT(bomber.transform().localScale().x, 0.0f);
}

// The rider, seen through a wheel, is chased towards 4 units ahead of it and 1 above; its
// wreck ends the chase and arms the range again. A tagged body
// that is neither the player nor the rider is not chased.
TEST_F(BomberFlyersTest, BomberChasesTheRiderFourUnitsAheadUntilItWrecks) {
    auto& bomber = Spawn<ObjectMonsterFlyBomb>("monster-fly-bomb", {0, 0});
    auto& stranger = PlaceBody("stranger", "Player", {0, 30}, {0.6f, 0.6f});
    auto& bike = PlaceBody("bike", "Untagged", {-4, 30}, {1.3f, 0.9f});
    for (engine::GameObject* body : {&stranger, &bike})
        body->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& wheel = engine::GameObject::Create("wheel", &bike.transform());
    wheel.tag = "Player";
    wheel.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    Rider& rider = *bike.AddComponent<Rider>();
    MainModel::currentRider = engine::Ref<PlayerCharacter>(&rider);
    Frames(2);
    MoveTo(stranger, {3, 0});
    Frames(2);
    EXPECT_TRUE(Range(bomber)->enabled()) << "a stranger is not chased";
    MoveTo(stranger, {0, 30});
    MoveTo(bike, {-2, -1});
    Frames(2);
    ASSERT_FALSE(Range(bomber)->enabled()) << "the rider is chased";
    const Vector3 from = bomber.transform().position();
    Step(0.4);
    const Vector3 moved = bomber.transform().position() - from;
    EXPECT_NEAR(moved.magnitude(), 2.5f * 0.4f, 0.08f);
    EXPECT_GT(moved.x, 0.95f * moved.magnitude()) << "towards (2, 0): 4 units ahead of the rider, 1 above";
    rider.wrecked = true;
    Frames(2);
    const Vector3 stopped = bomber.transform().position();
    Step(0.3);
    EXPECT_EQ(bomber.transform().position(), stopped);
    EXPECT_TRUE(Range(bomber)->enabled());
}

// The player dies during a chase: the bomber stays where it is and its range is armed again.
TEST_F(BomberFlyersTest, PlayerDeathEndsTheChaseAndRearmsTheRange) {
    auto& bomber = Spawn<ObjectMonsterFlyBomb>("monster-fly-bomb", {0, 0});
    Player& player = Hero({5, 30});
    Frames(2);
    MoveTo(player.gameObject(), {5, -1});
    Step(0.3);
    MainModel::health = 0;
    Frames(2);
    const Vector3 stopped = bomber.transform().position();
    Step(0.5);
    EXPECT_EQ(bomber.transform().position(), stopped);
    EXPECT_TRUE(Range(bomber)->enabled());
}

// Touched, the bomber flinches ("hit" for its length), then its blast hurts the player once by
// its damage; it vanishes 0.5 s later without "dead" and without its items.
TEST_F(BomberFlyersTest, TouchedBomberFlinchesBlastsOnceAndVanishesWithoutDrops) {
    auto& bomber = Spawn<ObjectMonsterFlyBomb>("monster-fly-bomb", {0, 0});
    engine::Ref<engine::GameObject> alive(bomber.gameObject());
    Player& player = Hero({0, 30});
    Frames(2);
    MoveTo(player.gameObject(), {0.3f, 0});
    Frames(2);
    EXPECT_EQ(Animation(bomber), ObjectMonsterFlyBomb::ANIM_HIT);
    const float touched = engine::Time::time;
    for (int i = 0; i < 40 && HurtSources().empty(); ++i) Frames(1);
    ASSERT_EQ(HurtSources(), (std::vector<std::string>{"object-monster-fly-bomb/bomb"}));
    EXPECT_NEAR(hurtTimes[0] - touched, 0.3f, 0.05f) << "after the flinch";
    EXPECT_TRUE(bomber.m_stop);
    const float blasted = engine::Time::time;
    Step(0.3);
    EXPECT_EQ(HurtSources().size(), 1u) << "the blast hurts once";
    EXPECT_NE(Animation(bomber), MonsterFlyer::ANIM_DEAD);
    Step(0.3);
    EXPECT_FALSE(alive);
    EXPECT_NEAR(engine::Time::time - blasted, 0.6f, 0.05f);
    EXPECT_EQ(Items(), 0);
}

// Shot down before its blast, the bomber dies like a flyer and drops its items when it goes;
// the hubs' kill event after that changes nothing.
TEST_F(BomberFlyersTest, ShotDownBomberDiesAndDropsItsItems) {
    auto& bomber = Spawn<ObjectMonsterFlyBomb>("monster-fly-bomb", {0, 0});
    engine::Ref<engine::GameObject> alive(bomber.gameObject());
    Frames(2);
    bomber.Hurt(bomber.health);
    ASSERT_TRUE(bomber.IsDead());
    EXPECT_EQ(Animation(bomber), MonsterFlyer::ANIM_DEAD);
    HelicopterController::onKillMonsterEvent.Invoke();
    EXPECT_EQ(Count<ExplosionEffect>(), 1);
    Step(1.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Items(), 2);
}

// The stop event switches both circles off and ends a running chase; a player touching the
// stopped bomber sets off nothing.
TEST_F(BomberFlyersTest, StoppedBomberNeitherChasesNorBlows) {
    auto& bomber = Spawn<ObjectMonsterFlyBomb>("monster-fly-bomb", {0, 0});
    Player& player = Hero({5, 30});
    Frames(2);
    MoveTo(player.gameObject(), {5, -1});
    Step(0.2);
    HelicopterController::onStopAllMonsterEvent.Invoke();
    const Vector3 stopped = bomber.transform().position();
    EXPECT_FALSE(bomber.m_colliderRangeFollow->enabled());
    EXPECT_FALSE(bomber.m_colliderRangeBomb->enabled());
    MoveTo(player.gameObject(), {stopped.x, stopped.y});
    Step(1.0);
    EXPECT_EQ(bomber.transform().position(), stopped);
    EXPECT_TRUE(HurtSources().empty());
    EXPECT_EQ(Animation(bomber), MonsterFlyer::ANIM_FLY);
}

// With following off, the first detection switches the range off for good and the bomber stays
// put; it blows up only when the player reaches its body.
TEST_F(BomberFlyersTest, BomberWithFollowingOffBlowsOnlyAtItsBody) {
    auto& bomber = Spawn<ObjectMonsterFlyBomb>("monster-fly-bomb", {0, 0});
    bomber.m_isFollowPlayer = false;
    Player& player = Hero({4, 30});
    Frames(2);
    MoveTo(player.gameObject(), {4, 0});
    Step(1.0);
    EXPECT_EQ(bomber.transform().position(), Vector3(0, 0, 0));
    EXPECT_FALSE(Range(bomber)->enabled());
    MoveTo(player.gameObject(), {4, 30});
    Step(0.5);
    EXPECT_FALSE(Range(bomber)->enabled()) << "for good";
    EXPECT_TRUE(HurtSources().empty());
    MoveTo(player.gameObject(), {0.3f, 0});
    Step(0.5);
    EXPECT_EQ(HurtSources().size(), 1u) << "the blast";
}

}  // namespace
