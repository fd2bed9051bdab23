/*
 * Runs the shipped shooter monster and its bullet through patrol, chase, attack, hit and death.
 * Some tests let a hero walk into the real ranges; others send the range messages by hand through
 * Sense, which changes the state at once without a frame. The outcome is read from the body and
 * eye states, the animation tracks (0 for the body, 1 for the aim, 2 for hits), the frozen x axis
 * and the bullets found by tag. The shooter needs its set-up frames before its ranges and states
 * work, so most tests start after them. The second fixture builds a bare bullet without the
 * shipped content and tests its flight and its end.
 */
#include <cmath>
#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Bone.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/LevelBounds.h"
#include "game/enemies/ObjectMonsterMoveFlatShooter.h"
#include "game/enemies/ObjectMonsterShootBullet.h"

using namespace game;
using namespace enemies_test;
using Body = ObjectMonsterMoveFlatShooter::BodyState;
using Eye = ObjectMonsterMoveFlatShooter::EyeState;

namespace {

/// The floor's friction takes about 0.24 units a second off the speed the shooter sets each
/// step; far less than the differences a test tells apart (walk 1.5, run 3, half speeds).
constexpr float FRICTION_SLACK = 0.3f;

class ShooterTest : public ShippedContentTest {
public:
    // Gravity and floor come first, as the shooter has to stand on something; its top is at y =
    // -0.5 and it spans x from -30 to 30. The bounds are forgotten after the floor is placed, so
    // they are worked out from it.
    ShooterTest() {
        engine::Physics2D::gravity = {0.0f, -9.81f};
        Block("floor", {0, -1}, {60, 1});
        LevelBounds::Forget();
    }

    /// The shipped shooter standing on the floor; with `setUp` its three set-up frames have passed.
    ObjectMonsterMoveFlatShooter& Shooter(Vector2 at = {0, 0.15f}, bool setUp = true) {
        engine::GameObject& go = Make("monster-shooter", at);
        auto* shooter = go.GetComponent<ObjectMonsterMoveFlatShooter>();
        EXPECT_NE(shooter, nullptr);
        // One frame more than the set-up needs, so the ranges are on and the first state is chosen
        // when the shooter is handed out.
        if (setUp) Frames(ObjectMonsterMoveFlatShooter::SET_UP_FRAMES + 1);
        return *shooter;
    }

    static std::vector<ObjectMonsterShootBullet*> Bullets() {
        std::vector<ObjectMonsterShootBullet*> out;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("monster-bullet"))
            if (auto* b = go->GetComponent<ObjectMonsterShootBullet>()) out.push_back(b);
        return out;
    }

    static std::string Track(const ObjectMonsterMoveFlatShooter& s, int track) {
        const engine::TrackEntry* e = s.spine->state()->GetCurrent(track);
        // A cleared track can hold no entry or an empty animation; both read as "", so tests need
        // not tell them apart.
        return e && !e->isEmptyAnimation() ? e->animationName() : std::string();
    }

    /// A range forwarder's message, as the range's trigger sends it.
    static void Sense(ObjectMonsterMoveFlatShooter& s, const char* method, engine::GameObject& other) {
        // SendMessage reports whether a receiver took the message, so a misspelt method name fails
        // here. The assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(s.gameObject().SendMessage(method, engine::MessageArg(other.GetComponent<engine::Collider2D>())));
    }

    static bool FrozenX(const ObjectMonsterMoveFlatShooter& s) {
        using C = engine::RigidbodyConstraints2D;
        // Compares just the x bit, because the body may have other constraints set, such as a
        // fixed rotation.
        return (s.m_rigidbody->constraints() & C::FreezePositionX) == C::FreezePositionX;
    }

