/*
 * Checks platforms and lifts by stepping time and comparing positions with distance over speed,
 * and checks how they take riders on and let them go. Most movers start on
 * GameController::DoTrigger with a matching key; looping and back-and-forth ones start by
 * themselves. Riding is done by reparenting: a rider becomes a child of its carrier and returns to
 * its own parent on leaving, so the tests compare transform parents as well as positions. Position
 * tolerances allow for a step that runs a frame over its time.
 */
#include <cmath>

#include "ObjectTestSupport.h"
#include "engine/anim/Tweens.h"
#include "engine/platform/LogCapture.h"
#include "game/objects/MovingPlatform.h"
#include "game/objects/MovingPlatformByKey.h"
#include "game/objects/ObjectActiveElevatorPath.h"
#include "game/objects/ObjectBox.h"
#include "game/objects/ObjectBoxChild.h"
#include "game/objects/ObjectElevator.h"
#include "game/objects/ObjectElevatorFloor.h"
#include "game/objects/ObjectElevatorPath.h"
#include "game/objects/PlatformCatcher.h"

using namespace game;
using namespace objects_test;

namespace {

using Type = MovingPlatform::MovingPlatformType;

class LiftsAndPlatformsTest : public ObjectTest {
public:
    /// A platform at the origin with nodes 4 units apart along x.
    static MovingPlatform& Platform(Type type, std::vector<Vector3> nodes, std::vector<float> waits, float speed = 2,
                                    bool autoPlay = false) {
        // Inactive while its fields are set, as when a template is loaded: it wakes with them.
        auto& go = engine::GameObject::Create("platform");
        go.SetActive(false);
        auto* platform = go.AddComponent<MovingPlatform>();
        platform->platformType = type;
        platform->localNodes = std::move(nodes);
        platform->waitTimes = std::move(waits);
        platform->speed = speed;
        platform->autoPlay = autoPlay;
        go.SetActive(true);
        return *platform;
    }
    // World x, which equals the local node offset because the platform is created at the origin.
    static float X(const MovingPlatform& p) { return p.transform().position().x; }
};

// Two segments of 4 units: at speed 2 each takes 2 s, and a loop adds a closing segment of 8 units
// that takes 4 s.
const std::vector<Vector3> THREE_NODES = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};

