/*
 * Checks which enter, stay and exit callbacks 2D physics sends when colliders touch, part, or are
 * changed or destroyed in mid-contact. Tests build boxes, attach a ContactLog to those they watch,
 * advance the simulation and compare counts read back by object name. Counts are written as enter,
 * stay, exit. A parameterised table covers the plain situations, with changes made between frames;
 * later tests let the callbacks themselves destroy or deactivate objects, where the order of
 * callbacks within a step matters.
 */
#include "PhysicsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/physics/LayerCollisionMatrix.h"

using namespace engine;
using namespace physics_test;

namespace {

// Two objects "a" and "b" touch from the first step (gravity off unless a case sets it);
// `after` runs after the given frame. Counts are of the callback kind the case names.
struct Situation {
    // Also becomes part of the gtest name, so it must be unique within the table and hold just
    // letters, digits or underscores.
    const char* name;
    bool trigger;
    // Runs after the test has zeroed gravity, so a case that needs gravity sets it here.
    std::function<void()> build;
    // May be empty, for a case that changes nothing midway. Frames count from 1, so a change at
    // frame 5 comes after five steps.
    std::function<void(int frame)> after;
    int frames;
    Counts a;
    Counts b;
};

const RigidbodyType2D DYNAMIC = RigidbodyType2D::Dynamic;
const RigidbodyType2D KINEMATIC = RigidbodyType2D::Kinematic;

GameObject& Find(const char* name) { return *GameObject::Find(name); }
Collider2D& ColliderOf(const char* name) { return *Find(name).GetComponent<Collider2D>(); }

// gtest finds this overload through the type's namespace and prints the case name in messages
// instead of the struct's raw bytes.
void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

class ContactSituations : public PhysicsTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(ContactSituations, CountEnterStayAndExit) {
    const Situation& s = GetParam();
    Physics2D::gravity = {0.0f, 0.0f};
    s.build();
    // The logs go on after the build and before the first frame, so the enter of the first step is
    // counted.
    for (const char* name : {"a", "b"}) {
        if (GameObject* go = GameObject::Find(name)) Log(*go);
    }
    for (int frame = 1; frame <= s.frames; ++frame) {
        harness.Frames(1);
        if (s.after) s.after(frame);
    }
    // Records are looked up by name, not through the object, so a case may have destroyed or
    // deactivated it by now.
    ContactRecord a = ContactLog::Of("a"), b = ContactLog::Of("b");
    EXPECT_EQ(s.trigger ? a.trigger : a.collision, s.a) << "a";
    EXPECT_EQ(s.trigger ? b.trigger : b.collision, s.b) << "b";
    // Never the other kind.
    EXPECT_EQ(s.trigger ? a.collision : a.trigger, Counts{}) << "a, other kind";
    EXPECT_EQ(s.trigger ? b.collision : b.trigger, Counts{}) << "b, other kind";
}

// Replaces the zero gravity set by the test. The ground's top is at -0.5 + 0.5 = 0 and the box
// starts with its centre 0.5 above it, so they touch from the first step.
void RestingOnGround() {
    Physics2D::gravity = {0.0f, -10.0f};
    PhysicsTest::DynamicBoxFor("a", {0.0f, 0.5f});
    PhysicsTest::StaticBoxFor("b", {0.0f, -0.5f}, {10.0f, 1.0f});
}

// Frame 1 gives the enter and each later frame in contact a stay, so ten frames give {1, 9, 0}. A
// change after frame 5 leaves 4 stays, from frames 2 to 5. Destroy takes effect at the end of
// frame 6, after one more step, hence 5 stays in that case. An object that is destroyed or
// deactivated gets no exit itself, while its partner does; when both objects stay active, both get
// one.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactSituations,
    ::testing::Values(Situation{"DynamicBodyInStaticTrigger",
                                true,
                                [] {
                                    PhysicsTest::DynamicBoxFor("a", {0, 0});
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {2, 2}, true);
                                },
                                {},
                                10,
                                {1, 9, 0},
                                {1, 9, 0}},
                      Situation{"SolidBodyRestingOnStaticGround", false, RestingOnGround, {}, 10, {1, 9, 0}, {1, 9, 0}},
                      Situation{"DynamicTriggerInStaticTrigger",
                                true,
                                [] {
                                    PhysicsTest::DynamicBoxFor("a", {0, 0}, {1, 1}, true);
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {2, 2}, true);
                                },
                                {},
                                10,
                                {1, 9, 0},
                                {1, 9, 0}},
                      Situation{"KinematicTriggerAgainstStaticWall",
                                true,
                                [] {
                                    // A kinematic trigger does report a static wall, unlike the
                                    // solid kinematic body further down, which gets nothing.
                                    PhysicsTest::KinematicBoxFor("a", {0, 0}, {1, 1}, true);
                                    PhysicsTest::StaticBoxFor("b", {0.5f, 0}, {1, 1});
                                },
                                {},
                                10,
                                {1, 9, 0},
                                {1, 9, 0}},
                      Situation{"StaticTriggerOverStaticBoxNeverTouches",
                                true,
                                [] {
                                    // Both boxes are static, so the overlap gives no callbacks
                                    // even though one is a trigger.
                                    PhysicsTest::StaticBoxFor("a", {0, 0}, {1, 1}, true);
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {1, 1});
                                },
                                {},
                                10,
                                {},
                                {}},
                      Situation{"KinematicSolidOverStaticBoxNeverTouches",
                                false,
                                [] {
                                    // Neither side is a trigger, and a solid kinematic body makes
                                    // no contact with a static one, whatever the overlap.
                                    PhysicsTest::KinematicBoxFor("a", {0, 0});
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {1, 1});
                                },
                                {},
                                10,
                                {},
                                {}},
                      Situation{"ColliderDisabledThenEnabledAgain",
                                true,
                                [] {
                                    PhysicsTest::DynamicBoxFor("a", {0, 0});
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {2, 2}, true);
                                },
                                [](int frame) {
                                    if (frame == 5) ColliderOf("b").SetEnabled(false);
                                    // Frames 1 to 5 give an enter and 4 stays, disabling gives the
                                    // exit, and frames 6 to 8 add nothing. Enabled after frame 8,
                                    // b is entered anew in frame 9 and stays in frame 10: {2, 5,
                                    // 1} in all.
                                    if (frame == 8) ColliderOf("b").SetEnabled(true);
                                },
                                10,
                                {2, 5, 1},
                                {2, 5, 1}},
                      Situation{"ObjectDeactivatedMidContact",
                                true,
                                [] {
                                    PhysicsTest::DynamicBoxFor("a", {0, 0});
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {2, 2}, true);
                                },
                                [](int frame) {
                                    // Just b gets an exit, since a is inactive by then: {1, 4, 0}
                                    // against {1, 4, 1}.
                                    if (frame == 5) Find("a").SetActive(false);
                                },
                                10,
                                {1, 4, 0},
                                {1, 4, 1}},
                      Situation{"ObjectDestroyedMidContact",
                                false,
                                RestingOnGround,
                                [](int frame) {
                                    // Destroy waits for the end of the next frame, which still has a step.
                                    if (frame == 5) Destroy(&Find("a"));
                                },
                                10,
                                {1, 5, 0},
                                {1, 5, 1}},
                      Situation{"SimulationSwitchedOffMidContact",
                                false,
                                RestingOnGround,
                                [](int frame) {
                                    if (frame == 5) PhysicsTest::Body(Find("a")).SetSimulated(false);
                                },
                                10,
                                {1, 4, 1},
                                {1, 4, 1}},
                      Situation{"PairIgnoredThenAllowedAgain",
                                true,
                                [] {
                                    PhysicsTest::DynamicBoxFor("a", {0, 0});
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {2, 2}, true);
                                },
                                [](int frame) {
                                    if (frame == 5) Physics2D::IgnoreCollision(ColliderOf("a"), ColliderOf("b"));
                                    if (frame == 8) Physics2D::IgnoreCollision(ColliderOf("a"), ColliderOf("b"), false);
                                },
                                10,
                                {2, 5, 1},
                                {2, 5, 1}},
                      Situation{"LayerCollisionSwitchedOffMidContact",
                                true,
                                [] {
                                    PhysicsTest::DynamicBoxFor("a", {0, 0}).layer = 8;
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {2, 2}, true).layer = 9;
                                },
                                [](int frame) {
                                    // Applies to a contact that already exists, not just to new
                                    // ones; nothing allows the layers again, so there is no second
                                    // enter.
                                    if (frame == 5) Physics2D::IgnoreLayerCollision(8, 9);
                                },
                                10,
                                {1, 4, 1},
                                {1, 4, 1}},
                      Situation{"ObjectMovedToIgnoredLayerMidContact",
                                true,
                                [] {
                                    Physics2D::IgnoreLayerCollision(10, 9);
                                    PhysicsTest::DynamicBoxFor("a", {0, 0}).layer = 8;
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {2, 2}, true).layer = 9;
                                },
                                [](int frame) {
                                    // Changing the layer in mid-contact is enough to end it: 10
                                    // against 9 is ignored, so both sides get an exit.
                                    if (frame == 5) Find("a").layer = 10;
                                },
                                10,
                                {1, 4, 1},
                                {1, 4, 1}},
                      Situation{"IgnoredLayersNeverTouch",
                                true,
                                [] {
                                    Physics2D::IgnoreLayerCollision(8, 9);
                                    PhysicsTest::DynamicBoxFor("a", {0, 0}).layer = 8;
                                    PhysicsTest::StaticBoxFor("b", {0.3f, 0}, {2, 2}, true).layer = 9;
                                },
                                {},
                                10,
                                {},
                                {}},
                      Situation{"SupportSwitchedKinematicToStaticKeepsTheContact",
                                false,
                                [] {
                                    Physics2D::gravity = {0.0f, -10.0f};
                                    PhysicsTest::DynamicBoxFor("a", {0.0f, 0.5f});
                                    PhysicsTest::KinematicBoxFor("b", {0.0f, -0.5f}, {10.0f, 1.0f});
                                },
                                [](int frame) {
                                    // The change of type must not end and restart the contact;
                                    // that would show as a second enter and an exit.
                                    if (frame == 5) PhysicsTest::Body(Find("b")).SetBodyType(RigidbodyType2D::Static);
                                },
                                10,
                                {1, 9, 0},
                                {1, 9, 0}},
                      Situation{"BodySwitchedToKinematicLeavesStaticGround",
                                false,
                                RestingOnGround,
                                [](int frame) {
                                    // Kinematic bodies do not touch static ones; back to dynamic, it touches again.
                                    if (frame == 5)
                                        PhysicsTest::Body(Find("a")).SetBodyType(RigidbodyType2D::Kinematic);
                                    // Frames 1 to 5 give an enter and 4 stays, the switch to
                                    // kinematic the exit. Dynamic again after frame 7, a enters in
                                    // frame 8 and stays in 9 and 10: 4 + 2 = 6 stays.
                                    if (frame == 7) PhysicsTest::Body(Find("a")).SetBodyType(RigidbodyType2D::Dynamic);
                                },
                                10,
                                {2, 6, 1},
                                {2, 6, 1}}),
    [](const ::testing::TestParamInfo<Situation>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TriggerOnTheWayDownGivesOneEnterAndOneExit) {
    Physics2D::gravity = {0.0f, -10.0f};
    GameObject& a = DynamicBoxFor("a", {0.0f, 3.0f});
    GameObject& zone = StaticBoxFor("zone", {0.0f, 0.0f}, {4.0f, 1.0f}, true);
    Log(a);
    Log(zone);
    // Long enough to pass right through: 2 s at gravity 10 is a fall of about 20 units from y = 3,
    // and the zone spans y from -0.5 to 0.5.
    harness.Step(2.0);
    ContactRecord r = ContactLog::Of("a");
    EXPECT_EQ(r.trigger.enter, 1);
    EXPECT_EQ(r.trigger.exit, 1);
    // Stay on every step strictly between the enter and the exit.
    EXPECT_EQ(static_cast<uint64_t>(r.trigger.stay), r.trigger.exitStep - r.trigger.enterStep - 1);
    // An enter at step 40 and an exit at step 50, say, give 50 - 40 - 1 = 9 stays. An exit in the
    // step right after the enter would satisfy the equation with 0, so this rules that out.
    EXPECT_GT(r.trigger.stay, 0);
    EXPECT_EQ(ContactLog::Of("zone").trigger, r.trigger);
    EXPECT_EQ(r.lastOther, "zone");
}

