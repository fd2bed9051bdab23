/*
 * Builds clouds, boxes, islands, rotators and a laser from single components and checks their
 * timing, their riders and their answers to keys and input. Each group has a fixture on top of
 * ObjectTest, mostly with a builder that wires the parts together, and the tests then step the
 * harness and read positions, states and constraints. Islands, rotators and lasers are created
 * inactive, filled in and only then activated, because they take up their settings when they wake.
 * Keys and the held direction reach the objects through static events, so no input device is
 * involved.
 */
#include <cmath>

#include "ObjectTestSupport.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Mathf.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CharacterController2D.h"
#include "game/core/InputController.h"
#include "game/objects/ObjectBox.h"
#include "game/objects/ObjectBoxChild.h"
#include "game/objects/ObjectCloud.h"
#include "game/objects/ObjectCloudTop.h"
#include "game/objects/ObjectIsland.h"
#include "game/objects/ObjectLaser.h"
#include "game/objects/ObjectRotate.h"

using namespace game;
using namespace objects_test;

namespace {

// The cloud is made of a solid box, a skeleton and a separate trigger zone above it, whose
// ObjectCloudTop tells the cloud who stands there.
class OtherMoversTest : public ObjectTest {
public:
    ObjectCloud& Cloud(Vector2 at) {
        auto& go = engine::GameObject::Create("cloud");
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.5f});
        auto* cloud = go.AddComponent<ObjectCloud>();
        cloud->m_animation = &Spine(go, "object-cloud");
        // The solid box reaches 0.25 above the centre and the zone spans 0.3 to 0.9, so a body
        // counts when it is on top, not when it touches the cloud from below.
        auto& top = Zone("cloud-top", at + Vector2{0, 0.6f}, {3, 0.6f}, &go.transform());
        top.AddComponent<ObjectCloudTop>()->cloud = cloud;
        return *cloud;
    }
};

// The checks sit shortly before and after each change. Counted from the landing, the cloud is
// solid at 4.8 s and hidden at 5.1 s, still hidden at 7.2 s, showing at 7.7 s and idle again at
// 8.2 s.
TEST_F(OtherMoversTest, CloudHoldsAfterBeingStoodOnThenGoesAwayAndComesBack) {
    using State = ObjectCloud::State;
    ObjectCloud& cloud = Cloud({0, 0});
    auto* solid = cloud.GetComponent<engine::BoxCollider2D>();
    auto& box = PlaceBody("crate", "object-box", {20, 0});
    Frames(2);
    EXPECT_EQ(cloud.m_state, State::Idle);
    MoveTo(box, {0, 0.6f});
    Frames(2);
    EXPECT_EQ(cloud.m_state, State::Awake);
    Step(4.8);
    EXPECT_TRUE(solid->enabled()) << "solid for 5 s after being stood on";
    Step(0.3);
    EXPECT_EQ(cloud.m_state, State::Hide);
    EXPECT_FALSE(solid->enabled());
    // The crate is taken away so that nothing stands on the cloud when it returns; otherwise a new
    // hold could begin and Idle would not be seen.
    MoveTo(box, {20, 0});
    Step(0.4 + 1.7);
    EXPECT_EQ(cloud.m_state, State::Hide) << "the off animation, then 2 s away";
    Step(0.5);
    EXPECT_EQ(cloud.m_state, State::Show);
    EXPECT_FALSE(solid->enabled());
    Step(0.5);
    EXPECT_EQ(cloud.m_state, State::Idle) << "back after its on animation";
    EXPECT_TRUE(solid->enabled());
}

TEST_F(OtherMoversTest, CloudCountsThePlayerOnlyWhenFallingOrGrounded) {
    struct Case {
        const char* what;
        bool falling, grounded, fades;
    };
    // Rising is the row with both flags false. Either flag alone is enough for the cloud to count
    // the player.
    for (const Case& c : {Case{"jumping up through it", false, false, false},
                          Case{"falling onto it", true, false, true}, Case{"standing on it", false, true, true}}) {
        SCOPED_TRACE(c.what);
        ObjectCloud& cloud = Cloud({0, 0});
        Player& player = PlacePlayer({20, 0});
        auto* body = player.gameObject().AddComponent<CharacterController2D>();
        // The controller gets its first frames while enabled and is switched off only afterwards.
        Frames(2);
        // The controller's own step would read the flags from the physics; they are set here.
        body->SetEnabled(false);
        body->isFalling = c.falling;
        body->isGrounded = c.grounded;
        MoveTo(player.gameObject(), {0, 0.6f});
        Frames(2);
        // Comparing two booleans checks both directions: the cloud must wake in the last two rows
        // and must not in the first.
        EXPECT_EQ(cloud.m_state == ObjectCloud::State::Awake, c.fades);
        engine::Destroy(&cloud.gameObject());
        engine::Destroy(&player.gameObject());
        Frames(1);
    }
}

}  // namespace

