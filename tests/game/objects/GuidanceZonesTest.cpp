/*
 * Covers the zones and labels that guide a player through a level: save points, one-time tutorials
 * and markers, warnings, hints, level names and objects that leave a substitute behind. Each zone
 * test moves a placed player over a trigger and gives physics two frames or more to report it,
 * then reads the zone, the hub or an event listener. Global state such as MainModel,
 * LevelConfig::instance and the quit notice outlives a single object, so the order of setup,
 * action and cleanup matters.
 */
#include "ObjectTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/TextMesh.h"
#include "game/frame/LevelConfig.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/objects/ObjectDummy.h"
#include "game/objects/ObjectHint.h"
#include "game/objects/ObjectLevel.h"
#include "game/objects/ObjectOnOff.h"
#include "game/objects/ObjectSavePoint.h"
#include "game/objects/ObjectTileGround.h"
#include "game/objects/ObjectTrackingIngame.h"
#include "game/objects/ObjectTriggerHandTutorial.h"
#include "game/objects/ObjectTutorial.h"
#include "game/objects/ObjectTutorialInput.h"
#include "game/objects/ObjectWarningTime.h"

using namespace game;
using namespace objects_test;

namespace {

class GuidanceZonesTest : public ObjectTest {
public:
    ObjectSavePoint& SavePoint(Vector2 at) {
        auto& zone = Zone("save-point", at, {1, 2});
        auto& off = engine::GameObject::Create("off", &zone.transform());
        auto& on = engine::GameObject::Create("on", &zone.transform());
        auto* component = zone.AddComponent<ObjectSavePoint>();
        component->m_off = off;
        component->m_on = on;
        return *component;
    }
};

TEST_F(GuidanceZonesTest, SavePointsSaveOnceInEveryModeAndTheReviveGoesToTheLast) {
    // The same script runs for three modes in one test, so whatever a pass leaves behind would
    // spill into the next; hence the reset at the top and the cleanup at the bottom.
    for (ModeType mode : {ModeType::Normal, ModeType::Challenge, ModeType::Helicopter}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The reset comes before the mode is set, so that it cannot undo the choice.
        MainModel::ResetState();
        MainModel::modePlaying = mode;
        std::vector<std::optional<Vector2>> revivals;
        int token = GameController::loadSavePointEvent.AddCallback(
            &engine::GameObject::Create("revive-listener"),
            std::function<void(std::optional<Vector2>)>(
                [&revivals](std::optional<Vector2> at) { revivals.push_back(at); }));
        ObjectSavePoint& first = SavePoint({4, 0});
        ObjectSavePoint& second = SavePoint({12, 0});
        Frames(1);
        EXPECT_TRUE(first.m_off->activeSelf());
        EXPECT_FALSE(first.m_on->activeSelf());

        // The box stands on the save point before the player does, which shows that the zone asks
        // who entered and not just whether something did.
        PlaceBody("box", "object-box", {4, 0});
        Frames(2);
        EXPECT_FALSE(first.m_saved) << "a box reaches nothing";
        engine::LogCapture log(false);
        auto& player = PlacePlayer({4, 0});
        Frames(2);
        // Leaving and coming back produces a second entry on a point that is already saved; it
        // must cause neither another save nor another report.
        MoveTo(player.gameObject(), {0, 0});
        Frames(2);
        MoveTo(player.gameObject(), {4, 0});
        Frames(2);
        EXPECT_TRUE(first.m_on->activeSelf());
        EXPECT_EQ(MainModel::savePoint, std::optional<Vector2>(Vector2(4, 0)));
        int reports = 0;
        // The comparison adds 1 for each log entry that mentions the tag, so the sum is the number
        // of reports.
        for (const auto& e : log.Entries()) reports += e.message.find("INGAME_ACTION") != std::string::npos;
        EXPECT_EQ(reports, 1) << "reached twice, saved and reported once";
        // The second point replaces the first, so the revive must return (12, 0) and not (4, 0).
        MoveTo(player.gameObject(), {12, 0});
        Frames(2);
        EXPECT_TRUE(second.m_saved);

        GameController::DoRevival();
        ASSERT_EQ(revivals.size(), 1u);
        EXPECT_EQ(revivals[0], std::optional<Vector2>(Vector2(12, 0))) << "the revive puts him at the last one";
        // The callback holds a reference to revivals, which ends with this pass. Left registered,
        // it would write to a dead vector on the next revive.
        GameController::loadSavePointEvent.RemoveCallback(token);
        // The next pass puts its save points at the same positions, so the old ones and the old
        // player must be gone first.
        engine::Engine::ActiveScene().DestroyAll();
        Frames(1);
    }
}

TEST_F(GuidanceZonesTest, OnceOnlyZonesActOnThePlayersFirstEntry) {
    auto& marker = Zone("marker", {0, 0});
    auto& off = engine::GameObject::Create("off", &marker.transform());
    auto& on = engine::GameObject::Create("on", &marker.transform());
    auto* onOff = marker.AddComponent<ObjectOnOff>();
    onOff->m_off = off;
    onOff->m_on = on;
    auto& tutorial = Zone("tutorial", {10, 0});
    tutorial.AddComponent<ObjectTutorial>()->m_tracking = "jump";
    auto& input = Zone("input", {20, 0});
    auto* buttons = input.AddComponent<ObjectTutorialInput>();
    buttons->m_activeJump = true;
    buttons->m_handPos = HandTutorialPos::Jump;
    auto& tracking = Zone("tracking", {30, 0});
    // The component is added without a tracking name, which is the case tested here: it goes away
    // on entry but logs no action.
    tracking.AddComponent<ObjectTrackingIngame>();
    auto& tapHint = Zone("tap-hint", {40, 0});
    tapHint.AddComponent<ObjectTriggerHandTutorial>();
    std::vector<bool> tapHints;
    On(HelicopterController::onHandTutorialUIEvent, [&tapHints](bool shown) { tapHints.push_back(shown); });
    std::vector<HandTutorialPos> hands;
    On(GameController::onActiveHandTutorialInputEvent, [&hands](HandTutorialPos p) { hands.push_back(p); });
    // These Refs become false when their zones are destroyed, so they can still be read after the
    // walk.
    engine::Ref<engine::GameObject> tutorialAlive(tutorial), inputAlive(input), trackingAlive(tracking),
        tapHintAlive(tapHint);
    Frames(1);

    auto& player = PlacePlayer({0, 0});
    Frames(2);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    engine::LogCapture log(false);
    // The route passes x 30 and 40 twice. A zone that survived its first entry would answer again
    // and lengthen the lists checked below.
    for (float x : {10.0f, 20.0f, 30.0f, 40.0f, 30.0f, 40.0f}) {
        MoveTo(player.gameObject(), {x, 0});
        Frames(2);
    }
    EXPECT_EQ(hub.tutorials, std::vector<std::string>{"jump"});
    EXPECT_EQ(hands, std::vector<HandTutorialPos>{HandTutorialPos::Jump});
    EXPECT_FALSE(tutorialAlive);
    EXPECT_FALSE(inputAlive);
    EXPECT_FALSE(trackingAlive) << "an unnamed marker removes itself";
    EXPECT_FALSE(log.Contains("INGAME_ACTION")) << "and sends nothing";
    EXPECT_EQ(tapHints, std::vector<bool>{true}) << "the helicopter's tap hint is asked for once";
    EXPECT_FALSE(tapHintAlive);
}

TEST_F(GuidanceZonesTest, WarningSignGrowsStaysAndShrinks) {
    auto& zone = Zone("warning", {0, 0});
    auto& sign = engine::GameObject::Create("sign", &zone.transform());
    auto* warning = zone.AddComponent<ObjectWarningTime>();
    warning->m_time = 4.0f;
    warning->m_boxCollider = zone.GetComponent<engine::BoxCollider2D>();
    warning->m_objectWarning = sign;
    Frames(1);
    EXPECT_FALSE(sign.activeSelf());
    PlacePlayer({0, 0});
    Frames(2);
    EXPECT_FALSE(warning->m_boxCollider->enabled());
    // The sign grows evenly from 0 to 1 in about a second, so its scale is near 0.5 here and has
    // settled at 1 by 1.1 s.
    Step(0.5);
    EXPECT_NEAR(sign.transform().localScale().x, 0.5f, 0.05f);
    Step(0.6);
    EXPECT_FLOAT_EQ(sign.transform().localScale().x, 1.0f);
    // This is 4.05 s after entry, just past m_time, and the sign is still active because it
    // shrinks before it is switched off. At 5.1 s it is gone.
    Step(2.95);
    EXPECT_TRUE(sign.activeSelf());
    Step(1.05);
    EXPECT_FALSE(sign.activeSelf());
}

TEST_F(GuidanceZonesTest, HintShowsOnlyAfterItsTimeWhileThePlayerLingers) {
    auto& zone = Zone("hint", {0, 0});
    auto& hint = engine::GameObject::Create("hint-anim", &zone.transform());
    auto* component = zone.AddComponent<ObjectHint>();
    component->m_time = 1.0f;
    component->m_anim = hint;
    auto& player = PlacePlayer({0, 0});
    // With a delay of 1 s the hint is still hidden at 0.5 s and shown at 1.1 s, although the
    // player has not moved or entered again.
    Step(0.5);
    EXPECT_FALSE(hint.activeSelf());
    Step(0.6);
    EXPECT_TRUE(hint.activeSelf()) << "the stay callback reports him again";
    MoveTo(player.gameObject(), {10, 0});
    Frames(2);
    EXPECT_FALSE(hint.activeSelf());
}

TEST_F(GuidanceZonesTest, LevelLabelNamesTheLevel) {
    auto& configObject = engine::GameObject::Create("level-config");
    auto* config = configObject.AddComponent<LevelConfig>();
    config->levels = {"forest-1", "forest-2", "forest-Bonus-1", "forest-3",
                      "forest-4", "forest-5", "forest-6",       "forest-7"};
    LevelConfig::instance = config;
    EXPECT_EQ(ObjectLevel::LabelFor(0), "Tutorial");
    EXPECT_EQ(ObjectLevel::LabelFor(2), "Bonus");
    // The number is the index in the list, not the digit in the name: index 1 holds "forest-2" but
    // reads "Level 1". The bonus entry at index 2 keeps its place, so later levels are not
    // renumbered.
    EXPECT_EQ(ObjectLevel::LabelFor(7), "Level 7");
    auto& label = engine::GameObject::Create("label");
    auto* text = label.AddComponent<engine::TextMesh>();
    label.AddComponent<ObjectLevel>()->m_text = text;
    MainModel::mapLevel = 1;
    Frames(1);
    EXPECT_EQ(text->text(), "Level 1");
    // The static instance would otherwise outlive the config object and carry over into later
    // tests.
    LevelConfig::instance.Reset();
}

TEST_F(GuidanceZonesTest, DummySpawnsItsSubstituteExceptWhileTheLevelCloses) {
    auto& key = engine::GameObject::Create("key-special");
    key.tag = "key-special";
    // The template is a trigger without a rigid body. Its copy must turn solid and gain a body, or
    // it could not fall and come to rest.
    key.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    // The template is inactive and so stays out of the search by tag; the counts below cover
    // spawned copies alone.
    key.SetActive(false);
    auto make = [&key](bool onDestroy) -> ObjectDummy& {
        auto& monster = engine::GameObject::Create("monster");
        monster.transform().SetPosition({3, 4});
        auto* dummy = monster.AddComponent<ObjectDummy>();
        dummy->dummyObject = key;
        // True makes the object spawn its substitute on being destroyed; false leaves the spawning
        // to Drop().
        dummy->m_isDestroy = onDestroy;
        return *dummy;
    };
    auto spawned = [] { return engine::GameObject::FindGameObjectsWithTag("key-special"); };

    engine::Destroy(&make(true).gameObject());
    Frames(1);
    ASSERT_EQ(spawned().size(), 1u);
    engine::GameObject* first = spawned()[0];
    EXPECT_EQ(Vector2(first->transform().position()), Vector2(3, 4));
    EXPECT_FALSE(first->GetComponent<engine::BoxCollider2D>()->isTrigger()) << "a special key falls";
    EXPECT_NE(first->GetComponent<engine::Rigidbody2D>(), nullptr);

    ObjectDummy& onDrop = make(false);
    // The drop and the destruction both happen before the count, so a substitute spawned at both
    // would show up as 3 instead of 2.
    onDrop.Drop();
    engine::Destroy(&onDrop.gameObject());
    Frames(1);
    EXPECT_EQ(spawned().size(), 2u) << "one at the drop, none at its destruction";

    ObjectDummy& closing = make(true);
    // The quit is announced before the object is destroyed. In the reverse order this would be an
    // ordinary death and would spawn a third copy.
    GameController::Quit(QuitGameReason::Back);
    engine::Destroy(&closing.gameObject());
    Frames(1);
    EXPECT_EQ(spawned().size(), 2u);

    ObjectDummy& leftAlive = make(true);
    Frames(1);
    // The application's quit reaches the dummy by a different route from GameController::Quit, so
    // its flag is checked directly while the object is still alive.
    engine::Engine::NotifyApplicationQuit();
    Frames(1);
    EXPECT_TRUE(leftAlive.m_isQuitting) << "the app's quit counts too; the engine then tears it down";
    make(true);  // one still armed when the engine shuts down
}

}  // namespace