TEST_F(PhysicsTest, ChildColliderReportsOnItsOwnObject) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<Rigidbody2D>();
    // The collider sits on the child while the body sits on the parent, so the collider attaches
    // to the parent's body.
    GameObject& child = Box("child", {0.0f, 0.0f}, {1.0f, 1.0f}, nullptr, true, &parent.transform());
    GameObject& wall = StaticBoxFor("wall", {0.5f, 0.0f}, {1.0f, 1.0f});
    Log(parent);
    Log(child);
    Log(wall);
    ASSERT_EQ(child.GetComponent<Collider2D>()->attachedRigidbody(), parent.GetComponent<Rigidbody2D>());

    harness.Frames(3);
    EXPECT_EQ(ContactLog::Of("child").trigger, (Counts{1, 2, 0}));
    EXPECT_EQ(ContactLog::Of("wall").trigger, (Counts{1, 2, 0}));
    EXPECT_EQ(ContactLog::Of("wall").lastOther, "child");
    // The body's own object has no collider and gets nothing: callbacks go to the object that
    // holds the collider.
    EXPECT_EQ(ContactLog::Of("parent").trigger, Counts{});
}

TEST_F(PhysicsTest, CollisionCarriesPointsAndNormalsSeenFromEachSide) {
    Physics2D::gravity = {0.0f, -10.0f};
    GameObject& box = DynamicBoxFor("box", {0.0f, 0.5f});
    GameObject& ground = StaticBoxFor("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    ContactLog& boxLog = Log(box);
    ContactLog& groundLog = Log(ground);
    harness.Frames(5);
    // A box face resting flat on the ground touches at two points, the ends of the shared edge.
    ASSERT_EQ(boxLog.lastContacts.size(), 2u);
    for (const ContactPoint2D& p : boxLog.lastContacts) {
        EXPECT_NEAR(p.normal.x, 0.0f, 1e-4f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f);  // from the ground towards the box
        EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
        // Seen from the receiver, collider is the other party and otherCollider its own.
        EXPECT_EQ(p.collider.Get(), ground.GetComponent<Collider2D>());
        EXPECT_EQ(p.otherCollider.Get(), box.GetComponent<Collider2D>());
        EXPECT_EQ(p.otherRigidbody.Get(), box.GetComponent<Rigidbody2D>());
        EXPECT_GT(p.normalImpulse, 0.0f);
    }
    ASSERT_EQ(groundLog.lastContacts.size(), 2u);
    // The ground gets the same contact from its side: the normal is flipped to point down, and
    // rigidbody is now the box's.
    EXPECT_NEAR(groundLog.lastContacts[0].normal.y, -1.0f, 1e-4f);
    EXPECT_EQ(groundLog.lastContacts[0].rigidbody.Get(), box.GetComponent<Rigidbody2D>());
}

// ---- callbacks that change the world ---------------------------------------------------------

TEST_F(PhysicsTest, EnterCallbackMayDestroyTheOtherObjectAtOnce) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& bullet = DynamicBoxFor("bullet", {0.0f, 0.0f}, {0.2f, 0.2f}, true);
    // Both targets lie on the same spot as the bullet, so one step starts two contacts, and the
    // first callback destroys an object the second pair still refers to.
    GameObject& first = StaticBoxFor("first", {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject& second = StaticBoxFor("second", {0.0f, 0.0f}, {1.0f, 1.0f});
    Log(bullet);
    for (GameObject* target : {&first, &second}) {
        Log(*target).onEnter = [](ContactLog&, Collider2D& other) { DestroyImmediate(&other.gameObject()); };
    }
    harness.Frames(3);
    EXPECT_EQ(GameObject::Find("bullet"), nullptr);
    // Whichever target came first destroyed the bullet; the other never saw it.
    EXPECT_EQ(ContactLog::Of("first").trigger.enter + ContactLog::Of("second").trigger.enter, 1);
    // The bullet gets one enter before it goes and, being destroyed, no exit.
    EXPECT_EQ(ContactLog::Of("bullet").trigger.enter, 1);
    EXPECT_EQ(ContactLog::Of("bullet").trigger.exit, 0);
}

TEST_F(PhysicsTest, EnterCallbackMayDeactivateItsOwnObject) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& coin = StaticBoxFor("coin", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    GameObject& player = DynamicBoxFor("player", {0.2f, 0.0f});
    Log(coin).onEnter = [](ContactLog& self, Collider2D&) { self.gameObject().SetActive(false); };
    Log(player);
    harness.Frames(4);
    EXPECT_FALSE(coin.activeSelf());
    // The coin switches off inside its own enter, so it gets neither a stay nor an exit.
    EXPECT_EQ(ContactLog::Of("coin").trigger, (Counts{1, 0, 0}));
    // The player gets an exit exactly when it got the enter before the coin switched off.
    Counts seen = ContactLog::Of("player").trigger;
    EXPECT_EQ(seen.exit, seen.enter);
    EXPECT_EQ(seen.stay, 0);
}

TEST_F(PhysicsTest, ExitCallbackMayDestroyTheLeavingObject) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& plate = StaticBoxFor("plate", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
    GameObject& box = DynamicBoxFor("box", {0.0f, 0.0f});
    Log(plate).onExit = [](ContactLog&, Collider2D& other) { DestroyImmediate(&other.gameObject()); };
    Log(box);
    harness.Frames(2);
    box.GetComponent<Collider2D>()->SetEnabled(false);  // the box is gone when this returns
    EXPECT_EQ(GameObject::Find("box"), nullptr);
    // Two frames gave the enter and one stay; the exit came from the call above, before any
    // further step. The frames below must not repeat it.
    EXPECT_EQ(ContactLog::Of("plate").trigger, (Counts{1, 1, 1}));
    harness.Frames(2);
    EXPECT_EQ(ContactLog::Of("plate").trigger, (Counts{1, 1, 1}));
}

// One step takes the body out of the first zone and into the second; the first zone's exit runs
// before the second's enter, and what it does to the second zone (a car switching its parts when
// its rider moves on) must not leave that enter pointing at a pair that is gone.
TEST_F(PhysicsTest, ExitCallbackMaySwitchOffAZoneTheBodyEntersInTheSameStep) {
    Physics2D::gravity = {0.0f, 0.0f};
    struct Case {
        const char* what;
        std::function<void(GameObject&)> change;
    };
    const std::vector<Case> cases = {
        {"collider off", [](GameObject& zone) { zone.GetComponent<Collider2D>()->SetEnabled(false); }},
        {"object off", [](GameObject& zone) { zone.SetActive(false); }},
        {"object destroyed", [](GameObject& zone) { DestroyImmediate(&zone); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContactLog::Records().clear();
        const std::string firstName = std::string("first-") + c.what, secondName = std::string("second-") + c.what;
        GameObject& first = StaticBox(firstName, {0.0f, 0.0f}, {1.0f, 1.0f}, true);
        GameObject& second = StaticBox(secondName, {1.0f, 0.0f}, {1.0f, 1.0f}, true);
        // The mover spans x from 0.25 to 0.45, inside the first zone (-0.5 to 0.5) and clear of
        // the second, which starts at 0.5. One step of 0.3 takes it to 0.55 to 0.75, wholly out of
        // the first and into the second.
        GameObject& mover = DynamicBox(std::string("mover-") + c.what, {0.35f, 0.0f}, {0.2f, 0.2f});
        Log(first).onExit = [&second, &c](ContactLog&, Collider2D&) { c.change(second); };
        Log(second);
        harness.Frames(2);
        ASSERT_EQ(ContactLog::Of(firstName).trigger.enter, 1);
        Body(mover).SetVelocity({15.0f, 0.0f});  // 0.3 units a step: out of the first, into the second
        harness.Frames(3);
        EXPECT_EQ(ContactLog::Of(firstName).trigger.exit, 1);
        EXPECT_EQ(ContactLog::Of(secondName).trigger.enter, 0);
        // The callback refers to second, which the last case has already destroyed, so it is
        // dropped before the clean-up.
        Log(first).onExit = nullptr;
        Destroy(&mover);
        Destroy(&first);
        if (GameObject* left = GameObject::Find(secondName)) Destroy(left);
        // Destroy takes effect at the end of a frame; running one clears the scene for the next
        // case.
        harness.Frames(1);
    }
}

TEST_F(PhysicsTest, PlateSeesEveryBodyLeaveEvenWhenOneIsDestroyed) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& plate = StaticBoxFor("plate", {0.0f, 0.0f}, {4.0f, 1.0f}, true);
    int onPlate = 0;
    auto& log = Log(plate);
    log.onEnter = [&](ContactLog&, Collider2D&) { ++onPlate; };
    // The count returns to 0 only if each enter is matched by an exit, so a body that vanished
    // without one would leave it too high.
    log.onExit = [&](ContactLog&, Collider2D&) { --onPlate; };
    GameObject& left = DynamicBoxFor("left", {-1.0f, 0.0f});
    GameObject& right = DynamicBoxFor("right", {1.0f, 0.0f});
    harness.Frames(2);
    EXPECT_EQ(onPlate, 2);
    Destroy(&left);
    right.SetActive(false);
    harness.Frames(2);
    EXPECT_EQ(onPlate, 0);
}

TEST_F(PhysicsTest, UnloadingASceneEndsContactsWithPersistentObjects) {
    Physics2D::gravity = {0.0f, 0.0f};
    GameObject& player = DynamicBoxFor("player", {0.0f, 0.0f});
    Engine::DontDestroyOnLoad(player);
    Log(player);
    StaticBoxFor("zone", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
    harness.Frames(2);
    EXPECT_EQ(ContactLog::Of("player").trigger.enter, 1);
    // The zone goes with the old scene and the player stays. The exit is sent during the load
    // itself, as the count is checked before another frame runs.
    Engine::LoadSceneNow("next");
    EXPECT_EQ(ContactLog::Of("player").trigger.exit, 1);
    harness.Frames(2);
    EXPECT_EQ(ContactLog::Of("player").trigger, (Counts{1, 1, 1}));
}

}  // namespace