    /// Steps frames until `done` holds or `seconds` pass; true when it held.
    template <class F>
    bool StepUntil(F done, double seconds) {
        // Assumes frames of 0.02 s: 0.2 s is ten frames. The condition is tested before each frame
        // and once after the last, so a state that already holds costs no frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

TEST_F(ShooterTest, ShippedShooterCarriesItsAnimationsBonesAndRangesAfterItsSetUp) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter({0, 0.15f}, false);
    ASSERT_TRUE(shooter.spine && (shooter.spine->valid() || shooter.spine->Initialize()));
    for (const char* anim : {"walk", "run", "idle", "attack", "aim", "hit", "dead"})
        EXPECT_NE(shooter.spine->skeletonData()->FindAnimation(anim), nullptr) << anim;
    ASSERT_TRUE(shooter.m_rangeShoot && shooter.m_rangeFollow && shooter.m_bullet);
    // Stops one frame short of the set-up; the two frames after the checks take it one past, where
    // the ranges must be on.
    Frames(ObjectMonsterMoveFlatShooter::SET_UP_FRAMES - 1);
    EXPECT_FALSE(shooter.m_rangeShoot->activeSelf()) << "the ranges wait for the set-up";
    EXPECT_FALSE(shooter.m_rangeFollow->activeSelf());
    Frames(2);
    EXPECT_TRUE(shooter.m_rangeShoot->activeSelf());
    EXPECT_TRUE(shooter.m_rangeFollow->activeSelf());
    EXPECT_TRUE(shooter.m_boneAimShoot && shooter.m_rootAimBoneLeft && shooter.m_rootAimBoneRight);
    EXPECT_EQ(shooter.m_bodyState, Body::Walk);
    EXPECT_EQ(Track(shooter, 0), "walk");
    EXPECT_EQ(shooter.coin, shooter.m_coin) << "its own coin count replaces the base's";
}

// Through the real ranges: it patrols, runs at the player in its follow range, stops in its
// shoot range, and each attack fires two bullets, left gun first, aimed 0.8 above the player.
TEST_F(ShooterTest, PatrolsChasesThenStopsAndFiresTwoAimedBulletsPerAttack) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter();
    Frames(5);
    // A positive velocity also shows that it sets out to the right, which is where the hero will
    // be placed.
    EXPECT_NEAR(shooter.m_rigidbody->velocity().x, shooter.m_speedWalk, FRICTION_SLACK);

    // Inside the follow range but outside the shoot range, so the chase has to bring it closer
    // before it can fire.
    game::Player& hero = Hero({6.5f, 0.2f});
    ASSERT_TRUE(StepUntil([&] { return shooter.m_bodyState == Body::Run; }, 0.2));
    EXPECT_EQ(shooter.m_eyeState, Eye::Seen);
    EXPECT_EQ(Track(shooter, 0), "run");
    Frames(2);
    EXPECT_NEAR(shooter.m_rigidbody->velocity().x, shooter.m_speedRun, FRICTION_SLACK) << "runs toward the player";

    ASSERT_TRUE(StepUntil([&] { return shooter.m_bodyState == Body::Fire; }, 2.0));
    EXPECT_EQ(shooter.m_eyeState, Eye::Ready);
    EXPECT_EQ(shooter.m_targetObject.Get(), &hero.gameObject());
    // Firing pins the body's x axis, so neither its running speed nor a push moves it while it
    // aims.
    EXPECT_TRUE(FrozenX(shooter));
    EXPECT_EQ(Track(shooter, 0), "attack");
    EXPECT_EQ(Track(shooter, 1), "aim");

    ASSERT_TRUE(StepUntil([&] { return !Bullets().empty(); }, 1.0));
    const std::vector<ObjectMonsterShootBullet*> shots = Bullets();
    // The wait above ends in the first frame that shows a bullet, so both guns must have fired
    // within that same frame.
    ASSERT_EQ(shots.size(), 2u) << "one bullet per gun";
    const engine::Vector3 target = hero.transform().position();
    std::vector<float> startX;
    for (const ObjectMonsterShootBullet* shot : shots) {
        EXPECT_EQ(shot->m_damage, shooter.m_damageBullet);
        EXPECT_FLOAT_EQ(shot->m_speed, shooter.m_bulletSpeed);
        // A bullet starts on the line from its gun to the aim point, so it faces that point.
        const engine::Vector3 at = shot->transform().position();
        const Vector2 aim = Vector2(target.x - at.x, target.y + 0.8f - at.y).normalized();
        const engine::Vector3 facing = shot->transform().right();
        EXPECT_NEAR(facing.x, aim.x, 0.02f);
        EXPECT_NEAR(facing.y, aim.y, 0.02f);
        startX.push_back(at.x);
    }
    // Relies on the tag search listing the older bullet first, so index 0 is the first shot.
    EXPECT_LT(startX[0], startX[1]) << "the left gun fires first (the shooter faces right)";
    const std::string bulletName = shots[0]->name();
    ASSERT_TRUE(StepUntil([&] { return !HurtSources().empty(); }, 1.5));
    EXPECT_EQ(HurtSources()[0], bulletName + "/") << "a bullet reports its own name, no in-level name";
}