TEST_F(LiftsAndPlatformsTest, SequenceTakesDistanceOverSpeedPerSegmentAndLoopsCloseAtNodeZero) {
    struct Case {
        const char* what;
        Type type;
        std::vector<float> waits;
        std::vector<std::pair<double, float>> xAt;  // after t seconds of play, x
    };
    // For the loop, x 8 is reached at 4 s; the closing segment then passes x 4 at 6 s and ends at
    // 0 at 8 s. In the second case the 1 s wait at node 0 shifts the run, giving x 2 at 2 s and x
    // 4 at 3 s.
    const std::vector<Case> cases = {
        {"elevator runs once to its last node", Type::Elevator, {0, 0, 0}, {{1.0, 2}, {2.0, 4}, {4.0, 8}, {6.0, 8}}},
        {"elevator waits before leaving each node", Type::Elevator, {1, 0, 0}, {{1.0, 0}, {2.0, 2}, {3.0, 4}}},
        {"loop returns to node zero over a third segment",
         Type::Loop,
         {0, 0, 0},
         {{2.0, 4}, {4.0, 8}, {6.0, 4}, {8.0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MovingPlatform& platform = Platform(c.type, THREE_NODES, c.waits, 2, c.type == Type::Loop);
        Frames(1);
        ASSERT_NE(platform.sequence(), nullptr);
        EXPECT_NEAR(X(platform), 0.0f, 1e-3f);
        // Only the loop plays by itself here. An elevator holds at node 0 until it is told to
        // move, so its times count from this call.
        if (c.type == Type::Elevator) platform.MoveForward();
        double played = 0;
        for (const auto& [t, x] : c.xAt) {
            // The times in xAt count from the start of play, so only the difference to the last
            // check is stepped; they must be listed in rising order.
            Step(t - played);
            played = t;
            // A step may run a frame over its time: a frame moves the platform 0.04.
            EXPECT_NEAR(X(platform), x, 0.25f) << "at " << t;
        }
        engine::Destroy(&platform.gameObject());
        Frames(1);
    }
}

TEST_F(LiftsAndPlatformsTest, PingPongStartsAtItsLastNodeAndHeadsBackWithItsWaits) {
    // Waits: 1 s at node 0 (twice a pass), 0 at node 1, last node 2 s (half on arrival, half before leaving).
    MovingPlatform& platform = Platform(Type::PingPong, THREE_NODES, {1, 0, 2}, 2, true);
    Frames(1);
    // Full timeline: 1 s of waiting at x 8, 4 s of travel to x 0, then two waits of 1 s each, so
    // it leaves again at 7 s. The checks fall at 0.9, 2.0, 5.0, 6.5 and 8.0 s, the last one a
    // second into the new pass, at x 2.
    EXPECT_NEAR(X(platform), 8.0f, 1e-3f) << "at the end of a forward pass";
    Step(0.9);
    EXPECT_NEAR(X(platform), 8.0f, 0.25f) << "half the last wait before leaving";
    Step(1.1);
    EXPECT_NEAR(X(platform), 6.0f, 0.25f);
    Step(3.0);
    EXPECT_NEAR(X(platform), 0.0f, 0.25f) << "back at node zero after 4 s of travel";
    Step(1.5);
    EXPECT_NEAR(X(platform), 0.0f, 0.25f) << "waits twice at node zero";
    Step(1.5);
    EXPECT_NEAR(X(platform), 2.0f, 0.25f);
}

TEST_F(LiftsAndPlatformsTest, ShortWaitListsAndZeroSpeedAreLoggedNotReadPastTheEnd) {
    engine::LogCapture log;
    MovingPlatform& shortWaits = Platform(Type::Elevator, THREE_NODES, {}, 2);
    // Travel time is distance over speed, so speed 0 has no usable duration: the platform warns
    // and builds no sequence at all.
    MovingPlatform& still = Platform(Type::PingPong, THREE_NODES, {0, 0, 0}, 0, true);
    Frames(1);
    // One warning from each platform: the missing waits of the first and the zero speed of the
    // second.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
    ASSERT_NE(shortWaits.sequence(), nullptr);
    shortWaits.MoveForward();
    Step(4.0);
    EXPECT_NEAR(X(shortWaits), 8.0f, 0.05f) << "missing waits count as 0";
    EXPECT_EQ(still.sequence(), nullptr);
    // MoveForward has to cope with a platform that has no sequence; the call must leave it at the
    // origin.
    still.MoveForward();
    Step(1.0);
    EXPECT_FLOAT_EQ(X(still), 0.0f);
}

TEST_F(LiftsAndPlatformsTest, ActiveElevatorPathTogglesItsPlatformOnStateChangesOnly) {
    MovingPlatform& platform = Platform(Type::Elevator, {{0, 0, 0}, {0, 4, 0}}, {0, 0}, 2);
    // Switched off again so the listener is added while the platform sleeps and both wake
    // together.
    platform.gameObject().SetActive(false);
    auto* listener = platform.gameObject().AddComponent<ObjectActiveElevatorPath>();
    platform.gameObject().SetActive(true);
    listener->m_key = "lift";
    Frames(1);
    const auto y = [&] { return platform.transform().position().y; };
    // The listener compares each trigger with the state it holds, which begins as false. That
    // makes this first false a repeat, and the platform stays at its start.
    GameController::DoTrigger("lift", false);
    Step(1.0);
    EXPECT_NEAR(y(), 0.0f, 1e-3f) << "a first false is ignored";
    GameController::DoTrigger("other", true);
    Step(0.5);
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
    GameController::DoTrigger("lift", true);
    Step(1.0);
    EXPECT_NEAR(y(), 2.0f, 0.05f);
    GameController::DoTrigger("lift", true);
    Step(1.0);
    EXPECT_NEAR(y(), 4.0f, 0.05f) << "a repeated true changes nothing";
    // The 4 units take 2 s at speed 2, so the platform is at the top by now; 1.5 s of playing back
    // brings it down 3 units to y 1.
    GameController::DoTrigger("lift", false);
    Step(1.5);
    EXPECT_NEAR(y(), 1.0f, 0.05f) << "played back towards the start";
    // The Ref does not keep the sequence alive. It turns false once the sequence is gone, which
    // shows that destroying the platform ends its sequence too and leaves nothing moving a dead
    // transform.
    engine::Ref<engine::Sequence> sequence(platform.sequence());
    engine::Destroy(&platform.gameObject());
    Frames(2);
    EXPECT_FALSE(sequence);
}

/// A path platform with a trigger zone riding on a kinematic body.
ObjectElevatorPath& PathPlatform(const std::vector<Vector3>& path, float time) {
    auto& go = ObjectTest::Zone("path-platform", {0, 0}, {3, 2});
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Unlike the platforms built inactive, this object is already awake, so the caller must not
    // run a frame before the key, path and time below are set.
    auto* platform = go.AddComponent<ObjectElevatorPath>();
    platform->m_key = "path";
    platform->m_path = path;
    platform->m_moveTime = time;
    return *platform;
}

TEST_F(LiftsAndPlatformsTest, PathPlatformCarriesThePlayerForwardAndBackAndReleasesIt) {
    ObjectElevatorPath& platform = PathPlatform({{0, 0, 0}, {6, 0, 0}}, 2);
    Player& player = PlacePlayer({0, 0});
    Frames(2);
    // Catching riders does not depend on the trigger: the player is already parented to the
    // platform although no tween exists yet.
    GameController::DoTrigger("path", false);
    Frames(2);
    EXPECT_EQ(platform.tween(), nullptr) << "a first false does nothing";
    EXPECT_EQ(player.transform().parent(), &platform.transform()) << "caught while standing in the zone";
    GameController::DoTrigger("path", true);
    Step(1.0);
    EXPECT_NEAR(platform.transform().position().x, 3.0f, 0.1f);
    EXPECT_NEAR(player.transform().position().x, 3.0f, 0.2f) << "the rider moves with it";
    // Together with the step before it this makes 2.2 s, a little past the 2 s move, so the
    // platform is at rest at x 6 before it is reversed.
    Step(1.2);
    EXPECT_NEAR(platform.transform().position().x, 6.0f, 0.05f);
    GameController::DoTrigger("path", false);
    Step(1.0);
    EXPECT_NEAR(platform.transform().position().x, 3.0f, 0.1f) << "played back";

    // A jump straight out of the zone. The player must go back under the parent kept in
    // player.parent and stay at x 20, no longer shifted by the platform.
    MoveTo(player.gameObject(), {20, 0});
    Frames(3);
    EXPECT_EQ(player.transform().parent(), player.parent.Get()) << "released on leaving";
    EXPECT_NEAR(player.transform().position().x, 20.0f, 0.2f);
}

TEST_F(LiftsAndPlatformsTest, PathPlatformLeavesARiderOfAnotherCarrierAlone) {
    auto& other = engine::GameObject::Create("other-carrier");
    ObjectElevatorPath& platform = PathPlatform({{0, 0, 0}, {6, 0, 0}}, 2);
    Player& player = PlacePlayer({0, 0});
    // Parented elsewhere before the first frame, so the platform meets a player that already has a
    // carrier. It must neither take the player over on entry nor reset the parent on exit.
    player.transform().SetParent(&other.transform(), true);
    Frames(3);
    EXPECT_EQ(player.transform().parent(), &other.transform());
    MoveTo(player.gameObject(), {20, 0});
    Frames(3);
    EXPECT_EQ(player.transform().parent(), &other.transform()) << "not this path's child: left alone";
    (void)platform;
}

}  // namespace

namespace {

class KeyedPlatformTest : public ObjectTest {
public:
    // Keys and waits are matched to the four nodes by index. The nodes lie 2 units apart, so at
    // speed 20 each segment takes one second.
    static MovingPlatformByKey& Keyed(MovingPlatformByKey::MovingPlatformType type, std::vector<std::string> keys,
                                      std::vector<float> waits, float speed) {
        auto& go = engine::GameObject::Create("keyed-platform");
        // Inactive until the lists are filled, since the platform wakes with them and a
        // back-and-forth one starts without a trigger.
        go.SetActive(false);
        go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        go.AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.5f});
        auto* platform = go.AddComponent<MovingPlatformByKey>();
        platform->platformType = type;
        platform->localNodes = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}};
        platform->keys = std::move(keys);
        platform->waitTimes = std::move(waits);
        platform->speed = speed;
        go.SetActive(true);
        return *platform;
    }
    static float X(const MovingPlatformByKey& p) { return p.transform().position().x; }
};

