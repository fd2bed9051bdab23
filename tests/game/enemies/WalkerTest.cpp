/*
 * Checks a flat-moving walker monster by running it in a small simulated world: it is scaled and
 * turned by messages, walks between walls and edges, hurts the player on touch, is slowed, dies
 * and is reborn. A test builds a walker through the shared fixture, often with speed 0 to keep it
 * in place, then lets time pass with Frames or Step where movement, contacts or animation must
 * take effect. Message handlers and the first effects of a lethal Hurt are checked without waiting
 * for a frame.
 */
#include <algorithm>
#include <cmath>

#include "EnemyTestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "game/core/ExplosionEffect.h"

using namespace game;
using namespace enemies_test;

namespace {

// Adds nothing to EnemyTest; the separate type gives these tests a suite name of their own.
class WalkerTest : public EnemyTest {};

// One row of the power test: health and damage before scaling, the ratio sent to the monster, and
// the whole numbers expected afterwards.
struct PowerCase {
    int health;
    int damage;
    float ratio;
    int health2;
    int damage2;
};

TEST_F(WalkerTest, InitPowerScalesHealthAndDamageInSinglePrecisionTruncated) {
    // Fractions are dropped, not rounded: 5 x 0.3 = 1.5 leaves 1 health, and 20 x 0.29 = 5.8
    // leaves 5 damage.
    const PowerCase cases[] = {
        {100, 20, 0.29f, 29, 5},  // in double precision 100 x 0.29f would truncate to 28
        {100, 20, 0.5f, 50, 10},
        {5, 20, 0.3f, 1, 6},
        {100, 20, 1.5f, 150, 30},
    };
    for (const PowerCase& c : cases) {
        ObjectMonsterMoveFlat& walker = Walker({0, 0}, 0.0f);
        walker.health = c.health;
        walker.m_healthReduce = c.damage;
        ASSERT_TRUE(walker.gameObject().SendMessage("InitPower", engine::MessageArg(c.ratio)));
        EXPECT_EQ(walker.health, c.health2) << c.ratio;
        // The remaining hit points must follow the new health, or a monster scaled up would start
        // out already damaged.
        EXPECT_EQ(walker.currentHp(), c.health2) << c.ratio;
        EXPECT_EQ(walker.m_healthReduce, c.damage2) << c.ratio;
        // Removed at once, because the next case places another walker at the same spot.
        engine::DestroyImmediate(&walker.gameObject());
    }
}

// No frame runs between the messages and the checks, so the handlers must store their values
// during the call itself.
TEST_F(WalkerTest, CloneMessagesSetScaleDirectionAndSkeletonScale) {
    ObjectMonsterMoveFlat& walker = Walker({0, 0}, 0.0f);
    engine::GameObject& go = walker.gameObject();
    EXPECT_TRUE(go.SendMessage("InitScale", engine::MessageArg(Vector3(2, 3, 1))));
    EXPECT_TRUE(go.SendMessage("InitDirection", engine::MessageArg(-1)));
    EXPECT_TRUE(go.SendMessage("InitSpineScale", engine::MessageArg(Vector3(0.5f, 0.5f, 1))));
    EXPECT_EQ(walker.m_baseScale, Vector3(2, 3, 1));
    EXPECT_EQ(walker.m_direction, -1);
    ASSERT_TRUE(walker.baseSpineScale().has_value());
    EXPECT_EQ(*walker.baseSpineScale(), Vector3(0.5f, 0.5f, 1));
    // The summon-only messages are optional for a walker.
    EXPECT_FALSE(go.SendMessage("InitRange", engine::MessageArg(false), false));
}

// A floor from -5 to 5 with a wall at x = 3: the walker turns at the wall, then at the left edge.
TEST_F(WalkerTest, WalkerTurnsAtWallsAndAtEdgesAndFacesItsWay) {
    // Block takes a centre and a size, so the floor's top is at y = -0.5 and the wall's near face
    // at x = 2.5. The walker's centre has to turn short of 2.5 by half its box plus the reach of
    // the ray.
    Block("floor", {0, -1}, {10, 1});
    Block("wall", {3, 0.5f}, {1, 4}, "wall");
    ObjectMonsterMoveFlat& walker = Walker({0, 0});
    float maxX = 0, minX = 0;
    bool facedLeft = false;
    // The extremes are collected frame by frame because the walker may be anywhere on its path
    // when the loop ends; the 200 frames have to cover both turns.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        const float x = walker.transform().position().x;
        maxX = std::max(maxX, x);
        minX = std::min(minX, x);
        if (walker.transform().localScale().x < 0) facedLeft = true;
    }
    EXPECT_GT(maxX, 1.2f);
    EXPECT_LT(maxX, 2.0f) << "the wall ray reaches 0.1 past the box";
    EXPECT_LT(minX, -4.3f);
    EXPECT_GT(minX, -5.0f) << "no ground under the leading edge turns it before it falls";
    EXPECT_TRUE(facedLeft);
}