namespace {

// The top zone is a child of the box and holds pointers to the box's kind and body, so tests reach
// the whole box through the zone's component.
class BoxTest : public ObjectTest {
public:
    /// A box with its top zone; returns the zone's component.
    static ObjectBoxChild& Box(bool push, Vector2 at) {
        auto& box = PlaceBody("box", "object-box", at, {1.5f, 1.5f});
        auto* kind = box.AddComponent<ObjectBox>();
        kind->m_isPush = push;
        // The box ends 0.75 above its centre and the zone spans 0.7 to 1.3. At 1.4 wide it is
        // narrower than the 1.5 box, so a body standing beside the box stays out of it.
        auto& zone = Zone("box-top", at + Vector2{0, 1.0f}, {1.4f, 0.6f}, &box.transform());
        auto* child = zone.AddComponent<ObjectBoxChild>();
        child->m_box = kind;
        child->m_rigidbody = box.GetComponent<engine::Rigidbody2D>();
        return *child;
    }
};

TEST_F(BoxTest, FixedBoxIsFrozenAndPushableBoxSlidesUnderTheWalkingPlayer) {
    ObjectBoxChild& fixed = Box(false, {0, 0});
    ObjectBoxChild& pushable = Box(true, {10, 0});
    Frames(1);
    EXPECT_EQ(fixed.m_rigidbody->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    // A pushable box may slide and fall but must not tip over, so only its rotation is locked.
    EXPECT_EQ(pushable.m_rigidbody->constraints(), engine::RigidbodyConstraints2D::FreezeRotation);

    Player& player = PlacePlayer({30, 0});
    auto* controller = player.gameObject().AddComponent<CharacterController2D>();
    Frames(2);
    // From here the test drives the player by hand, so the controller's own step is kept out of
    // it.
    controller->SetEnabled(false);
    MoveTo(player.gameObject(), {10, 1.0f});
    Frames(2);
    ASSERT_EQ(pushable.player(), &player);
    EXPECT_EQ(player.transform().parent(), &pushable.transform()) << "rides the box";
    controller->FakeMove(1);
    const Vector3 standing = player.transform().position();
    // Each call moves the box by one 0.02 s frame: 25 calls at 2 units per second make 1 unit,
    // from x = 10 to 9. No frame runs in between, so the move has to happen inside the input
    // handler itself.
    for (int i = 0; i < 25; ++i) InputController::rightAction.Invoke();  // 0.5 s of held right
    EXPECT_NEAR(pushable.m_rigidbody->transform().position().x, 10.0f - 1.0f, 0.05f)
        << "against the pressed direction at 2 units per second";
    // As a child of the box he would be dragged along to x = 9; the box has to make up for its own
    // shift to leave him in place.
    EXPECT_NEAR(player.transform().position().x, standing.x, 1e-4f) << "the player keeps its place";

    MoveTo(player.gameObject(), {30, 0});
    Frames(2);
    EXPECT_EQ(pushable.player(), nullptr);
    EXPECT_EQ(player.transform().parent(), player.parent.Get());
    const float boxX = pushable.m_rigidbody->transform().position().x;
    // One call would shift a box that still listens by 0.04, which the exact comparison would
    // catch.
    InputController::rightAction.Invoke();
    EXPECT_FLOAT_EQ(pushable.m_rigidbody->transform().position().x, boxX) << "no longer listening";
}

TEST_F(BoxTest, ResetPutsACarriedBoxBackUnderItsParentAtItsScale) {
    auto& home = engine::GameObject::Create("boxes");
    ObjectBoxChild& child = Box(false, {0, 0});
    engine::Transform& box = child.m_rigidbody->transform();
    box.SetParent(&home.transform(), true);
    box.SetLocalScale({2, 2, 1});
    // The box got its parent and scale after its components were added, so this frame is when it
    // can take note of both. Moving it to the carrier before this frame would make the carrier its
    // home.
    Frames(1);
    auto& carrier = engine::GameObject::Create("carrier");
    // The carrier's half scale gives Reset something to undo: a box that keeps its world size of 2
    // needs a local scale of 4 here.
    carrier.transform().SetLocalScale({0.5f, 0.5f, 1});
    box.SetParent(&carrier.transform(), true);
    child.Reset();
    EXPECT_EQ(box.parent(), &home.transform());
    EXPECT_EQ(box.localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(child.m_rigidbody->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
}

}  // namespace

namespace {

// X is the only coordinate the tests follow, since the routes run along the x axis.
class IslandTest : public ObjectTest {
public:
    /// An island with a solid top and a rider zone above it, woken with its route.
    static ObjectIsland& Island(std::vector<MovePath> route, bool loop) {
        auto& go = engine::GameObject::Create("island");
        // On an active object AddComponent would wake the island at once, with an empty route.
        go.SetActive(false);
        go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* zone = go.AddComponent<engine::BoxCollider2D>();
        zone->SetSize({3, 2});
        zone->SetIsTrigger(true);
        auto* island = go.AddComponent<ObjectIsland>();
        island->paths = std::move(route);
        island->isLoop = loop;
        go.SetActive(true);
        return *island;
    }
    static float X(const ObjectIsland& island) { return island.transform().position().x; }
};

// A leg between two points uses the duration and pause of the lower one in both directions, so the
// way back from C to B again waits 0.5 s and takes 2 s.
TEST_F(IslandTest, IslandRunsItsPointsBackAndForthOrRoundWithEachLegTakingTheLowerPointsTimes) {
    // A at 0 (leg 1 s, no pause), B at 10 (leg 2 s after 0.5 s), C at 20 (leg 1 s after 1 s: only
    // the closing leg of a loop starts at the last point).
    const std::vector<MovePath> route = {{{0, 0}, 1.0f, 0.0f}, {{10, 0}, 2.0f, 0.5f}, {{20, 0}, 1.0f, 1.0f}};
    struct Case {
        const char* what;
        bool loop;
        // Times count from the same start, not from the previous entry.
        std::vector<std::pair<double, float>> xAt;  // seconds after the first frame, x
    };
    // Back and forth, the island reaches B at 1 s, leaves at 1.5, reaches C at 3.5, leaves at 4,
    // is at B at 6 and at A at 7; at 4.5 s a quarter of C to B is done, x = 17.5. In the loop it
    // leaves C at 4.5 s after that point's own 1 s pause and covers all 20 units in 1 s, so x = 15
    // at 4.75 s.
    const std::vector<Case> cases = {
        {"back and forth: A-B-C-B-A-B",
         false,
         {{0.5, 5},
          {1.0, 10},
          {1.25, 10},
          {2.5, 15},
          {3.5, 20},
          {3.9, 20},
          {4.5, 17.5f},
          {5.5, 12.5f},
          {6.0, 10},
          {6.5, 5},
          {7.0, 0},
          {7.5, 5}}},
        {"loop: A-B-C-A",
         true,
         {{1.0, 10}, {1.25, 10}, {2.5, 15}, {3.5, 20}, {4.4, 20}, {4.75, 15}, {5.5, 0}, {6.0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectIsland& island = Island(route, c.loop);
        Frames(1);
        const double start = engine::Time::time;
        EXPECT_FLOAT_EQ(X(island), 0.0f) << "placed at point 0";
        for (const auto& [at, x] : c.xAt) {
            // Stepping to an absolute time keeps rounding from adding up over the entries. One
            // frame is worth 0.2 units on the leg from A to B and 0.4 on the loop's closing leg,
            // which is just inside the 0.45 tolerance.
            Step(at - (engine::Time::time - start));
            // Each leg starts on the frame after the last one ends: a frame's lag per leg.
            EXPECT_NEAR(X(island), x, 0.45f) << "at " << at << " s";
        }
        engine::Destroy(&island.gameObject());
        Frames(1);
        // A tween that outlived its island would go on working on a destroyed object, so the count
        // must be back at zero before the next row.
        EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0) << "its tweens go with it";
    }
}

TEST_F(IslandTest, IslandCarriesThePlayerStandingInItsZoneAndResetsHimOnLeaving) {
    ObjectIsland& island = Island({{{0, 0}, 2.0f, 0.0f}, {{8, 0}, 2.0f, 0.0f}}, false);
    Player& player = PlacePlayer({0, 0.5f});
    // The mirrored scale makes the reset on leaving visible; a player who started at unit scale
    // would pass without it.
    player.transform().SetLocalScale({-1, 1, 1});
    Frames(3);
    EXPECT_EQ(player.transform().parent(), &island.transform());
    EXPECT_EQ(player.GetComponent<engine::Rigidbody2D>()->interpolation(), engine::RigidbodyInterpolation2D::None);
    Step(1.0);
    EXPECT_NEAR(player.transform().position().x, X(island), 0.2f) << "rides along";
    // Half of the 2 s leg over 8 units is about x = 4. This bound shows that both really moved,
    // which the comparison above alone would not.
    EXPECT_GT(player.transform().position().x, 3.0f);
    // The zone ends 1 above the island's centre, so y = 10 takes him out of it at the same x.
    MoveTo(player.gameObject(), {X(island), 10});
    Frames(2);
    EXPECT_EQ(player.transform().parent(), player.parent.Get()) << "back under his own parent";
    EXPECT_EQ(player.transform().localScale(), Vector3::one()) << "reset to unit scale";
    EXPECT_FLOAT_EQ(player.transform().localRotationZ(), 0.0f);
}

// Limits are handed over as points, not as angles: the direction from the origin to the point is
// the limit.
class RotateTest : public ObjectTest {
public:
    /// A rotator at the origin; `body` gives it a kinematic body the rotation goes through.
    static ObjectRotate& Rotator(const std::string& key, bool limits, Vector2 min, Vector2 max, bool clockwise,
                                 bool canInvert, bool body = false) {
        auto& go = engine::GameObject::Create("rotator");
        go.SetActive(false);
        if (body) go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* rotate = go.AddComponent<ObjectRotate>();
        rotate->m_key = key;
        // The time covers the whole turn, whatever its size. Between limits of 300 and 60 it is
        // 120 degrees in 2 s; without limits it is a full circle, 180 degrees per second.
        rotate->m_timeRotate = 2;
        rotate->m_useLimits = limits;
        rotate->m_minAngle = min;
        rotate->m_maxAngle = max;
        rotate->m_clockwise = clockwise;
        rotate->m_canInvert = canInvert;
        go.SetActive(true);
        return *rotate;
    }
    /// Its angle in [0, 360).
    static float Angle(const ObjectRotate& r) { return engine::Mathf::Repeat(r.transform().rotationZ(), 360.0f); }
    // A point 5 units out in the given direction: 0 gives {5, 0}, 60 gives about {2.5, 4.33}.
    static Vector2 At(float degrees) {
        const float radians = degrees * engine::Mathf::DEG_2_RAD;
        return {std::cos(radians) * 5, std::sin(radians) * 5};
    }
};

TEST_F(RotateTest, LimitedTurnGoesTheGivenWayBetweenItsAnglesEvenThroughZero) {
    struct Case {
        const char* what;
        float min, max;
        bool clockwise, body;
        float half;  // the angle halfway through
    };
    // The half angle follows the way of turning. From 300 counterclockwise to 60 is 120 degrees,
    // so halfway is 300 + 60 = 360, which is 0; the short rows cover 90 degrees and pass 75 after
    // 45.
    for (const Case c : {Case{"counterclockwise up through 0", 300, 60, false, false, 0},
                         Case{"counterclockwise without 0", 30, 120, false, false, 75},
                         Case{"clockwise down through 0", 60, 300, true, false, 0},
                         Case{"clockwise through its body", 120, 30, true, true, 75}}) {
        SCOPED_TRACE(c.what);
        ObjectRotate& rotate = Rotator("", true, At(c.min), At(c.max), c.clockwise, false, c.body);
        // No frame has run yet, so the angle must be set while the component wakes.
        EXPECT_NEAR(Angle(rotate), c.min, 0.05f) << "set to its start angle when created";
        Frames(1);
        Step(1.0);
        // DeltaAngle measures across the wrap: 359.5 against 0 is half a degree off, where a plain
        // difference would be 359.5.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(Angle(rotate), c.half), 0.0f, 2.0f) << "an empty key turns at once";
        Step(1.1);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(Angle(rotate), c.max), 0.0f, 0.5f);
        EXPECT_TRUE(rotate.m_tweenerKilled) << "a turn without loops ends";
        engine::Destroy(&rotate.gameObject());
        Frames(1);
    }
}

// Without inversion the key switches between running and paused, and its true or false does not
// matter. With inversion each further raise turns the motion round, whether it has ended or is
// still running.
TEST_F(RotateTest, KeyStartsAndPausesOrWithInversionTurnsItBack) {
    ObjectRotate& plain = Rotator("spin", false, {}, {}, false, false);
    Frames(1);
    Step(0.5);
    EXPECT_FLOAT_EQ(Angle(plain), 0.0f) << "a keyed rotator waits for its key";
    GameController::DoTrigger("spin", false);
    Step(0.5);
    // Half a second of a 2 s full circle is 90 degrees.
    EXPECT_NEAR(Angle(plain), 90.0f, 2.0f) << "any raise of the key starts it";
    GameController::DoTrigger("spin", false);
    Step(0.5);
    EXPECT_NEAR(Angle(plain), 90.0f, 2.0f) << "the next one pauses it";
    GameController::DoTrigger("spin", true);
    Step(0.5);
    EXPECT_NEAR(Angle(plain), 180.0f, 2.0f) << "and the next resumes it";

    // From 300 counterclockwise through 0 to 60, then back, then forward again.
    ObjectRotate& gate = Rotator("gate", true, At(300), At(60), false, true);
    Frames(1);
    GameController::DoTrigger("gate", true);
    // Slightly more than the 2 s turn, so the gate rests at its end before the next raise.
    Step(2.1);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Angle(gate), 60.0f), 0.0f, 0.5f);
    GameController::DoTrigger("gate", true);
    Step(1.0);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Angle(gate), 0.0f), 0.0f, 2.0f) << "turning back the way it came";
    Step(1.1);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Angle(gate), 300.0f), 0.0f, 0.5f);
    GameController::DoTrigger("gate", true);
    Step(1.0);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Angle(gate), 0.0f), 0.0f, 2.0f) << "and forward again";

    // Inversion reverses a turn that is still running.
    ObjectRotate& swing = Rotator("swing", true, At(0), At(90), false, true);
    Frames(1);
    GameController::DoTrigger("swing", true);
    Step(1.0);
    GameController::DoTrigger("swing", true);
    Step(0.5);
    // The swing runs at 45 degrees per second: 1 s forward gives 45, and 0.5 s back takes off
    // 22.5.
    EXPECT_NEAR(Angle(swing), 22.5f, 2.0f) << "running backwards from halfway";
}

}  // namespace