// The state table, driven as the forwarders drive it. Exits react only to the player.
TEST_F(ShooterTest, RangesReactToThePlayerOnlyAndAChaseResumesAfterTheShootRange) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter();
    engine::GameObject& box = PlaceBody("box", "object-box", {-30, 5});
    // Far from the shooter, so the real ranges do not touch it. No frame runs during the table
    // either, so the messages alone drive the states.
    engine::GameObject& player = Hero({-30, 10}).gameObject();
    struct Row {
        const char* method;
        engine::GameObject* other;
        Body body;
        Eye eye;
        bool frozen;
        const char* track0;
    };
    // The rows are one sequence, each starting from the state the row before it left. A box
    // changes nothing in any state, and neither does a box leaving while the shooter fires. When
    // the player leaves the shoot range the shooter drops to Walk first, and the next follow
    // message turns that into a new chase.
    const Row rows[] = {
        {"OnFollowTriggerStay2D", &box, Body::Walk, Eye::Known, false, "walk"},
        {"OnFollowTriggerStay2D", &player, Body::Run, Eye::Seen, false, "run"},
        {"OnShootTriggerEnter2D", &box, Body::Run, Eye::Seen, false, "run"},
        {"OnShootTriggerEnter2D", &player, Body::Fire, Eye::Ready, true, "attack"},
        {"OnShootTriggerExit2D", &box, Body::Fire, Eye::Ready, true, "attack"},   // a box leaving keeps the fire
        {"OnFollowTriggerExit2D", &box, Body::Fire, Eye::Ready, true, "attack"},  // and so does the follow range
        {"OnShootTriggerExit2D", &player, Body::Walk, Eye::Known, false, "walk"},
        {"OnFollowTriggerStay2D", &player, Body::Run, Eye::Seen, false, "run"},  // still in the follow range
        {"OnFollowTriggerExit2D", &player, Body::Walk, Eye::Known, false, "walk"},
    };
    for (const Row& r : rows) {
        Sense(shooter, r.method, *r.other);
        SCOPED_TRACE(std::string(r.method) + " by " + r.other->name);
        EXPECT_EQ(shooter.m_bodyState, r.body);
        EXPECT_EQ(shooter.m_eyeState, r.eye);
        EXPECT_EQ(FrozenX(shooter), r.frozen);
        EXPECT_EQ(Track(shooter, 0), r.track0);
    }
    // The player is at x = -30, left of the shooter, which set out to the right; the chase has
    // turned it round.
    EXPECT_EQ(shooter.m_direction, -1) << "faces the player it chases";
    // The last exit must let go of the player, or the shooter would keep a target while it
    // patrols.
    EXPECT_FALSE(shooter.m_targetObject);
}

TEST_F(ShooterTest, ZeroSpeedsStandIdleInsteadOfWalkingOrRunning) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter({0, 0.15f}, false);
    // Zeroed before the set-up ends, because that is when the first body state is picked: with no
    // walking speed it must be Idle from the start.
    shooter.m_speedWalk = 0.0f;
    shooter.m_speedRun = 0.0f;
    Frames(ObjectMonsterMoveFlatShooter::SET_UP_FRAMES + 1);
    EXPECT_EQ(shooter.m_bodyState, Body::Idle);
    EXPECT_EQ(Track(shooter, 0), "idle");
    engine::GameObject& player = Hero({-30, 10}).gameObject();
    Sense(shooter, "OnFollowTriggerStay2D", player);
    // Eye and body are separate: the eye changes to Seen although the body has no speed to run
    // with.
    EXPECT_EQ(shooter.m_bodyState, Body::Idle) << "notices the player but stands";
    EXPECT_EQ(shooter.m_eyeState, Eye::Seen);
    EXPECT_EQ(Track(shooter, 0), "idle");
    Sense(shooter, "OnFollowTriggerExit2D", player);
    EXPECT_EQ(shooter.m_bodyState, Body::Idle);
    EXPECT_EQ(shooter.m_eyeState, Eye::Known);
    const float x = shooter.transform().position().x;
    // Half a second at the normal walking speed of 1.5 would move it 0.75 units, far beyond the
    // tolerance.
    Step(0.5);
    EXPECT_NEAR(shooter.transform().position().x, x, 1e-3f);
}