// Both walkers must keep direction 1, for different reasons: one meets an obstacle too low to
// count as a wall, the other has speed 0 and must neither drift nor turn.
TEST_F(WalkerTest, ObstacleBelowTheWallRayAndAStandingWalkerDoNotTurn) {
    Block("floor", {0, -1}, {20, 1});
    // A low step: its top at -0.35 lies below the wall ray at y = -0.3.
    Block("step", {2, -0.45f}, {0.5f, 0.2f});
    ObjectMonsterMoveFlat& walker = Walker({0, 0});
    ObjectMonsterMoveFlat& standing = Walker({-5, 0}, 0.0f, "standing");
    standing.transform().SetLocalScale({1, 1, 1});
    Step(0.5);
    EXPECT_EQ(walker.m_direction, 1);
    EXPECT_EQ(standing.m_direction, 1);
    EXPECT_FLOAT_EQ(standing.transform().position().x, -5.0f);
}

TEST_F(WalkerTest, WalkerWithoutAutoStartStandsUntilStartBehavior) {
    Block("floor", {0, -1}, {20, 1});
    // The last argument turns off the automatic start. At speed 5 a started walker covers about
    // 1.5 in 0.3 s, so the same wait tells standing from walking.
    ObjectMonsterMoveFlat& walker = Walker({0, 0}, 5.0f, "idle", false);
    engine::GameObject& idle = walker.gameObject();
    Step(0.3);
    EXPECT_NEAR(idle.transform().position().x, 0.0f, 1e-4f);
    ASSERT_TRUE(idle.SendMessage("StartBehavior"));
    Step(0.3);
    EXPECT_GT(idle.transform().position().x, 0.5f);
}

TEST_F(WalkerTest, TouchHurtsOncePerEntryWithItsSourceAndNeverWhenDead) {
    ObjectMonsterMoveFlat& walker = Walker({0, 0}, 0.0f, "walker-7");
    game::Player& player = Hero({5, 0});
    Frames(2);
    MoveTo(player.gameObject(), {0.85f, 0});
    Frames(10);  // staying in contact does not hurt again
    ASSERT_EQ(HurtSources(), (std::vector<std::string>{"23-object-monster-move-flat/walker-7"}));
    EXPECT_EQ(MainModel::health, 80);
    MoveTo(player.gameObject(), {5, 0});
    Step(player.m_immortalTime + 0.1);  // past the player's own short invulnerability
    MoveTo(player.gameObject(), {-0.85f, 0});
    Frames(2);
    EXPECT_EQ(HurtSources().size(), 2u);

    MoveTo(player.gameObject(), {5, 0});
    // Without this wait the check on the dead walker would prove nothing, since the player could
    // still be invulnerable from the second touch.
    Step(player.m_immortalTime + 0.1);
    walker.Hurt(walker.health);
    ASSERT_TRUE(walker.isDead());
    MoveTo(player.gameObject(), {0.85f, 0});
    Frames(2);
    EXPECT_EQ(HurtSources().size(), 2u) << "a dead walker deals no damage";
}

// The slowdown is taken from the base speed, not the current one: 6 becomes 3, and a second call
// leaves 3 rather than 1.5. One resume therefore undoes both calls.
TEST_F(WalkerTest, SlowDownHalvesTheBaseSpeedAndResumes) {
    ObjectMonsterMoveFlat& walker = Walker({0, 0}, 6.0f);
    walker.DOSlowSpeed();
    EXPECT_FLOAT_EQ(walker.m_speed, 3.0f);
    walker.DOSlowSpeed();
    EXPECT_FLOAT_EQ(walker.m_speed, 3.0f);
    walker.DoResumeSpeed();
    EXPECT_FLOAT_EQ(walker.m_speed, 6.0f);
}