namespace {

class TurningConfigurationTest : public ObjectTest {};

// Each row leaves out one setting and runs for 1 s, which is 50 frames. The object has to report
// it and carry on with whatever can still work.
TEST_F(TurningConfigurationTest, ZeroTurnTimesAndMissingEndPointsAreLoggedOnceAndNothingTurnsOrBreaks) {
    struct Case {
        const char* what;
        bool laser;
        float time;
        int beams, endPoints;
    };
    for (const Case c :
         {Case{"rotator without time", false, 0.0f, 0, 0}, Case{"laser spinning without time", true, 0.0f, 1, 1},
          Case{"laser with a beam short of an end point", true, 1.0f, 2, 1}}) {
        SCOPED_TRACE(c.what);
        // A new capture for each row starts its count at zero, so warnings of an earlier row are
        // not included.
        engine::LogCapture log;
        auto& go = engine::GameObject::Create("turner");
        go.SetActive(false);
        if (c.laser) {
            auto* laser = go.AddComponent<ObjectLaser>();
            laser->m_useLimits = false;
            laser->m_timeRotate = c.time;
            laser->m_switchState = ObjectLaser::SwitchTime::None;
            laser->m_startPoint = &engine::GameObject::Create("centre", &go.transform()).transform();
            // Beams and end points are counted separately so that the last row can have two beams
            // and only one end point.
            for (int i = 0; i < c.beams; ++i) {
                auto& beam = engine::GameObject::Create("beam", &go.transform());
                laser->m_lines.emplace_back(beam.AddComponent<engine::SpriteRenderer>());
            }
            for (int i = 0; i < c.endPoints; ++i) {
                auto& end = engine::GameObject::Create("muzzle", &go.transform());
                end.transform().SetLocalPosition({0.5f, 0, 0});
                laser->m_endPoints.emplace_back(&end.transform());
            }
        } else {
            auto* rotate = go.AddComponent<ObjectRotate>();
            rotate->m_useLimits = false;
            rotate->m_timeRotate = c.time;
        }
        go.SetActive(true);
        Step(1.0);
        // Exactly one: a warning raised in every frame would be counted about 50 times here.
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
        if (c.time <= 0.0f) {
            EXPECT_FLOAT_EQ(go.transform().rotationZ(), 0.0f) << "it does not turn";
            // Dividing by a zero turn time would give an infinite or undefined speed, and the
            // angle would end up as NaN.
            EXPECT_FALSE(std::isnan(go.transform().rotationZ()));
        } else {
            // The missing end point concerns one beam only and must not stop the rotation, whose
            // time is valid in this row.
            EXPECT_NE(go.transform().rotationZ(), 0.0f) << "the laser still turns, with its dark beam";
        }
        engine::Destroy(&go);
        Frames(1);
    }
}

}  // namespace