TEST_F(KeyedPlatformTest, KeySendsItToItsNodePassingThroughNodesWithoutKeys) {
    // Speed 20: two units per second.
    MovingPlatformByKey& platform =
        Keyed(MovingPlatformByKey::MovingPlatformType::Elevator, {"", "A", "", "B"}, {0, 0.5f, 0, 0}, 20);
    Frames(1);
    Step(1.0);
    EXPECT_FLOAT_EQ(X(platform), 0.0f) << "a lift waits for a key";
    // Neither call may start the lift: the first has a known key but the value false, the second
    // the value true but a key that no node has.
    GameController::DoTrigger("B", false);
    GameController::DoTrigger("unknown", true);
    Step(0.5);
    EXPECT_FLOAT_EQ(X(platform), 0.0f);
    GameController::DoTrigger("A", true);
    Step(0.4);
    EXPECT_FLOAT_EQ(X(platform), 0.0f) << "the wait of node 1 first";
    // At 0.75 s after the trigger the 0.5 s wait is over and 0.25 s of travel at 2 units/s gives x
    // 0.5.
    Step(0.35);
    EXPECT_NEAR(X(platform), 0.5f, 0.1f);
    // The run passes node 1 and ends at node 2, x 4, because the next node has the key "B" and
    // waits for it. It gets there 2.5 s after the trigger, well before this check at 3.25 s.
    Step(2.5);
    EXPECT_NEAR(X(platform), 4.0f, 0.15f) << "ran on through node 2 and stopped there";
    EXPECT_FALSE(platform.started());
    Step(1.0);
    EXPECT_NEAR(X(platform), 4.0f, 0.15f);
    GameController::DoTrigger("B", true);
    Step(1.5);
    EXPECT_NEAR(X(platform), 6.0f, 0.15f);
    EXPECT_FALSE(platform.started());
    // velocity() keeps the value of the last moving step after the platform has stopped, here 0.4
    // and not zero.
    EXPECT_NEAR(platform.velocity().magnitude(), 20 * 0.02f, 1e-4f) << "the last step before damping";
}