// Outside its interval it turns, then again every 0.5 s at most while it stays outside; inside
// one it walks between the ends.
TEST_F(ShooterTest, PatrolIntervalTurnsAtItsEndsAtMostEveryHalfSecond) {
    // Starts 15 units left of its interval. Between two turns it covers at most about 0.75 units,
    // so it stays outside for the whole test and keeps turning on the timer.
    ObjectMonsterMoveFlatShooter& outside = Shooter({-10, 0.15f});
    outside.m_path = {{5, 0, 0}, {8, 9, 0}};  // only the x of the points count
    outside.m_isMoveWithRange = true;
    ObjectMonsterMoveFlatShooter& inside = Shooter({15, 0.15f});
    // The ends are given right to left, so the patrol must work whichever point comes first.
    inside.m_path = {{17, 0, 0}, {13, 0, 0}};
    inside.m_isMoveWithRange = true;
    std::vector<float> turns;
    int last = outside.m_direction;
    float minX = 100, maxX = -100;
    // 250 frames are 5 s. The inner shooter needs about 1.3 s from 15 to 17 and 2.7 s back to 13,
    // so it reaches both ends.
    for (int i = 0; i < 250; ++i) {
        Frames(1);
        if (outside.m_direction != last) turns.push_back(engine::Time::time);
        last = outside.m_direction;
        minX = std::min(minX, inside.transform().position().x);
        maxX = std::max(maxX, inside.transform().position().x);
    }
    // The gaps below are measured between turns, so too few turns would let that loop pass without
    // checking much.
    ASSERT_GE(turns.size(), 4u);
    for (size_t i = 1; i < turns.size(); ++i) {
        EXPECT_GE(turns[i] - turns[i - 1], ObjectMonsterMoveFlatShooter::PATROL_TURN_INTERVAL - 1e-4f);
        // The 0.05 s allows for turns that fall on a frame: the timer can run out just after one
        // and is acted on in the next.
        EXPECT_LE(turns[i] - turns[i - 1], ObjectMonsterMoveFlatShooter::PATROL_TURN_INTERVAL + 0.05f);
    }
    // A walking frame covers 0.03 units, so it turns within a few frames of the end and stays
    // inside 17.1.
    EXPECT_GT(maxX, 16.8f);
    EXPECT_LT(maxX, 17.1f);
    EXPECT_LT(minX, 13.2f);
    EXPECT_GT(minX, 12.9f);
}

// A hit slows only the running speed and plays on track 2 while the walk goes on below it.
TEST_F(ShooterTest, HitsSlowOnlyTheRunningSpeedOnTheirOwnTrack) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter();
    const float run = shooter.m_speedRun;
    const float walk = shooter.m_speedWalk;
    shooter.Hurt(1);
    // The halving takes effect in Hurt itself, before any frame has run.
    EXPECT_FLOAT_EQ(shooter.m_speedRun, run * 0.5f);
    EXPECT_FLOAT_EQ(shooter.m_speedWalk, walk);
    EXPECT_TRUE(shooter.hurting);
    EXPECT_EQ(Track(shooter, 2), "hit");
    EXPECT_EQ(Track(shooter, 0), "walk");
    Frames(2);
    EXPECT_NEAR(shooter.m_rigidbody->velocity().x, walk, FRICTION_SLACK) << "walks on at full speed";
    // The slowdown lasts as long as the hit animation; the extra 0.15 s covers the frames in which
    // its end is noticed and the track is cleared.
    Step(shooter.spine->skeletonData()->FindAnimation("hit")->duration() + 0.15);
    EXPECT_FALSE(shooter.hurting);
    EXPECT_FLOAT_EQ(shooter.m_speedRun, run);
    EXPECT_EQ(Track(shooter, 2), "");
}

