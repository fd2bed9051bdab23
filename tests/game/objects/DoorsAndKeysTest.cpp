/*
 * Checks doors and keys built from bare objects: plate doors, toggling lasers, key doors, treasure
 * keys and breakable doors. Doors and switches are joined only by a key string that travels
 * through GameController, so Door() and Key() take that string and the tests raise it directly or
 * through a zone. A collected key passes through several stages: the touch hides it, its effect
 * finishes, MainModel holds it, a door claims it, it flies from the HUD anchor and finally raises
 * the door's trigger. The steps are chosen to land just before and just after these changes.
 */
#include "ObjectTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/ObjectDoor.h"
#include "game/objects/ObjectDoorHealth.h"
#include "game/objects/ObjectDoorKey.h"
#include "game/objects/ObjectDoorLaser.h"
#include "game/objects/ObjectKey.h"
#include "game/objects/ObjectKeySpecial.h"
#include "game/objects/ObjectSwitchPress.h"

using namespace game;
using namespace objects_test;

namespace {

class DoorsAndKeysTest : public ObjectTest {
public:
    ObjectDoor& Door(const std::string& key) {
        auto& door = engine::GameObject::Create("door");
        door.transform().SetPosition({5, 0});
        // The panel is a child that slides in local space, while the blocking collider sits on the
        // door itself. Movement and blocking can therefore change at different times.
        auto& panel = engine::GameObject::Create("panel", &door.transform());
        auto* block = door.AddComponent<engine::BoxCollider2D>();
        block->SetSize({1, 4});
        auto* component = door.AddComponent<ObjectDoor>();
        component->m_key = key;
        component->m_door = panel;
        component->m_collider = block;
        return *component;
    }
    ObjectKey& Key(const std::string& key, Vector2 at, const std::string& name = "key") {
        auto& zone = Zone(name, at, {1, 1});
        auto& effect = engine::GameObject::Create(name + "-effect", &zone.transform());
        effect.AddComponent<engine::SkeletonAnimation>()->m_skeletonDataName = "effect-collect";
        effect.GetComponent<engine::SkeletonAnimation>()->m_animationName = "collect";
        // The effect must not loop: the key counts as held once this animation finishes.
        effect.GetComponent<engine::SkeletonAnimation>()->m_loop = false;
        effect.SetActive(false);
        auto* component = zone.AddComponent<ObjectKey>();
        component->m_key = key;
        component->m_effect = effect;
        return *component;
    }
    // Local height, so 0 means closed and 4 fully open wherever the door stands.
    static float PanelY(ObjectDoor& door) { return door.m_door->transform().localPosition().y; }
};

TEST_F(DoorsAndKeysTest, PlateOpensTheDoorWhichBlocksUntilFullyOpenAndClosesOnRelease) {
    ObjectDoor& door = Door("gate");
    auto& plate = Zone("plate", {0, 0}, {2, 1});
    plate.AddComponent<ObjectSwitchPress>()->m_key = "gate";
    Frames(1);
    auto& player = PlacePlayer({0, 0});
    Frames(2);
    EXPECT_TRUE(door.m_state);
    // Opening takes about a second. Halfway through, the panel has risen visibly but the collider
    // must still block.
    Step(0.5);
    EXPECT_TRUE(door.m_collider->enabled()) << "it blocks while it opens";
    EXPECT_GT(PanelY(door), 1.0f);
    Step(0.6);
    EXPECT_NEAR(PanelY(door), 4.0f, 1e-3f);
    EXPECT_FALSE(door.m_collider->enabled());

    MoveTo(player.gameObject(), {-10, 0});
    Frames(2);
    EXPECT_FALSE(door.m_state);
    EXPECT_TRUE(door.m_collider->enabled()) << "closing blocks at once";
    // Closing is interrupted halfway, so the next trigger has to turn the panel round from where
    // it is and not from either end.
    Step(0.5);
    const float halfway = PanelY(door);
    GameController::DoTrigger("gate", false);  // any state flips the goal: open again from here
    Frames(1);
    EXPECT_TRUE(door.m_state);
    Step(1.1);
    EXPECT_NEAR(PanelY(door), 4.0f, 1e-3f);
    // These bounds prove that the panel really was between its ends when the goal was flipped;
    // otherwise the reversal would not have been tested.
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 3.5f);
}