TEST_F(KeyedPlatformTest, ShortKeyAndWaitListsAreLoggedAndReadAsEmpty) {
    engine::LogCapture log;
    MovingPlatformByKey& platform = Keyed(MovingPlatformByKey::MovingPlatformType::PingPong, {"", "A"}, {}, 20);
    Frames(1);
    // The key list and the wait list are both short, yet they are reported in a single warning.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(platform.started()) << "a back-and-forth platform starts by itself";
    Step(1.5);
    EXPECT_NEAR(X(platform), 3.0f, 0.15f) << "on past node 1: the node after it has no key";
    Step(2.0);
    EXPECT_NEAR(X(platform), 6.0f, 0.15f) << "the missing keys read as empty up to the last node";
    // A back-and-forth platform also halts at the last node here and does not turn round by
    // itself.
    EXPECT_FALSE(platform.started());
}

}  // namespace

namespace {

class ElevatorTest : public ObjectTest {
public:
    ObjectElevator& Lift(bool topToBot) {
        auto& shaft = engine::GameObject::Create("lift");
        shaft.SetActive(false);
        // The floor starts at one end of its travel, 0.5 at the bottom or 3.4 at the top, a
        // distance of 2.9. The start height has to agree with topToBot.
        auto& floor = Zone("lift-floor", {0, topToBot ? 3.4f : 0.5f}, {2, 1}, &shaft.transform());
        floor.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        floor.AddComponent<ObjectElevatorFloor>();
        auto& gear = engine::GameObject::Create("lift-gear", &shaft.transform());
        auto* lift = shaft.AddComponent<ObjectElevator>();
        lift->m_key = "lift";
        lift->m_topToBot = topToBot;
        lift->m_floor = &floor.transform();
        lift->m_gear = &gear.transform();
        shaft.SetActive(true);
        return *lift;
    }
    // Local height inside the shaft; the shaft stands at the origin, so it matches world heights
    // such as the player's.
    static float FloorY(const ObjectElevator& lift) { return lift.m_floor->localPosition().y; }
};

TEST_F(ElevatorTest, LiftRisesOnTrueAtConstantSpeedAndAReversalTakesOnlyTheWayBack) {
    ObjectElevator& lift = Lift(false);
    Frames(1);
    GameController::DoTrigger("lift", false);
    Step(1.0);
    EXPECT_FLOAT_EQ(FloorY(lift), 0.5f) << "the state it already has";
    GameController::DoTrigger("lift", true);
    Step(2.0);
    EXPECT_NEAR(FloorY(lift), 0.5f + 1.45f, 0.1f) << "half of the 2.9 travel in half of 4 s";
    EXPECT_LT(lift.m_gear->localRotationZ(), -100.0f) << "the gear turns while rising";
    // The repeated true changes nothing, and the false that follows turns the lift round from
    // where it is, at about 1.95.
    GameController::DoTrigger("lift", true);
    GameController::DoTrigger("lift", false);
    // The way back is 1.45 at the same speed, so it takes 2 s and not the full 4 s: one second
    // covers 0.725, and the next step of 1.1 s reaches the bottom.
    Step(1.0);
    EXPECT_NEAR(FloorY(lift), 0.5f + 0.725f, 0.1f);
    Step(1.1);
    EXPECT_NEAR(FloorY(lift), 0.5f, 0.01f) << "back down in half of the trip's time";
    // Read once the floor is down; half a second later the angle must be exactly the same.
    const float gear = lift.m_gear->localRotationZ();
    Step(0.5);
    EXPECT_FLOAT_EQ(lift.m_gear->localRotationZ(), gear) << "the gear stops with the floor";
}

TEST_F(ElevatorTest, TopLiftSinksOnTrueAndCarriesThePlayerWhoIsResetOnLeaving) {
    ObjectElevator& lift = Lift(true);
    Player& player = PlacePlayer({0, 3.4f});
    Frames(3);
    EXPECT_EQ(player.transform().parent(), lift.m_floor.Get()) << "rides the floor";
    GameController::DoTrigger("lift", true);
    // A little over the 4 s trip, so the floor has come to rest before the player gets off.
    Step(4.1);
    EXPECT_NEAR(FloorY(lift), 0.5f, 0.01f);
    EXPECT_NEAR(player.transform().position().y, 0.5f, 0.15f) << "carried down";
    // Scale and rotation are disturbed while the player is still riding, so the checks below can
    // tell a real reset on leaving from values that never changed.
    player.transform().SetLocalScale({1.2f, 0.7f, 1});
    player.transform().SetLocalRotationZ(20);
    MoveTo(player.gameObject(), {10, 0.5f});
    Frames(3);
    EXPECT_EQ(player.transform().parent(), player.parent.Get());
    EXPECT_EQ(player.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(player.transform().localRotationZ(), 0.0f);
}

}  // namespace

namespace {

class PlatformCatcherTest : public ObjectTest {
public:
    // Contacts from above need weight: without gravity the crate would hang 0.01 over the platform
    // and never rest on it.
    PlatformCatcherTest() { engine::Physics2D::gravity = {0.0f, -9.81f}; }
};

TEST_F(PlatformCatcherTest, CarriesBodiesRestingOnTopOnlyAndReleasesThemWhenTheyLeave) {
    auto& platform = engine::GameObject::Create("catcher");
    platform.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    platform.AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.5f});
    auto* catcher = platform.AddComponent<PlatformCatcher>();
    auto& home = engine::GameObject::Create("home");
    // The numbers fit bodies one unit wide: 0.76 is just above 0.25 + 0.5, and 2.01 just beyond
    // 1.5 + 0.5. Both start a hair clear of the platform and make contact within the first frames.
    auto& onTop = PlaceBody("crate", "object-box", {0, 0.76f});
    onTop.transform().SetParent(&home.transform(), true);
    auto& beside = PlaceBody("beside", "object-box", {2.01f, 0});
    // Weightless and pushed left, so it stays level with the platform and touches only its side
    // instead of falling past it.
    beside.GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    beside.GetComponent<engine::Rigidbody2D>()->SetVelocity({-1, 0});
    Frames(10);
    EXPECT_EQ(onTop.transform().parent(), &platform.transform()) << "resting on top: carried";
    EXPECT_EQ(beside.transform().parent(), nullptr) << "touching from the side: not carried";
    EXPECT_EQ(catcher->objects().size(), 1u);