// The death: the aim and hit tracks are cleared before "dead", the senses stop, it runs once and
// the shooter goes 0.1 s after "dead" ends.
TEST_F(ShooterTest, DeathClearsTheAimAndHitTracksAndRunsOnce) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter();
    engine::GameObject& player = Hero({-30, 10}).gameObject();
    // Puts the shooter in the middle of an attack, so the aim track is in use and a shot is due
    // when it dies.
    Sense(shooter, "OnShootTriggerEnter2D", player);
    shooter.Hurt(1);
    ASSERT_EQ(Track(shooter, 1), "aim");
    ASSERT_EQ(Track(shooter, 2), "hit");
    engine::Ref<engine::GameObject> alive(shooter.gameObject());
    // The second call reaches a shooter that is already dying and must not begin the death again.
    shooter.Hurt(shooter.health);
    shooter.Hurt(shooter.health);
    ASSERT_TRUE(shooter.deathDeclared());
    EXPECT_EQ(shooter.m_bodyState, Body::Dead);
    EXPECT_EQ(Track(shooter, 1), "");
    EXPECT_EQ(Track(shooter, 2), "");
    EXPECT_EQ(Track(shooter, 0), "dead");
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("coin").size(), 0u) << "coins come as the coin dropper throws";
    // The message is still accepted, as Sense asserts, but it must not bring a dead shooter back
    // to Run.
    Sense(shooter, "OnFollowTriggerStay2D", player);
    EXPECT_EQ(shooter.m_bodyState, Body::Dead) << "a dead shooter senses nothing";
    const float dead = shooter.spine->skeletonData()->FindAnimation("dead")->duration();
    Step(dead);
    EXPECT_TRUE(alive);
    // The object goes 0.1 s after the animation, so 0.15 s more is enough and the check before it
    // still finds it alive.
    Step(0.15);
    EXPECT_FALSE(alive);
    // The attack was under way when the shooter died; its bullets must not come after the death.
    EXPECT_EQ(Bullets().size(), 0u) << "no attack fired after death";
}

// However often it is switched off and on, it holds one handler per skeleton event and fires two
// bullets per attack: the second attack after the pause brings the count to four.
TEST_F(ShooterTest, SetUpAndFireCycleStartOnceHoweverOftenItIsEnabled) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter();
    engine::AnimationState* state = shooter.spine->state();
    shooter.SetEnabled(false);
    // Counted while the shooter is off, so these are the handlers that belong to others and the
    // base for the checks below.
    const size_t events = state->event.Count();
    const size_t completes = state->complete.Count();
    // One frame is less than the set-up takes, so each round breaks it off halfway. Set-ups that
    // piled up would show later as extra handlers or extra bullets.
    for (int i = 0; i < 2; ++i) {
        shooter.SetEnabled(true);
        Frames(1);
        shooter.SetEnabled(false);
    }
    shooter.SetEnabled(true);
    shooter.SetEnabled(false);
    EXPECT_EQ(state->event.Count(), events) << "disabled: no handler left";
    shooter.SetEnabled(true);
    // This time the set-up runs to its end and must add exactly one handler to each event.
    Frames(ObjectMonsterMoveFlatShooter::SET_UP_FRAMES + 1);
    EXPECT_EQ(state->event.Count(), events + 1);
    EXPECT_EQ(state->complete.Count(), completes + 1);

    // Far away and held in place, so no bullet reaches the player during the two attacks.
    engine::GameObject& player = Hero({-30, 10}).gameObject();
    player.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    Sense(shooter, "OnShootTriggerEnter2D", player);
    const float attack = shooter.spine->skeletonData()->FindAnimation("attack")->duration();
    // One full attack gives two bullets. They are still in flight when the second attack is
    // counted, which is why the total is then four.
    Step(attack + 0.05);
    EXPECT_EQ(Bullets().size(), 2u);
    // The pause between attacks plus one more attack; the 0.05 s already stepped gives the slack
    // for the last shot.
    Step(shooter.m_timeShoot + attack);
    EXPECT_EQ(Bullets().size(), 4u);

    // Switched off during the fire cycle: the frozen axis and the Fire state must not survive, or
    // the shooter would stand still when it is enabled again.
    shooter.SetEnabled(false);
    shooter.SetEnabled(true);
    Frames(ObjectMonsterMoveFlatShooter::SET_UP_FRAMES + 1);
    EXPECT_EQ(shooter.m_bodyState, Body::Walk);
    EXPECT_FALSE(FrozenX(shooter)) << "switched off while firing, it patrols again";
}