namespace {

// Level data names operations as text: each component answers only the names it lists.
TEST_F(GuidanceZonesTest, OperationsNamedByLevelDataGoThroughEachComponentsOwnTable) {
    auto& ground = engine::GameObject::Create("ground");
    auto* box = ground.AddComponent<engine::BoxCollider2D>();
    auto* tile = ground.AddComponent<ObjectTileGround>();
    tile->m_width = 6;
    tile->m_height = 2;
    tile->m_boxCollider = box;
    auto& monster = engine::GameObject::Create("monster");
    auto& substitute = engine::GameObject::Create("substitute");
    substitute.tag = "key-special";
    substitute.SetActive(false);
    auto* dummy = monster.AddComponent<ObjectDummy>();
    dummy->dummyObject = substitute;
    // With spawning at destruction switched off, the one copy counted below can come only from the
    // "Drop" message.
    dummy->m_isDestroy = false;
    Frames(1);

    EXPECT_TRUE(ground.SendMessage("UpdateTileGround"));
    // A tile of width 6 and height 2 gets a box of 6 by 1.5: the full width, but less than the
    // full height.
    EXPECT_EQ(box->size(), Vector2(6, 1.5f));
    EXPECT_TRUE(monster.SendMessage("Drop"));
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("key-special").size(), 1u);
    // The list mixes names of engine operations, a lifecycle name and "drop", which differs from a
    // listed name only in case. Matching must therefore be exact and must not fall through to the
    // engine.
    for (const char* unknown : {"Destroy", "SetActive", "drop", "OnDestroy"}) {
        SCOPED_TRACE(unknown);
        engine::LogCapture log;
        EXPECT_FALSE(monster.SendMessage(unknown));
        EXPECT_FALSE(ground.SendMessage(unknown));
        EXPECT_TRUE(log.Contains(unknown)) << "logged";
    }
    EXPECT_TRUE(monster.activeSelf()) << "and ignored";
}

}  // namespace