    // In half a second the platform covers 1 unit; the crate has to keep up to x 0.8 and stay a
    // child, so the movement itself must not count as leaving.
    platform.GetComponent<engine::Rigidbody2D>()->SetVelocity({2, 0});
    Step(0.5);
    EXPECT_EQ(onTop.transform().parent(), &platform.transform()) << "still resting on it while it moves";
    EXPECT_GT(onTop.transform().position().x, 0.8f) << "moved along";

    // Lifted far above, so two frames later it is still falling and cannot have landed again
    // before the parent is checked.
    MoveTo(onTop, {onTop.transform().position().x, 6});
    Frames(2);
    EXPECT_EQ(onTop.transform().parent(), &home.transform()) << "released under its own parent";
    EXPECT_TRUE(catcher->objects().empty());

    // The platform is still moving, so the crate is placed relative to where it is now and not at
    // the starting coordinates.
    MoveTo(onTop, {platform.transform().position().x, platform.transform().position().y + 0.76f});
    Frames(5);
    ASSERT_EQ(catcher->objects().size(), 1u);
    // A destroyed body never moves off the platform, so the catcher has to drop it from its list
    // without an ordinary departure.
    engine::Destroy(&onTop);
    Frames(2);
    EXPECT_TRUE(catcher->objects().empty()) << "a destroyed rider is dropped";
}

}  // namespace