// The aim bone eases 30 % of the way to the target each physics step.
TEST_F(ShooterTest, AimBoneEasesTowardTheTarget) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter();
    engine::GameObject& player = Hero({-30, 10}).gameObject();
    // A static body does not fall, so the target stays put and the expected step can be computed
    // after the frame.
    player.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    Sense(shooter, "OnShootTriggerEnter2D", player);
    engine::Bone* bone = shooter.m_boneAimShoot.Get();
    ASSERT_NE(bone, nullptr);
    for (int i = 0; i < 3; ++i) {
        // Each pass starts from where the bone really is, so an error in one step does not add up
        // in the next. With an ease of 0.3, a distance of 10 shrinks to 7, then 4.9, then 3.43.
        const Vector2 before = bone->localPosition();
        Frames(1);
        const engine::Vector3 t = player.transform().position();
        const engine::Vector3 local = shooter.spine->transform().InverseTransformPoint({t.x, t.y, 0});
        // The player's world position is first brought into the skeleton's space, then multiplied
        // by the skeleton's scale, so a mirrored skeleton gets a mirrored goal.
        const Vector2 goal(local.x * shooter.spine->skeleton()->scaleX, local.y * shooter.spine->skeleton()->scaleY);
        const Vector2 expected = before + (goal - before) * ObjectMonsterMoveFlatShooter::AIM_EASE;
        EXPECT_NEAR(bone->localPosition().x, expected.x, 1e-3f) << "step " << i;
        EXPECT_NEAR(bone->localPosition().y, expected.y, 1e-3f) << "step " << i;
    }
}

TEST_F(ShooterTest, TouchHurtsOncePerEntryWithItsSource) {
    ObjectMonsterMoveFlatShooter& shooter = Shooter();
    // No speed and no ranges: the shooter neither walks, chases nor fires, so a hurt can come only
    // from touching its body.
    shooter.m_speedWalk = 0.0f;
    shooter.m_rangeFollow->SetActive(false);
    shooter.m_rangeShoot->SetActive(false);
    game::Player& player = Hero({5, 0.2f});
    Frames(2);
    MoveTo(player.gameObject(), shooter.transform().position() + engine::Vector3(0.85f, 0.0f, 0.0f));
    // Ten frames in contact must give a single hurt, because it is the entry that counts and not
    // the time spent touching.
    Frames(10);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"23-object-monster-acid-shoot/" + shooter.name()}));
}

// ---- The bullet ----------------------------------------------------------------------------------

class ShootBulletTest : public EnemyTest {
public:
    // Bounds remembered from an earlier test's level could end a bullet at once, so they are
    // dropped before each test.
    ShootBulletTest() { LevelBounds::Forget(); }

    static ObjectMonsterShootBullet& Bullet(Vector2 at, const std::string& name = "shot") {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.tag = "monster-bullet";
        go.transform().SetPosition(at);
        // Kinematic, so gravity does not bend its path and the straight-line checks can be exact.
        go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* circle = go.AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.15f);
        circle->SetIsTrigger(true);
        auto* bullet = go.AddComponent<ObjectMonsterShootBullet>();
        engine::GameObject& impact = engine::GameObject::Create("impact", &go.transform());
        // The impact effect starts hidden; the bullet shows it when its flight ends, which the tag
        // test reads from its active state.
        impact.SetActive(false);
        bullet->m_effect = impact;
        return *bullet;
    }
};

