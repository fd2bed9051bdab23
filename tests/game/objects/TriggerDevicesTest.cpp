/*
 * Checks the devices that raise keyed on/off triggers, which hub records in order: a one-shot
 * zone, a pressure plate and levers that work in groups. Bodies are moved into or out of a zone
 * and a few frames are run before the raised list is compared, so both missing and extra triggers
 * show. Levers are driven by setting the arm's angle, and touching one makes it the master that
 * may raise keys. The last test covers an arm that carries the player by becoming his parent.
 */
#include "ObjectTestSupport.h"
#include "engine/core/Engine.h"
#include "game/core/CharacterController2D.h"
#include "game/core/PlayerChild.h"
#include "game/objects/ObjectSwitch.h"
#include "game/objects/ObjectSwitchChild.h"
#include "game/objects/ObjectSwitchPress.h"
#include "game/objects/ObjectTrigger.h"

using namespace game;
using namespace objects_test;

namespace {

using Raised = std::vector<std::pair<std::string, bool>>;

class TriggerDevicesTest : public ObjectTest {
public:
    /// A lever at x with its arm as a child (angles are set by the test, as the hinge would).
    ObjectSwitch& Lever(const std::string& name, float x, std::vector<std::string> keys,
                        const std::string& sync = "SYNC-KEY-1") {
        auto& lever = Zone(name, {x, 0});
        auto& arm = engine::GameObject::Create(name + "-arm", &lever.transform());
        // The arm starts in the off end zone. The tests use 10 to 30 degrees as on and 320 to 330
        // as off; 200 lies between and changes nothing.
        arm.transform().SetLocalRotationZ(320.0f);
        auto* device = lever.AddComponent<ObjectSwitch>();
        device->m_keys = std::move(keys);
        device->m_syncKey = sync;
        device->m_switchJoin = arm;
        return *device;
    }
    // Only turns the arm; the lever picks up the new angle in the frames run afterwards.
    static void Swing(ObjectSwitch& lever, float angle) { lever.m_switchJoin->transform().SetLocalRotationZ(angle); }
};

TEST_F(TriggerDevicesTest, OneShotZoneFiresOnceForThePlayerOnly) {
    auto& zone = Zone("zone", {0, 0});
    auto* trigger = zone.AddComponent<ObjectTrigger>();
    trigger->m_key = "gate";
    trigger->m_value = false;
    // Tells whether the zone still exists after it has removed itself, when the plain reference is
    // no longer valid.
    engine::Ref<engine::GameObject> alive(zone);

    auto& box = PlaceBody("box", "object-box", {0, 0});
    Frames(2);
    EXPECT_TRUE(hub.triggers.empty());
    EXPECT_TRUE(alive) << "a box leaves the zone armed";

    engine::Destroy(&box);
    auto& player = PlacePlayer({5, 0});
    Frames(1);
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    EXPECT_EQ(hub.triggers, (Raised{{"gate", false}}));
    EXPECT_FALSE(alive) << "the zone removes itself";
}

TEST_F(TriggerDevicesTest, PlateStaysDownUntilEveryQualifyingColliderHasLeft) {
    auto& plate = Zone("plate", {0, 0}, {3, 1});
    plate.AddComponent<ObjectSwitchPress>()->m_key = "lift";
    auto& player = PlacePlayer({0, 0});
    // A box with two colliders counts twice and must leave twice.
    auto& box = PlaceBody("box", "object-box", {0.5f, 0});
    box.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto& bullet = PlaceBody("bullet", "player-bullet", {-0.5f, 0}, {0.2f, 0.2f});
    Frames(2);
    EXPECT_EQ(hub.triggers, (Raised{{"lift", true}}));
    // One for the player and two for the box, whose second collider was added above.
    EXPECT_EQ(plate.GetComponent<ObjectSwitchPress>()->m_colliders.size(), 3u) << "a bullet does not press";

    // Player and bullet leave, which takes the set from 3 to 2; only an empty set releases the
    // plate.
    MoveTo(player.gameObject(), {10, 0});
    MoveTo(bullet, {-10, 0});
    Frames(2);
    EXPECT_EQ(hub.triggers.size(), 1u) << "the box still holds the plate";

    MoveTo(box, {20, 0});
    Frames(2);
    EXPECT_EQ(hub.triggers, (Raised{{"lift", true}, {"lift", false}}));

    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    EXPECT_EQ(hub.triggers.back(), (std::pair<std::string, bool>{"lift", true})) << "it can go down again";
}

TEST_F(TriggerDevicesTest, PlateReleasesWhenABodyOnItIsDestroyedOrSwitchedOff) {
    auto& plate = Zone("plate", {0, 0}, {3, 1});
    plate.AddComponent<ObjectSwitchPress>()->m_key = "lift";
    auto& monster = PlaceBody("monster", "monster-move-ground", {0, 0});
    Frames(2);
    ASSERT_EQ(hub.triggers, (Raised{{"lift", true}}));
    // A destroyed or deactivated body must leave the set as well, or its colliders would hold the
    // plate down for good.
    engine::Destroy(&monster);
    Frames(2);
    EXPECT_EQ(hub.triggers, (Raised{{"lift", true}, {"lift", false}})) << "a killed monster lets the plate up";

    auto& box = PlaceBody("box", "object-box", {0, 0});
    Frames(2);
    box.SetActive(false);
    Frames(2);
    EXPECT_EQ(hub.triggers, (Raised{{"lift", true}, {"lift", false}, {"lift", true}, {"lift", false}}));
    EXPECT_TRUE(plate.GetComponent<ObjectSwitchPress>()->m_colliders.empty());
}

TEST_F(TriggerDevicesTest, OnlyTheMasterLeverRaisesItsKeysInOrder) {
    ObjectSwitch& lever = Lever("lever", 0, {"a", "b", "c"});
    Frames(1);
    Swing(lever, 30);
    Frames(1);
    EXPECT_TRUE(lever.m_on) << "the state follows the arm before any touch";
    EXPECT_TRUE(hub.triggers.empty()) << "but nothing is raised";

    // Touching the lever makes it the master yet raises nothing by itself: keys go out only when
    // the state changes afterwards.
    auto& player = PlacePlayer({0, 0});
    Frames(2);
    EXPECT_TRUE(lever.m_master);
    Swing(lever, 200);
    Frames(1);
    EXPECT_TRUE(hub.triggers.empty()) << "between the end zones the state is kept";
    // The state was still on from the swing to 30, so reaching 320 is one change and sends false
    // for each key in list order.
    Swing(lever, 320);
    Frames(1);
    EXPECT_EQ(hub.triggers, (Raised{{"a", false}, {"b", false}, {"c", false}}));
    Swing(lever, 10);
    Frames(1);
    EXPECT_EQ(hub.triggers.size(), 6u);
    EXPECT_EQ(hub.triggers.back(), (std::pair<std::string, bool>{"c", true}));
    (void)player;
}

TEST_F(TriggerDevicesTest, FollowersOfTheSyncGroupCopyTheMasterAndTouchingHandsItOver) {
    ObjectSwitch& first = Lever("first", 0, {"a"});
    ObjectSwitch& second = Lever("second", 10, {"b"});
    // The different sync key puts this lever in a group of its own, so it serves as the control.
    ObjectSwitch& other = Lever("other", 20, {"c"}, "SYNC-KEY-2");
    auto& player = PlacePlayer({0, 0});
    Frames(2);
    ASSERT_TRUE(first.m_master);
    EXPECT_FALSE(second.m_master);
    Swing(first, 20);
    Frames(2);
    EXPECT_FLOAT_EQ(second.m_switchJoin->transform().localRotationZ(), 20.0f);
    EXPECT_TRUE(second.m_on);
    EXPECT_FLOAT_EQ(other.m_switchJoin->transform().localRotationZ(), 320.0f) << "another group is left alone";
    EXPECT_EQ(hub.triggers, (Raised{{"a", true}})) << "the follower raises nothing";

    MoveTo(player.gameObject(), {10, 0});
    Frames(2);
    EXPECT_FALSE(first.m_master);
    EXPECT_TRUE(second.m_master);
    // The old master follows to 330 and turns off too, but as a follower it no longer raises its
    // key a.
    Swing(second, 330);
    Frames(2);
    EXPECT_EQ(hub.triggers, (Raised{{"a", true}, {"b", false}}));
    EXPECT_FALSE(first.m_on);
}

TEST_F(TriggerDevicesTest, ArmCarriesThePlayerWhileHeStandsOnIt) {
    auto& root = engine::GameObject::Create("level");
    Player& player = PlacePlayer({0, 0.35f});
    player.GetComponent<engine::Rigidbody2D>()->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    player.transform().SetParent(&root.transform(), true);
    // The parent he goes back to when a carrier lets him go.
    player.parent = root.transform();
    auto& arm = engine::GameObject::Create("arm");
    arm.transform().SetPosition({0, -0.5f});
    arm.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    arm.AddComponent<engine::BoxCollider2D>()->SetSize({4, 0.5f});
    arm.AddComponent<ObjectSwitchChild>();
    Frames(3);
    EXPECT_EQ(player.transform().parent(), &root.transform()) << "a body not marked as the player's rides nothing";

    // Marked as the player's body collider, as the shipped player is.
    player.m_controller = player.gameObject().AddComponent<CharacterController2D>();
    player.gameObject().AddComponent<PlayerChild>()->player = player;
    Frames(3);
    EXPECT_EQ(player.transform().parent(), &arm.transform());
    // Interpolation writes the transform between physics steps, which would work against the
    // movement inherited from the arm, so it is off while he rides.
    EXPECT_EQ(player.GetComponent<engine::Rigidbody2D>()->interpolation(), engine::RigidbodyInterpolation2D::None);

    MoveTo(player.gameObject(), {0, 5});
    Frames(3);
    EXPECT_EQ(player.transform().parent(), &root.transform());
    EXPECT_FLOAT_EQ(player.transform().localRotationZ(), 0.0f);

    MoveTo(player.gameObject(), {0, 0.35f});
    Frames(3);
    ASSERT_EQ(player.transform().parent(), &arm.transform());
    // Disabling the collider ends the contact without either body being moved; the rider must
    // still go back to the root, or he would stay tied to an arm that no longer carries him.
    arm.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);  // the carrier switched off
    Frames(2);
    EXPECT_EQ(player.transform().parent(), &root.transform()) << "the rider is let go";
    EXPECT_TRUE(player.gameObject().activeInHierarchy());
}

}  // namespace