namespace {

class PathBoxTest : public ObjectTest {};

TEST_F(PathBoxTest, PathPlatformCarriesABoxAndResetsItOnLeaving) {
    auto& go = ObjectTest::Zone("path-platform", {0, 0}, {3, 2});
    go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* platform = go.AddComponent<ObjectElevatorPath>();
    platform->m_key = "path";
    platform->m_path = {{0, 0, 0}, {6, 0, 0}};
    platform->m_moveTime = 2;
    auto& box = PlaceBody("box", "object-box", {0, 0});
    box.AddComponent<ObjectBox>();
    // The component on this child zone refers to the body of the box below it; what gets parented
    // to the platform is the whole box, not the zone.
    auto& top = Zone("box-top", {0, 1}, {1, 0.5f}, &box.transform());
    auto* child = top.AddComponent<ObjectBoxChild>();
    child->m_rigidbody = box.GetComponent<engine::Rigidbody2D>();
    Frames(3);
    EXPECT_EQ(box.transform().parent(), &go.transform());
    GameController::DoTrigger("path", true);
    Step(2.2);
    EXPECT_NEAR(box.transform().position().x, 6.0f, 0.2f) << "carried to the end";
    MoveTo(box, {30, 0});
    Frames(3);
    // The box was created without a parent, so having none again is its original state.
    EXPECT_EQ(box.transform().parent(), nullptr) << "back under its own parent";
}

}  // namespace

namespace {

class PathMonsterTest : public ObjectTest {
public:
    /// A walking body tagged as a follower, with or without the follower component.
    static engine::GameObject& Monster(const std::string& name, Vector2 at, bool follower,
                                       engine::Transform* home = nullptr) {
        engine::GameObject& go = PlaceBody(name, "monster-move-ground", at, {0.8f, 0.8f});
        if (home) go.transform().SetParent(home, true);
        // Mirrored and larger than normal, so restoring the remembered scale can be told apart
        // from a plain reset to 1.
        go.transform().SetLocalScale({-1.5f, 1.5f, 1});
        if (follower) go.AddComponent<ObjectMonsterFollow>();
        return go;
    }
};

TEST_F(PathMonsterTest, PathPlatformCarriesAWalkingFollowerAndPutsItBackAsItWas) {
    auto& home = engine::GameObject::Create("monsters");
    ObjectElevatorPath& platform = PathPlatform({{0, 0, 0}, {6, 0, 0}}, 2);
    engine::GameObject& follower = Monster("follower", {0, 0}, true, &home.transform());
    // The same kind of body without the follower component: it shares the platform but must not be
    // picked up.
    engine::GameObject& jumper = Monster("jumper", {0.5f, 0}, false, &home.transform());
    auto* body = follower.GetComponent<engine::Rigidbody2D>();
    Frames(3);
    EXPECT_EQ(follower.transform().parent(), &platform.transform());
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation2D::None);
    EXPECT_EQ(jumper.transform().parent(), &home.transform()) << "only the walking follower rides";
    // Removed before the ride so that the follower is alone on the platform and nothing pushes it
    // on the way.
    engine::Destroy(&jumper);
    Frames(1);