TEST_F(DoorsAndKeysTest, LaserBeamFollowsItsStartValueAndTogglesOnEveryRaise) {
    auto& emitter = engine::GameObject::Create("laser");
    // The laser is assembled while inactive, so its start value, body and spine are in place when
    // it comes on.
    emitter.SetActive(false);
    auto& beam = engine::GameObject::Create("beam", &emitter.transform());
    auto* laser = emitter.AddComponent<ObjectDoorLaser>();
    laser->m_key = "beam";
    laser->m_isOn = true;
    laser->m_body = beam;
    laser->m_spine = Spine(emitter, "object-door-laser");
    beam.SetActive(false);
    emitter.SetActive(true);
    Frames(2);
    EXPECT_FALSE(beam.activeSelf()) << "the body waits for \"on\" to finish";
    Step(0.35);
    EXPECT_TRUE(beam.activeSelf());
    EXPECT_EQ(laser->m_spine->animationName(), "on_idle");
    // The value passed is true, yet the laser goes off: it toggles on the raise and does not read
    // the value as its new state.
    GameController::DoTrigger("beam", true);
    Step(0.35);
    EXPECT_FALSE(beam.activeSelf());
    EXPECT_EQ(laser->m_spine->animationName(), "idle");
}

TEST_F(DoorsAndKeysTest, KeyIsHeldOnlyOnceItsEffectFinishesAndOpensItsDoorThroughTheHud) {
    // The anchor stands in for the key's place on the HUD. It lies at x -3, left of both the key
    // at 0 and the door at 6, so the start of the flight can be told from its x alone.
    auto& anchor = engine::GameObject::Create("key-target");
    anchor.transform().SetPosition({-3, 4});
    GamePlayScene::keyTarget = anchor.transform();
    ObjectKey& key = Key("red", {0, 0});
    auto& door = Zone("key-door", {6, 0}, {2, 2});
    auto& top = engine::GameObject::Create("top", &door.transform());
    auto& bot = engine::GameObject::Create("bot", &door.transform());
    auto* doorKey = door.AddComponent<ObjectDoorKey>();
    doorKey->m_key = "red";
    doorKey->m_top = top;
    doorKey->m_bot = bot;
    doorKey->m_topCollider = top.AddComponent<engine::BoxCollider2D>();
    doorKey->m_botCollider = bot.AddComponent<engine::BoxCollider2D>();
    Frames(1);

    auto& player = PlacePlayer({6, 0});
    // Two seconds is longer than the whole door-opening pose, so a door that had merely reacted
    // late would be caught too.
    Step(2.0);
    EXPECT_FALSE(doorKey->m_trigger) << "without the key the door does nothing";
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    EXPECT_FALSE(key.gameObject().activeSelf()) << "the key vanishes at the touch";
    EXPECT_FALSE(MainModel::HasKey("red")) << "but is held only when its effect is done";
    // The touch only starts the effect; after these 0.45 s it is over and the key enters the
    // model, which also tells the HUD the new count of 1.
    Step(0.45);
    EXPECT_TRUE(MainModel::HasKey("red"));
    EXPECT_EQ(hub.keyCounts, std::vector<int>{1});

    MoveTo(player.gameObject(), {6, 0});
    Frames(2);
    EXPECT_TRUE(doorKey->m_trigger);
    EXPECT_TRUE(player.locked()) << "the player takes the door-opening pose";
    // The pose lasts a little over 1.25 s. The key is still idle at this point, and 0.1 s later it
    // is flying and the player is unlocked.
    Step(1.25);
    EXPECT_FALSE(key.m_active) << "the player's pose comes first";
    Step(0.1);
    ASSERT_TRUE(key.m_active);
    EXPECT_FALSE(player.locked()) << "and is free again after it";
    // The key leaves the model when its flight starts, not when it lands, so it cannot pay for a
    // second door in the meantime.
    EXPECT_FALSE(MainModel::HasKey("red"));
    EXPECT_LT(key.transform().position().x, -0.5f) << "it starts at the HUD's key anchor, left of where it lay";
    // The trigger is raised only when the key arrives, about half a second into the flight; the
    // door's halves then take about as long to part.
    Step(0.55);
    EXPECT_EQ(hub.triggers, (std::vector<std::pair<std::string, bool>>{{"red", true}}));
    Step(0.55);
    EXPECT_FLOAT_EQ(top.transform().localPosition().y, 2.5f);
    EXPECT_FLOAT_EQ(bot.transform().localPosition().y, -2.5f);
    EXPECT_FALSE(doorKey->m_topCollider->enabled());
    EXPECT_FALSE(doorKey->m_botCollider->enabled());
    // The zone's own collider goes off as well as those of the two halves.
    EXPECT_FALSE(door.GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(DoorsAndKeysTest, OneActivationUsesOneHeldKeyAndNeverALyingOne) {
    // Three keys share one string, so the string alone cannot decide which one flies. The first
    // two are collected in order and the third stays far out of reach at x 30.
    ObjectKey& first = Key("blue", {0, 0}, "first");
    ObjectKey& second = Key("blue", {3, 0}, "second");
    ObjectKey& lying = Key("blue", {30, 0}, "lying");
    Frames(1);
    auto& player = PlacePlayer({0, 0});
    Frames(2);
    MoveTo(player.gameObject(), {3, 0});
    Frames(2);
    Step(0.5);
    ASSERT_EQ(MainModel::keys.size(), 2u);

    // Of the two held keys the one collected first is used, and the model shrinks from two entries
    // to one.
    GameController::ActiveKey("blue", {10, 0});
    Frames(1);
    EXPECT_EQ(MainModel::keys.size(), 1u) << "one door uses one key";
    EXPECT_TRUE(first.m_active);
    EXPECT_FALSE(second.m_active);
    EXPECT_FALSE(lying.m_active) << "a key still lying in the level does not fly";
    EXPECT_TRUE(lying.gameObject().activeSelf());

    GameController::ActiveKey("blue", {10, 0});
    Frames(1);
    EXPECT_TRUE(second.m_active);
    EXPECT_TRUE(MainModel::keys.empty());
    // With nothing held the call has no effect, even though a matching key still lies in the
    // level.
    GameController::ActiveKey("blue", {10, 0});
    Frames(1);
    EXPECT_FALSE(lying.m_active);
}

TEST_F(DoorsAndKeysTest, TreasureKeyCountsOnceForThePlayer) {
    auto& zone = Zone("treasure", {0, 0}, {1, 1});
    zone.AddComponent<ObjectKeySpecial>();
    engine::Ref<engine::GameObject> alive(zone);
    // The box arrives first and must not count, nor use up the key before the player comes.
    PlaceBody("box", "object-box", {0, 0});
    Frames(2);
    EXPECT_TRUE(hub.treasureKeys.empty());
    PlacePlayer({0, 0});
    Frames(2);
    EXPECT_EQ(hub.treasureKeys, std::vector<int>{1});
    EXPECT_FALSE(alive);
}

TEST_F(DoorsAndKeysTest, BreakableDoorTakesHitsThenBreaksAndIgnoresMore) {
    auto& door = engine::GameObject::Create("door-health");
    door.tag = "door-health";
    auto* body = door.AddComponent<engine::BoxCollider2D>();
    auto& bar = engine::GameObject::Create("bar", &door.transform());
    auto& front = engine::GameObject::Create("front", &bar.transform());
    auto& back = engine::GameObject::Create("back", &bar.transform());
    auto* component = door.AddComponent<ObjectDoorHealth>();
    component->_healthProgress = front.AddComponent<engine::SpriteRenderer>();
    component->_healthBlack = back.AddComponent<engine::SpriteRenderer>();
    // 0.78125 is the bar's width at full health. After a hit of 60 the width is 40 * 0.78125 / 100
    // = 0.3125.
    component->_healthProgress->SetSize({0.78125f, 0.1f});
    component->_healthBlack->SetSize({0.78125f, 0.1f});
    component->_collider = body;
    component->_spine = Spine(door, "object-door-health");
    bar.SetActive(false);
    Frames(1);

    component->Broken(60);
    EXPECT_EQ(component->_curHealth, 40);
    EXPECT_FLOAT_EQ(component->_healthProgress->size().x, 40 * 0.78125f / 100);
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_EQ(component->_spine->animationName(), "hit");
    // The front bar shrinks at once, while the black one behind it needs time to reach the same
    // width. The hit animation has also given way to the idle one by then.
    Step(0.6);
    EXPECT_NEAR(component->_healthBlack->size().x, 40 * 0.78125f / 100, 1e-4f) << "the trailing bar follows";
    EXPECT_EQ(component->_spine->animationName(), "dong_idle");

    // 60 is more than the 40 left, so health must stop at 0 and not become -20. The collider goes
    // off at once, while the bar and the door linger.
    component->Broken(60);
    EXPECT_TRUE(component->_isBroken);
    EXPECT_EQ(component->_curHealth, 0);
    EXPECT_FALSE(body->enabled());
    Step(0.4);
    EXPECT_TRUE(bar.activeSelf());
    Step(0.15);
    EXPECT_FALSE(bar.activeSelf()) << "the bar hides 0.5 s after the break";
    // This hit lands after the break but before the door is switched off, when the component could
    // still react to it.
    component->Broken(60);
    EXPECT_EQ(component->_curHealth, 0);
    Step(0.2);
    EXPECT_FALSE(door.activeSelf()) << "\"pha\" ends by switching the door off";
}

}  // namespace