// The death: body parts off, the coins dropped, the explosion mirrored with the walker, the
// object gone 0.1 s after "dead" ends; a second lethal hit does not run it again.
TEST_F(WalkerTest, DeathTimelineRunsOnce) {
    Block("floor", {0, -1}, {20, 1});
    ObjectMonsterMoveFlat& walker = Walker({0, 0}, 5.0f);
    engine::GameObject& body = engine::GameObject::Create("body", &walker.transform());
    walker.m_body = body;
    walker.spine = &Spine(body, "monster-walker");
    engine::GameObject& blast = engine::GameObject::Create("blast");
    blast.tag = "blast";
    blast.AddComponent<ExplosionEffect>();
    engine::GameObject::Create("smoke", &blast.transform());
    // The template is switched off beforehand, and the tag search after the death must find
    // exactly one blast, so an extra one from the repeated hit would fail the test.
    blast.SetActive(false);
    walker.m_effectDead = blast;
    walker.m_scaleEffectDead = 2.0f;
    engine::GameObject& dropper = engine::GameObject::Create("dropper", &walker.transform());
    auto* drop = dropper.AddComponent<DropCoinMonster>();
    walker.m_dropCoinMonster = drop;
    walker.coin = 3;
    walker.m_baseScale = {1, 1, 1};
    // Facing left gives the expected smoke scale its sign: effect scale 2 times direction -1 is
    // -2. The two frames that follow let the direction reach the walker's own scale.
    walker.m_direction = -1;
    Frames(2);
    ASSERT_LT(walker.transform().localScale().x, 0.0f);

    const float dead = walker.spine->skeletonData()->FindAnimation("dead")->duration();
    // This reference turns false once the object is destroyed, so it can still be tested when the
    // plain walker reference no longer may be used.
    engine::Ref<engine::GameObject> alive(walker.gameObject());
    walker.Hurt(1000);
    walker.Hurt(1000);
    EXPECT_TRUE(drop->m_opened);
    EXPECT_EQ(drop->m_coins, 3);
    // No frame has passed since the hits, so the death must switch these off inside Hurt, before
    // another physics step could use them.
    EXPECT_FALSE(walker.m_collider->enabled());
    EXPECT_FALSE(walker.m_rigidbody->simulated());
    EXPECT_FALSE(body.activeSelf());
    auto blasts = engine::GameObject::FindGameObjectsWithTag("blast");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_FLOAT_EQ(blasts[0]->transform().GetChild(0)->localScale().x, -2.0f) << "mirrored with the walker";
    EXPECT_EQ(walker.spine->state()->GetCurrent(0)->animationName(), "dead");
    Step(dead);
    EXPECT_TRUE(alive);
    // Covers the 0.1 s delay after the animation with about 0.05 s to spare.
    Step(0.15);
    EXPECT_FALSE(alive);
}

TEST_F(WalkerTest, RebornAnimationStandsTheWalkerAndIgnoresHitReactions) {
    Block("floor", {0, -1}, {40, 1});
    ObjectMonsterMoveFlat& walker = Walker({0, 0}, 5.0f);
    engine::GameObject& body = engine::GameObject::Create("body", &walker.transform());
    walker.spine = &Spine(body, "monster-walker");
    walker.spine->state()->SetAnimation(0, "walk", true);
    walker.SetBaseSpineScale(Vector3(0.7f, 0.7f, 1));
    walker.InitAnimation("reborn");
    const float reborn = walker.spine->skeletonData()->FindAnimation("reborn")->duration();
    // Halfway through, the rebirth must still hold the walker. Its position is read here, while
    // the speed is 0, so that the last check can show it moving on afterwards.
    Step(reborn * 0.5);
    EXPECT_FLOAT_EQ(walker.m_speed, 0.0f);
    EXPECT_TRUE(walker.ignoreHit);
    EXPECT_EQ(walker.spine->transform().localScale(), Vector3(0.7f, 0.7f, 1));
    const float x = walker.transform().position().x;
    Step(reborn * 0.5 + 0.1);
    EXPECT_FALSE(walker.ignoreHit);
    EXPECT_FLOAT_EQ(walker.m_speed, 5.0f);
    EXPECT_EQ(walker.spine->state()->GetCurrent(0)->animationName(), "walk");
    Step(0.2);
    EXPECT_GT(walker.transform().position().x, x);
}

}  // namespace