    // The two bodies are 0.8 wide and start only 0.5 apart, so they overlap and may have pushed
    // each other. The follower's place on the platform is therefore measured, not taken as 0.
    const float offset = follower.transform().position().x - platform.transform().position().x;
    GameController::DoTrigger("path", true);
    Step(2.2);
    EXPECT_NEAR(platform.transform().position().x, 6.0f, 0.05f);
    EXPECT_NEAR(follower.transform().position().x, 6.0f + offset, 0.2f) << "carried to the end";
    // Changed during the ride; on release the follower must get back the scale it had before it
    // was caught, and its interpolation, which is None while riding, must return to Interpolate.
    follower.transform().SetLocalScale({0.5f, 0.5f, 1});
    MoveTo(follower, {30, 0});
    Frames(3);
    EXPECT_EQ(follower.transform().parent(), &home.transform()) << "back under its usual parent";
    EXPECT_EQ(follower.transform().localScale(), Vector3(-1.5f, 1.5f, 1)) << "at its usual scale";
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation2D::Interpolate);
}

TEST_F(PathMonsterTest, FollowerUnderAnotherMoverIsNotTakenOver) {
    auto& home = engine::GameObject::Create("monsters");
    auto& other = engine::GameObject::Create("other-mover");
    ObjectElevatorPath& platform = PathPlatform({{0, 0, 0}, {6, 0, 0}}, 2);
    engine::GameObject& follower = Monster("follower", {0, 0}, true, &home.transform());
    // These frames matter: the follower has to be caught from under "monsters" first, so that this
    // is known as its usual parent before it is handed to another mover.
    Frames(3);
    ASSERT_EQ(follower.transform().parent(), &platform.transform()) << "its usual parent is the one it had";
    follower.transform().SetParent(&other.transform(), true);
    Frames(3);
    EXPECT_EQ(follower.transform().parent(), &other.transform()) << "not under its usual parent: left alone";
    MoveTo(follower, {30, 0});
    Frames(3);
    EXPECT_EQ(follower.transform().parent(), &other.transform()) << "not the path's child: not released by it";
}

TEST_F(ElevatorTest, LiftWithoutTimeOrTravelLogsAndStaysWhereItIs) {
    struct Case {
        const char* what;
        float time, height;
    };
    // Zero and negative times give no valid duration, and a height of 1.1 leaves the floor no
    // distance to cover. Each must be caught before a tween is made.
    for (const Case c :
         {Case{"zero time", 0.0f, 4.0f}, Case{"negative time", -2.0f, 4.0f}, Case{"no travel", 4.0f, 1.1f}}) {
        SCOPED_TRACE(c.what);
        ObjectElevator& lift = Lift(false);
        // Set before the first frame, in place of the values the lift was built with.
        lift.m_time = c.time;
        lift.m_height = c.height;
        Frames(1);
        // Created after the first frame and anew for each case, so the count covers only the
        // warning caused by the trigger.
        engine::LogCapture log;
        GameController::DoTrigger("lift", true);
        Step(1.0);
        EXPECT_FLOAT_EQ(FloorY(lift), 0.5f) << "it does not move";
        EXPECT_FALSE(std::isnan(lift.m_floor->position().y));
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
        EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0) << "no tween with a division by zero in it";
        // Each case uses the key "lift" again: a lift left over would answer the next trigger too
        // and add a second warning.
        engine::Destroy(&lift.gameObject());
        Frames(1);
    }
}

}  // namespace