TEST_F(ShootBulletTest, FliesStraightAlongItsDirectionAtItsSpeed) {
    // All three have length 1, the last because 0.36 + 0.64 = 1, so the speed alone sets the
    // distance.
    const Vector2 directions[] = {{1, 0}, {0, 1}, {-0.6f, -0.8f}};
    for (const Vector2 d : directions) {
        ObjectMonsterShootBullet& bullet = Bullet({2, 3});
        bullet.Init(7, d, 4.0f);
        EXPECT_NEAR(bullet.transform().rotationZ(), std::atan2(d.y, d.x) * engine::Mathf::RAD_2_DEG, 1e-3f);
        const float start = engine::Time::time;
        Step(0.5);
        // Uses the game time that really passed. After 0.5 s at speed 4 it has flown 2 units,
        // which puts the third bullet at (2 - 1.2, 3 - 1.6) = (0.8, 1.4).
        const float flown = 4.0f * (engine::Time::time - start);
        const engine::Vector3 at = bullet.transform().position();
        EXPECT_NEAR(at.x, 2 + d.x * flown, 1e-3f) << d.x << "," << d.y;
        EXPECT_NEAR(at.y, 3 + d.y * flown, 1e-3f) << d.x << "," << d.y;
        engine::DestroyImmediate(&bullet.gameObject());
    }
}

// Terrain, boxes and player shots end the flight; the player is hurt as well; other tags pass.
TEST_F(ShootBulletTest, EndsOnThePlayerTerrainBoxesAndShotsOnly) {
    Hero({50, 50});
    struct Case {
        const char* tag;
        bool ends;
    };
    const Case cases[] = {{"ground", true}, {"wall", true},  {"object-box", true}, {"player-bullet", true},
                          {"Player", true}, {"coin", false}, {"monster", false}};
    for (const Case& c : cases) {
        ObjectMonsterShootBullet& bullet = Bullet({0, 0}, std::string("shot-") + c.tag);
        // Speed 0 keeps it at the origin, away from the zone at (20, 20), so the direct calls
        // below are its only contacts.
        bullet.Init(7, {1, 0}, 0.0f);
        engine::GameObject& other = Zone("other", {20, 20});
        other.tag = c.tag;
        engine::Ref<engine::GameObject> alive(bullet.gameObject());
        // Called twice, as when a bullet enters two colliders at once. The second call must
        // neither hurt again nor restart the end.
        bullet.OnTriggerEnter2D(*other.GetComponent<engine::Collider2D>());
        bullet.OnTriggerEnter2D(*other.GetComponent<engine::Collider2D>());
        EXPECT_EQ(!bullet.m_active, c.ends) << c.tag;
        EXPECT_EQ(bullet.m_effect->activeSelf(), c.ends) << c.tag;
        Step(ObjectMonsterShootBullet::IMPACT_SECONDS + 0.05);
        EXPECT_EQ(!alive, c.ends) << c.tag;
        // Bullets that passed through a coin or a monster are still there and are removed by hand
        // before the next row.
        if (alive) engine::DestroyImmediate(alive.Get());
        engine::DestroyImmediate(&other);
    }
    // The row tagged Player is the only one that hurts, and its two calls leave one entry.
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"shot-Player/"})) << "one hurt, however many touches";
}

// A missed bullet ends once it leaves the level's ground by the margin, or after its lifetime.
TEST_F(ShootBulletTest, MissedBulletEndsOutsideTheLevelOrAfterItsLifetime) {
    Block("floor", {0, -1}, {20, 1});  // the level reaches x = 10
    ObjectMonsterShootBullet& bullet = Bullet({0, 0});
    bullet.Init(1, {1, 0}, 20.0f);
    engine::Ref<engine::GameObject> alive(bullet.gameObject());
    const float edge = 10.0f + LevelBounds::MARGIN;
    // Brings the bullet to about one unit before the edge; the next 0.2 s add 4 units and take it
    // about 3 beyond.
    Step((edge - 1.0f) / 20.0f);
    EXPECT_TRUE(alive) << "still inside the grown bounds";
    Step(0.2);
    EXPECT_FALSE(alive);

    ObjectMonsterShootBullet& slow = Bullet({0, 0}, "slow");
    // Slow and flying upward, so its lifetime ends it and not the level's bounds. The two steps
    // together last LIFETIME + 0.1 s.
    slow.Init(1, {0, 1}, 0.5f);
    engine::Ref<engine::GameObject> slowAlive(slow.gameObject());
    Step(ObjectMonsterShootBullet::LIFETIME - 1.0);
    EXPECT_TRUE(slowAlive);
    Step(1.1);
    EXPECT_FALSE(slowAlive) << "a bullet that stays in the level still ends";
}

}  // namespace
