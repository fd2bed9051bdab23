/*
 * Checks the auto-fire monsters by placing shipped templates on real physics, stepping game time
 * and reading back their fields, their live bullets and the hurts reported for the player. The
 * usual path is to choose world and room, put the player down, place a monster and then run frames
 * until a state or a hurt appears. World and room are static model state that a monster's numbers
 * depend on, so they are set before it is placed. Expected damage therefore comes from the same
 * scaling that the stats table pins down: base number times world scale times the room's growth,
 * rounded. Tests that loop over cases destroy what they spawned, because bullets and monsters
 * would otherwise leak into the next case's counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AutoFireMonsterFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/ObjectMonsterFireBullet1.h"
#include "game/modes/play/MonsterBullet.h"
#include "game/modes/play/MonsterLaserControl.h"
#include "game/modes/play/MonsterStatsEvolution.h"
#include "game/modes/play/ObjectMonsterBaseShot.h"
#include "game/modes/play/ObjectMonsterFireLazerWithAiming.h"
#include "game/modes/play/ObjectMonsterFly4New.h"
#include "game/modes/play/ObjectMonsterMonsterFlyShoot.h"
#include "game/modes/play/ObjectMonsterMoveFlatNew.h"
#include "game/modes/play/ObjectMonsterNameAcid.h"
#include "game/modes/play/ObjectMonsterOnGroundShoot.h"

using namespace game;
using engine::Vector2;
using engine::Vector3;

namespace {

// Adds what several monster tests share: reading the running animation, a shooter on a known path,
// and the full check of a copy set up by message.
class AutoFireMonstersTest : public AutoFireMonsterFixture {
protected:
    // Gives an empty string when track 0 plays nothing, so a comparison fails with a readable
    // value instead of dereferencing null.
    static std::string TrackZero(const ObjectBase& monster) {
        const engine::TrackEntry* entry = monster.spine->state()->GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    }

    // A copy made by a summoner or a split is set up by message: its power, scales and
    // direction, then a spawn animation during which it stands still and no hit counts, after
    // which its own animation loops again and its speed comes back.
    // The shipped shooter walking from x 4 to 8 and back, started afresh, with the player at
    // the origin.
    ObjectMonsterOnGroundShoot& ShooterWalking() {
        // The player stands left of the whole path, so the shooter has to face left for its attack
        // wherever it stops.
        Target({0, 0});
        engine::GameObject& go = Place("auto-fire-monster-shooter", {4, 0});
        auto& shooter = *go.GetComponent<ObjectMonsterOnGroundShoot>();
        shooter.m_path = {{4, 0, 0}, {8, 0, 0}};
        // The path is replaced after the template was placed, so the monster is switched off and
        // on to start its walk on the new points.
        go.SetActive(false);
        go.SetActive(true);
        return shooter;
    }

    // Kind must be the component the template at this address carries, since it is dereferenced
    // unchecked. A failed ASSERT leaves only this helper: the calling test goes on with its next
    // kind, and the trace names the address that failed.
    template <class Kind>
    void ExpectCloneSetUp(const char* address) {
        SCOPED_TRACE(address);
        engine::GameObject& go = Place(address, {0, 3});
        Kind& monster = *go.GetComponent<Kind>();
        // A few frames let the monster start its own animation. Its name, speed and stats are
        // recorded before the messages, because these change the numbers they are compared with.
        Frames(3);
        const std::string own = TrackZero(monster);
        const float speed = monster.m_speed;
        const int health = monster.health;
        const int touch = monster.healthReduce();
        ASSERT_GT(speed, 0.0f);
        ASSERT_TRUE(go.SendMessage("InitPower", engine::MessageArg(0.5f)));
        ASSERT_TRUE(go.SendMessage("InitScale", engine::MessageArg(Vector3(2, 3, 1))));
        ASSERT_TRUE(go.SendMessage("InitSpineScale", engine::MessageArg(Vector3(0.5f, 0.5f, 1))));
        ASSERT_TRUE(go.SendMessage("InitDirection", engine::MessageArg(-1)));
        // Half power is compared by integer division, so an odd number loses its half: a health of
        // 57 would have to become 28. Current health must follow the new maximum, or the copy
        // would start with more than it may have.
        EXPECT_EQ(monster.health, health / 2);
        EXPECT_EQ(monster.currentHp(), health / 2);
        EXPECT_EQ(monster.healthReduce(), touch / 2);
        EXPECT_EQ(monster.m_baseScale, Vector3(2, 3, 1));
        EXPECT_EQ(monster.m_direction, -1);

        // This message goes last, after power, scales and direction. The freeze is checked with no
        // frame in between, so speed 0 and the ignored hits must hold from the call itself.
        ASSERT_TRUE(go.SendMessage("InitAnimation", engine::MessageArg(std::string("hit"))));
        EXPECT_EQ(monster.spine->transform().localScale(), Vector3(0.5f, 0.5f, 1));
        EXPECT_FLOAT_EQ(monster.m_speed, 0.0f);
        EXPECT_TRUE(monster.ignoreHit);
        Frames(2);
        EXPECT_EQ(TrackZero(monster), "hit");
        // Long enough for the spawn animation to end. The speed must return to the value recorded
        // before the messages, which shows that the 0 did not overwrite it for good.
        Step(0.4);
        EXPECT_FLOAT_EQ(monster.m_speed, speed);
        EXPECT_FALSE(monster.ignoreHit);
        EXPECT_EQ(TrackZero(monster), own);
    }
};

// ---- Scaled stats --------------------------------------------------------------------------

struct ScaleCase {
    // One call of the scaling: world scale, base number, growth in percent per room, zero-based
    // room index and the expected whole number.
    float scale;
    int base;
    float percent;
    int room;
    int expected;
};

// The result is scale x base x (1 + percent / 100 x room): 1.5 x 15 x 1.1 = 24.75 gives 25. The
// two exact halves fix the rounding: 22.5 goes down to 22 and 23.5 up to 24, so neither truncating
// nor rounding halves up would pass.
TEST(MonsterStatsEvolutionTest, StatsGrowWithWorldAndRoomRoundingHalvesToEven) {
    const ScaleCase cases[] = {
        {1.5f, 15, 10, 0, 22},                             // 22.5
        {1.5f, 15, 10, 1, 25},                             // 24.75
        {1.0f, 100, 10, 3, 130}, {1.0f, 100, 10, 0, 100},  // room 0: the percentages do nothing
        {0.5f, 47, 0, 5, 24},                              // 23.5
        {1.75f, 0, 10, 4, 0},
    };
    // The inputs are printed with a failure, as the cases share one expectation.
    for (const ScaleCase& c : cases)
        EXPECT_EQ(MonsterStatsEvolution::Scaled(c.scale, c.base, c.percent, c.room), c.expected)
            << c.scale << " x " << c.base << " room " << c.room;
}

// The numbers a placed monster must end up with, after scaling; bullet is 0 for a kind that has no
// shot, flame or laser component.
struct ShippedStats {
    const char* address;
    int health;
    int touch;
    int bullet;
};

// World 1 (scale 1.35) in its third room (room 2: damage +16 %, health +20 %), from the shipped
// rows of auto-fire.json.
const ShippedStats FROZEN_ROOM_3[] = {
    {"auto-fire-monster-slime", 57, 13, 0},      // 35 hp, 8 touch
    {"auto-fire-monster-shooter", 146, 16, 9},   // 90, 10, 6
    {"auto-fire-monster-acid", 97, 13, 8},       // 60, 8, 5
    {"auto-fire-monster-fly-boom", 81, 22, 13},  // 50, 14, 8
    {"auto-fire-monster-fly-gun", 146, 16, 13},  // 90, 10, 8
    {"auto-fire-monster-laser", 162, 19, 16},    // 100, 12, 10
};

// Each family keeps its shot damage in a different component, so they are tried in turn and 0
// means that none is there. For the laser it also checks that the control holding the beams was
// given the same number.
int BulletDamageOf(engine::GameObject& go) {
    if (auto* shot = go.GetComponent<ObjectMonsterBaseShot>()) return shot->damageBullet;
    if (auto* fire = go.GetComponent<ObjectMonsterFly4New>()) return fire->m_damage;
    if (auto* laser = go.GetComponent<ObjectMonsterFireLazerWithAiming>()) {
        EXPECT_EQ(laser->m_monsterLaserControl->damage(), laser->m_laserDamage) << "the beams get the laser damage";
        return laser->m_laserDamage;
    }
    return 0;
}

// Takes the slime as an example: 35 x 1.35 x 1.20 = 56.7 gives 57 health, and 8 x 1.35 x 1.16 =
// 12.5 gives 13 touch damage.
TEST_F(AutoFireMonstersTest, EveryShippedKindTakesItsRowScaledByWorldAndRoom) {
    Target({-20, 0});
    // Must come before the monsters are placed, as they take their numbers for the world and room
    // then current.
    AtRoom(1, 2);
    for (const ShippedStats& c : FROZEN_ROOM_3) {
        engine::GameObject& go = Place(c.address, {0, 5});
        auto* monster = go.GetComponent<ObjectMonsterBase>();
        ASSERT_NE(monster, nullptr) << c.address;
        EXPECT_EQ(monster->health, c.health) << c.address;
        EXPECT_EQ(monster->currentHp(), c.health) << c.address;
        EXPECT_EQ(monster->healthReduce(), c.touch) << c.address;
        EXPECT_EQ(BulletDamageOf(go), c.bullet) << c.address;
        // Removes the monster at once, so the next kind does not share its spot with it.
        engine::DestroyImmediate(&go);
    }
}

TEST_F(AutoFireMonstersTest, WithoutAStatsComponentOrAKindTheTemplateNumbersStay) {
    // A late world and room, where scaling would visibly change the numbers if it were applied.
    AtRoom(2, 4);
    engine::GameObject& plain = engine::GameObject::Create("plain");
    // Built while inactive, so that health is already 70 when activation copies it into the
    // current health.
    plain.SetActive(false);
    auto* monster = plain.AddComponent<ObjectMonsterBase>();
    monster->health = 70;
    plain.SetActive(true);
    EXPECT_EQ(monster->currentHp(), 70);
    // Nothing here sets the touch damage, so 20 is the component's own default.
    EXPECT_EQ(monster->healthReduce(), 20);

    engine::GameObject& none = engine::GameObject::Create("none");
    none.SetActive(false);
    // Second case: a stats component is present, but the monster is the plain base class. Its
    // numbers 33 and 7 must arrive as they are, unscaled.
    auto* stats = none.AddComponent<MonsterStatsEvolution>();
    stats->m_health = 33;
    stats->m_bodyDamage = 7;
    auto* kindless = none.AddComponent<ObjectMonsterBase>();
    // The link is made by hand before activation, which is when the monster reads its stats.
    kindless->m_monsterStatsEvolution = stats;
    none.SetActive(true);
    EXPECT_EQ(kindless->currentHp(), 33) << "a plain base never scales its stats component";
    EXPECT_EQ(kindless->healthReduce(), 7);
}

// ---- The family base -----------------------------------------------------------------------

struct HealCase {
    // The booster's percentage, the player's maximum health and the whole points a kill must give
    // back.
    float healOnKill;
    int maxHealth;
    int heal;
};

// The share drops its fraction: 2.5 % of 100 is 2.5 and heals 2, 3 % of 150 is 4.5 and heals 4.
TEST_F(AutoFireMonstersTest, AKillHealsByTheHealOnKillShareOfMaximumHealthInThisModeOnly) {
    const HealCase cases[] = {{5, 100, 5}, {2.5f, 100, 2}, {3, 150, 4}};
    Target({-20, 0});
    for (const HealCase& c : cases) {
        // Booster gains add up over a run, so without clearing, the second case would heal by 5 +
        // 2.5 percent.
        AutoFireModel::booster.clear();
        AutoFireModel::UpdateBooster(BoosterType::HealOnKill, c.healOnKill);
        MainModel::maxHealth = c.maxHealth;
        MainModel::health = 50;
        engine::GameObject& go = Place("auto-fire-monster-slime", {0, 5});
        // Far above the slime's health, so a single hit kills it.
        go.GetComponent<ObjectBase>()->Hurt(10000);
        EXPECT_EQ(MainModel::health, 50 + c.heal) << c.healOnKill << "% of " << c.maxHealth;
        engine::DestroyImmediate(&go);
    }
    // The 3 % booster and the maximum of 150 are still set from the last case, so only the mode
    // can keep health at 50.
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::health = 50;
    engine::GameObject& other = Place("auto-fire-monster-slime", {0, 5});
    other.GetComponent<ObjectBase>()->Hurt(10000);
    EXPECT_EQ(MainModel::health, 50) << "no heal on kill outside the auto-fire mode";
}

TEST_F(AutoFireMonstersTest, AMonsterIsOnTheCameraListWhileActiveAndLeavesItAtItsDeath) {
    engine::GameObject& go = Place("auto-fire-monster-slime", {0, 5});
    engine::Transform* self = &go.transform();
    // Counts this monster's own transform, since the recorded lists take announcements from
    // whichever monster makes them.
    EXPECT_EQ(std::count(cameraAdds.begin(), cameraAdds.end(), self), 1);
    go.SetActive(false);
    EXPECT_EQ(std::count(cameraRemoves.begin(), cameraRemoves.end(), self), 1);
    go.SetActive(true);
    go.GetComponent<ObjectBase>()->Hurt(10000);
    EXPECT_EQ(std::count(cameraAdds.begin(), cameraAdds.end(), self), 2);
    // Only a lower bound: a death must add at least one removal to the earlier one, and a repeated
    // removal is accepted.
    EXPECT_GE(std::count(cameraRemoves.begin(), cameraRemoves.end(), self), 2);
}

// ---- The walker ----------------------------------------------------------------------------

TEST_F(AutoFireMonstersTest, TheWalkerPatrolsItsFloorHurtsOnceATouchAndSlowsWhenHit) {
    // Real gravity keeps the walker on the floor, so leaving an edge would show as a drop in its
    // height.
    engine::Physics2D::gravity = {0.0f, -20.0f};
    AtRoom(1, 2);
    // The floor is 8 wide around x 0, so it reaches from -4 to 4; passing both -3 and 3 proves
    // that the walker turns near each edge.
    Block("floor", {0, -1}, {8, 1});
    Target({-20, 0});
    engine::GameObject& go = Place("auto-fire-monster-slime", {1, -0.05f});
    auto& walker = *go.GetComponent<ObjectMonsterMoveFlatNew>();
    float minX = 10, maxX = -10;
    // 700 frames of 0.02 s are 14 s of walking.
    for (int i = 0; i < 700; ++i) {
        Frames(1);
        minX = std::min(minX, go.transform().position().x);
        maxX = std::max(maxX, go.transform().position().x);
    }
    EXPECT_GT(go.transform().position().y, -0.5f) << "it never walks off its floor";
    EXPECT_LT(minX, -3.0f);
    EXPECT_GT(maxX, 3.0f);

    // One point of damage triggers the reaction without killing it.
    walker.Hurt(1);
    Frames(1);
    EXPECT_FLOAT_EQ(walker.m_speed, walker.m_baseSpeed * 0.5f) << "half speed while it reacts to the hit";
    Step(0.5);
    EXPECT_FLOAT_EQ(walker.m_speed, walker.m_baseSpeed);

    // The player stands in its way: one hurt per touch, of the scaled touch damage.
    const float x = go.transform().position().x;
    // The direction is 1 or -1, so the player lands 1.2 units in front of the walker, whichever
    // way it is heading.
    const float ahead = x + static_cast<float>(walker.m_direction) * 1.2f;
    MoveTo(MainModel::currentPlayer->gameObject(), {ahead, -0.1f});
    RunUntil(1.0f, [] { return !Hurts().empty(); });
    ASSERT_FALSE(Hurts().empty());
    EXPECT_EQ(Hurts().front().source, "ObjectMonsterBase");
    EXPECT_EQ(Hurts().front().name, "auto-fire-monster-slime");
    // Damage is reported as a negative change: 8 x 1.35 x 1.16 = 12.5, rounded to 13.
    EXPECT_EQ(Hurts().front().hp, -13);
}

TEST_F(AutoFireMonstersTest, ADeadWalkerStopsAndIsGoneAQuarterSecondLater) {
    Block("floor", {0, -1}, {8, 1});
    engine::GameObject& go = Place("auto-fire-monster-slime", {0, -0.05f});
    auto& walker = *go.GetComponent<ObjectMonsterMoveFlatNew>();
    // The reference turns false once the object is destroyed, so it can be tested after the walker
    // is gone.
    engine::Ref<engine::GameObject> alive(&go);
    Frames(5);
    walker.Hurt(10000);
    // Called directly after death: the slowdown that a hit causes must no longer halve the speed.
    walker.DOSlowSpeed();
    EXPECT_FLOAT_EQ(walker.m_speed, walker.m_baseSpeed) << "a dead walker's speed no longer changes";
    // The two steps bracket the delay: still there at 0.2 s, gone at 0.3 s.
    Step(0.2);
    EXPECT_TRUE(alive);
    Step(0.1);
    EXPECT_FALSE(alive);
}

// Two unrelated movers, a walker and a flyer, must answer the same set of messages in the same
// way.
TEST_F(AutoFireMonstersTest, TheWalkerAndTheShootingFlyerAreSetUpAsCopiesByMessage) {
    ExpectCloneSetUp<ObjectMonsterMoveFlatNew>("auto-fire-monster-slime");
    ExpectCloneSetUp<ObjectMonsterMonsterFlyShoot>("auto-fire-monster-fly-gun");
}

// ---- The ground shooters -------------------------------------------------------------------

// A shooter walking a path at x 4..8 with the player to its left: it stops for its attack,
// faces him, fires its fan (the main bullet hurting him) and walks on from where it stopped.
TEST_F(AutoFireMonstersTest, TheGroundShooterStopsToFireItsFanAtThePlayerAndWalksOn) {
    // Set before the helper places the shooter, so its bullets carry the damage for this room.
    AtRoom(1, 2);
    auto& shooter = ShooterWalking();
    engine::GameObject& go = shooter.gameObject();
    // Looking at the player marks the attack: it turns true when the shooter stops and false when
    // it walks on.
    ASSERT_TRUE(RunUntil(3.0f, [&] { return shooter.lookAtPlayer(); }));
    Frames(1);
    const float stoppedAt = go.transform().position().x;
    // A positive x scale means left for these monsters; the flyer tests expect a negative one for
    // right.
    EXPECT_GT(go.transform().localScale().x, 0.0f) << "it faces left, toward the player";
    ASSERT_TRUE(RunUntil(1.0f, [&] { return !Live<MonsterBullet>("monster-bullet").empty(); }));
    EXPECT_EQ(Live<MonsterBullet>("monster-bullet").size(), 3u);
    EXPECT_FLOAT_EQ(go.transform().position().x, stoppedAt) << "it stands still while it fires";
    ASSERT_TRUE(RunUntil(2.0f, [] { return !Hurts().empty(); }));
    EXPECT_EQ(Hurts().front().source, "monster-bullet-sample");
    // The bullet named main flies along the aim itself, while the others are turned away from it.
    // Its damage is 6 x 1.35 x 1.16 = 9.4, so 9.
    EXPECT_EQ(Hurts().front().name, "main");
    EXPECT_EQ(Hurts().front().hp, -9);
    ASSERT_TRUE(RunUntil(1.0f, [&] { return !shooter.lookAtPlayer(); }));
    Frames(10);
    EXPECT_NE(go.transform().position().x, stoppedAt) << "it walks on after its attack";
}

// Switched off after an attack and on again, the shooter listens to its skeleton anew: it
// walks its path from the first point and fires one fan per attack.
TEST_F(AutoFireMonstersTest, AShooterSwitchedOffAndOnAgainWalksFromItsStartAndFiresOneFanPerAttack) {
    auto& shooter = ShooterWalking();
    engine::GameObject& go = shooter.gameObject();
    ASSERT_TRUE(RunUntil(4.0f, [&] { return !Live<MonsterBullet>("monster-bullet").empty(); }));
    ASSERT_TRUE(RunUntil(2.0f, [&] { return !shooter.lookAtPlayer(); }));
    // The first fan is cleared away, so the bullets counted later belong to the attack after the
    // restart.
    for (MonsterBullet* bullet : Live<MonsterBullet>("monster-bullet")) engine::DestroyImmediate(&bullet->gameObject());
    Frames(5);
    // Guards the later check: a shooter still at x 4 would pass it without having gone back.
    ASSERT_NE(go.transform().position().x, 4.0f);

    go.SetActive(false);
    Step(0.5);
    go.SetActive(true);
    Frames(3);
    EXPECT_NEAR(go.transform().position().x, 4.0f, 0.1f) << "the path starts again at its first point";
    ASSERT_TRUE(RunUntil(4.0f, [&] { return !Live<MonsterBullet>("monster-bullet").empty(); }));
    Frames(1);
    // If switching on added the skeleton's handlers a second time, one attack would fire twice and
    // leave six bullets.
    EXPECT_EQ(Live<MonsterBullet>("monster-bullet").size(), 3u) << "one fan: its handlers are on once";
}

TEST_F(AutoFireMonstersTest, TheAcidShooterFindsItsRightGunAndFiresAsTheGroundShooter) {
    AtRoom(1, 2);
    Target({0, 0});
    engine::GameObject& go = Place("auto-fire-monster-acid", {5, 0});
    auto& acid = *go.GetComponent<ObjectMonsterNameAcid>();
    // The gun is looked up by the monster itself; nothing here assigns it.
    EXPECT_TRUE(acid.hasRightGun());
    ASSERT_TRUE(RunUntil(3.0f, [] { return !Hurts().empty(); }));
    EXPECT_EQ(Hurts().front().source, "monster-bullet-sample");
    // 5 x 1.35 x 1.16 = 7.8, rounded to 8.
    EXPECT_EQ(Hurts().front().hp, -8);
}

TEST_F(AutoFireMonstersTest, AGroundShooterWhoseAttackIsNotNamedAttackNeverFiresAndStaysPaused) {
    auto& shooter = ShooterWalking();
    // Its attack is looked up when its first wait ends.
    shooter.m_attackAnimation = "aim";
    // Longer than the 3 s within which the same shooter begins its attack in the fan test.
    Step(4.0);
    EXPECT_TRUE(Hurts().empty());
    // The attack state has begun but nothing ends it, so the walk stays paused: its tween still
    // exists and is not playing.
    EXPECT_TRUE(shooter.lookAtPlayer());
    ASSERT_NE(shooter.moveTween(), nullptr);
    EXPECT_FALSE(shooter.moveTween()->IsPlaying());
}

// Bullet count, total spread in degrees and the expected angles in firing order.
struct FanCase {
    int rays;
    int spread;
    std::vector<float> angles;
};

// The step is spread / (rays - 1), and the bullets go to 0, -1, +1, -2 steps: 4 rays over 30 step
// by 10 and give 0, -10, 10, -20. For 3 rays over 45 the step is 45 / 2 = 22.
TEST_F(AutoFireMonstersTest, AVolleySpreadsItsBulletsToEitherSideInTurn) {
    const FanCase cases[] = {
        {1, 30, {0}},
        {2, 30, {0, -30}},
        {4, 30, {0, -10, 10, -20}},
        {3, 45, {0, -22, 22}},  // the step is an integer division
    };
    for (const FanCase& c : cases) {
        engine::GameObject& go = Place("auto-fire-monster-shooter", {0, 0});
        auto& shooter = *go.GetComponent<ObjectMonsterOnGroundShoot>();
        shooter.rays = c.rays;
        shooter.totalAngleShoot = c.spread;
        // Fired directly at aim angle 0, so each bullet's rotation is its bare offset within the
        // fan.
        shooter.MainRayShoot(0.0f);
        std::vector<float> angles;
        std::vector<std::string> names;
        for (MonsterBullet* b : Live<MonsterBullet>("monster-bullet")) {
            angles.push_back(b->transform().localRotationZ());
            names.push_back(b->gameObject().name);
        }
        // The order is compared too, so the live bullets have to be listed as they were spawned.
        EXPECT_EQ(angles, c.angles) << c.rays << " rays over " << c.spread;
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "main");
        if (names.size() > 1) {
            EXPECT_EQ(names[1], "other 1");
        }
        // Bullets outlive the shooter, so they are removed separately or the next case would count
        // them.
        for (MonsterBullet* b : Live<MonsterBullet>("monster-bullet")) engine::DestroyImmediate(&b->gameObject());
        engine::DestroyImmediate(&go);
    }
}

// ---- Monster bullets -------------------------------------------------------------------------

struct BulletCase {
    // The obstacle's tag, and whether a bullet that meets it is destroyed.
    const char* tag;
    bool ends;
};

TEST_F(AutoFireMonstersTest, AMonsterBulletEndsOnTerrainAndBoxesAndFliesOnThroughTheRest) {
    const BulletCase cases[] = {
        {"ground", true}, {"wall", true}, {"object-box", true}, {"coin", false}, {"monster", false}};
    for (const BulletCase& c : cases) {
        // The obstacle covers x 2.5 to 3.5, so a bullet found beyond 3.5 has passed right through
        // it.
        engine::GameObject& obstacle = Block(std::string("obstacle-") + c.tag, {3, 0}, {1, 2}, c.tag);
        engine::GameObject& go = Place("auto-fire-monster-shooter", {0, 0});
        auto& shooter = *go.GetComponent<ObjectMonsterOnGroundShoot>();
        shooter.rays = 1;
        engine::Ref<engine::GameObject> bullet(shooter.SpawnBullet(0.0f, "main"));
        // Starts the bullet clear of the shooter and just short of the obstacle; at angle 0 it
        // flies to the right.
        bullet->transform().SetPosition({1.5f, 0, 0});
        Step(0.5);
        EXPECT_EQ(!bullet, c.ends) << c.tag;
        if (bullet) {
            EXPECT_GT(bullet->transform().position().x, 3.5f) << c.tag;
            engine::DestroyImmediate(bullet.Get());
        }
        engine::DestroyImmediate(&obstacle);
        engine::DestroyImmediate(&go);
    }
    EXPECT_TRUE(Hurts().empty());
}

TEST_F(AutoFireMonstersTest, AMonsterBulletThatHitsNothingIsGoneAfterItsLife) {
    // High up and fired straight upward, so only its lifetime can end the bullet.
    engine::GameObject& go = Place("auto-fire-monster-shooter", {0, 50});
    auto& shooter = *go.GetComponent<ObjectMonsterOnGroundShoot>();
    engine::Ref<engine::GameObject> bullet(shooter.SpawnBullet(90.0f, "main"));
    // Checked 0.1 s before and 0.1 s after the lifetime set on the shooter, so ending too early
    // fails as well as ending too late.
    Step(shooter.m_autoDestroyTime - 0.1);
    EXPECT_TRUE(bullet);
    Step(0.2);
    EXPECT_FALSE(bullet);
}

// ---- The flyers ----------------------------------------------------------------------------

TEST_F(AutoFireMonstersTest, TheFireFlyerFliesItsPathFacingItsWayAndDropsFireBullets) {
    AtRoom(1, 2);
    Target({-20, -20});
    engine::GameObject& go = Place("auto-fire-monster-fly-boom", {0, 3});
    auto& flyer = *go.GetComponent<ObjectMonsterFly4New>();
    flyer.m_path = {{0, 3, 0}, {6, 3, 0}};
    // Restarts the flyer on the path just assigned.
    go.SetActive(false);
    go.SetActive(true);
    Step(0.5);
    EXPECT_GT(go.transform().position().x, 0.3f);
    EXPECT_LT(go.transform().localScale().x, 0.0f) << "moving right shows the flipped side";
    ASSERT_TRUE(RunUntil(3.0f, [&] { return !Live<ObjectMonsterFireBullet1>("monster-bullet").empty(); }));
    auto bullets = Live<ObjectMonsterFireBullet1>("monster-bullet");
    // The bullet is a sibling of the flyer, not its child, so it falls on its own instead of being
    // carried along.
    EXPECT_EQ(bullets.front()->transform().parent(), go.transform().parent());
    // The fire bullet falls on the player below: the scaled fire damage.
    const Vector3 drop = bullets.front()->transform().position();
    // The player is moved under the place where the bullet is now, since the flyer drops it
    // somewhere along its path.
    MoveTo(MainModel::currentPlayer->gameObject(), {drop.x, drop.y - 1.2f});
    ASSERT_TRUE(RunUntil(2.0f, [] { return !Hurts().empty(); }));
    EXPECT_EQ(Hurts().front().hp, -13);
}

TEST_F(AutoFireMonstersTest, TheShootingFlyerPausesOnItsPathFacingThePlayerAndResumesWhereItStopped) {
    AtRoom(1, 2);
    // The player is on the right while the path leads left, so turning toward him cannot be
    // confused with facing the way it flies.
    Target({10, 0});
    engine::GameObject& go = Place("auto-fire-monster-fly-gun", {0, 3});
    auto& flyer = *go.GetComponent<ObjectMonsterMonsterFlyShoot>();
    flyer.m_path = {{0, 3, 0}, {-6, 3, 0}};
    go.SetActive(false);
    go.SetActive(true);
    ASSERT_TRUE(RunUntil(3.0f, [&] { return flyer.lookAtPlayer(); }));
    Frames(1);
    const Vector3 stoppedAt = go.transform().position();
    EXPECT_LT(go.transform().localScale().x, 0.0f) << "the player on its right: it faces right";
    ASSERT_TRUE(RunUntil(1.0f, [&] { return !Live<MonsterBullet>("monster-bullet").empty(); }));
    // Compared exactly: a paused path must not move the flyer at all.
    EXPECT_EQ(go.transform().position(), stoppedAt) << "it holds still on its path while it fires";
    ASSERT_TRUE(RunUntil(3.0f, [] { return !Hurts().empty(); }));
    EXPECT_EQ(Hurts().front().hp, -13);
    EXPECT_FALSE(flyer.lookAtPlayer()) << "its attack is over by the time the bullet arrives";
    Frames(1);
    // Its path runs toward negative x, so a smaller x means that it resumed its way instead of
    // starting over.
    EXPECT_LT(go.transform().position().x, stoppedAt.x) << "it flies on";
}

}  // namespace
