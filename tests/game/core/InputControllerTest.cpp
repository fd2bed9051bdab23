/*
 * Drives the real input panel prefab through simulated keys, mouse moves and game events, and
 * compares what it raises with exact lists. SetUp subscribes recorders to the static events before
 * the panel is instantiated, so the fixture's vectors hold what each test then checks. Play brings
 * the panel into its polling state, Frame returns the actions of a single frame, and harness.Step
 * moves the clock for reloads and held shots. Ammo and level settings live in static MainModel
 * members, so tests write the values they depend on before the step that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/core/PlatformerCore.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameFrame.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/services/TrackingManager.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"

using namespace game;
using engine::Input;
using engine::KeyCode;
using Actions = std::vector<std::string>;

namespace {

// The shipped input panel, its actions written down as they are raised.
class InputControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder goes in before the panel exists, so analytics events raised from here on
        // land in firebase->events, which Sent counts.
        sdk::FirebaseAnalytics::Set(firebase);
        engine::UiModule::Install();
        engine::UiModule::RegisterComponents();
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        GameFrame::RegisterComponents();
        PlatformerCore::RegisterComponents();
        // Shipped levels and prefabs also name the level objects.
        game::GameComponents::RegisterAll();
        const char* root = std::getenv("GAME_SOURCE_DIR");
        // Has to come before the std::string below, which must not be built from a null pointer. A
        // fatal failure in SetUp also keeps the test body from running, so the tests can use input
        // without checking it.
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(std::string(root) + "/content/catalog.json"));
        // Created ahead of the Record calls, since each of them passes this pointer along with its
        // handler.
        listener = &engine::GameObject::Create("listener");
        Record(InputController::leftAction, [this] { actions.push_back("left"); });
        Record(InputController::rightAction, [this] { actions.push_back("right"); });
        Record(InputController::jumpAction, [this](bool on) { actions.push_back(on ? "jump:1" : "jump:0"); });
        Record(InputController::fightAction, [this](bool on) { actions.push_back(on ? "fight:1" : "fight:0"); });
        Record(InputController::releaseMove, [this] { actions.push_back("release"); });
        Record(InputController::autoAction, [this](bool on) { actions.push_back(on ? "auto:1" : "auto:0"); });
        // Icon, reload and ammo events go to vectors of their own, so the exact action lists
        // compared in the tests stay free of them.
        Record(InputController::reloadIcon, [this](bool on) { icons.push_back(on); });
        Record(InputController::reloadAction, [this](bool on) { reloads.push_back({engine::Time::time, on}); });
        Record(GameController::onUpdateAmmoWeaponEvent, [this](int weapon, int ammo) {
            refills.push_back({engine::Time::time, weapon, ammo});
        });
        // Instantiated after the handlers are in place, so anything the panel raises while it is
        // being created is recorded as well.
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("panel-input");
        ASSERT_NE(made, nullptr);
        input = made->GetComponent<InputController>();
        ASSERT_NE(input, nullptr);
    }

    template <class... A>
    void Record(engine::Event<A...>& event, std::type_identity_t<std::function<void(A...)>> handler) {
        event.AddCallback(listener, std::move(handler));
    }

    /// The actions of the next frame (the wheelie action, raised every frame, left out).
    Actions Frame() {
        // Cleared before the frame, not after, so actions raised by direct calls between two
        // frames are dropped here. A test that wants those reads the actions vector before it
        // calls Frame.
        actions.clear();
        harness.Frames(1);
        return actions;
    }
    void Key(KeyCode key, bool down) { Input::InjectKey(key, down); }
    /// Starts play and settles the first frame's reset.
    void Play() {
        // One frame runs before play starts; the actions that ReadyPlay raises itself are then
        // thrown away, so a test begins with an empty list.
        harness.Frames(1);
        GameController::ReadyPlay();
        actions.clear();
    }
    // Gives the screen point at which to inject the mouse for a button. The path is relative to
    // the panel's root and must name a child with a RectTransform.
    engine::Vector2 Centre(const std::string& path) const {
        engine::Transform* button = input->transform().Find(path);
        return engine::RectTransformUtility::ScreenRect(*button->GetComponent<engine::RectTransform>()).center();
    }
    int Sent(const std::string& name) const {
        int count = 0;
        for (const auto& e : firebase->events) count += e.name == name;
        return count;
    }

    // An ammo update with the engine time at which it was raised, so a test can measure a reload
    // from its start.
    struct Refill {
        float time;
        int weapon;
        int ammo;
    };
    struct Reload {
        float time;
        bool on;
    };

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::Harness harness;
    engine::LogCapture log;
    std::shared_ptr<sdk::RecordingFirebaseAnalytics> firebase = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    engine::GameObject* listener = nullptr;
    InputController* input = nullptr;
    Actions actions;
    std::vector<bool> icons;
    std::vector<Reload> reloads;
    std::vector<Refill> refills;
};

}  // namespace

// Fixes the order within a frame: direction, jump, fight, auto, release. Jump is reported each
// frame with its state, while release appears only in frames without a direction, so left or right
// and release never share a list.
TEST_F(InputControllerTest, HeldAndTappedKeysGiveTheirActionsEveryFrameInOrder) {
    harness.Frames(1);
    EXPECT_FALSE(input->polling());
    EXPECT_FALSE(input->m_panel->activeSelf()) << "hidden until play starts";
    Key(KeyCode::RightArrow, true);
    EXPECT_EQ(Frame(), Actions{}) << "no polling before play starts";
    GameController::ReadyPlay();
    EXPECT_TRUE(input->m_panel->activeSelf());

    EXPECT_EQ(Frame(), (Actions{"right", "jump:0"}));
    EXPECT_EQ(Frame(), (Actions{"right", "jump:0"}));
    // Swaps the arrow for D between two frames: the action stays right without a release in
    // between, as both keys stand for the same direction.
    Key(KeyCode::RightArrow, false);
    Key(KeyCode::D, true);
    EXPECT_EQ(Frame(), (Actions{"right", "jump:0"}));
    Key(KeyCode::D, false);
    Key(KeyCode::A, true);
    Key(KeyCode::Space, true);
    EXPECT_EQ(Frame(), (Actions{"left", "jump:1"}));
    Key(KeyCode::A, false);
    Key(KeyCode::Space, false);
    // W takes over from Space in the same way, and with A let go the frame reports release again.
    Key(KeyCode::W, true);
    EXPECT_EQ(Frame(), (Actions{"jump:1", "release"}));
    Key(KeyCode::W, false);
    EXPECT_EQ(Frame(), (Actions{"jump:0", "release"}));

    // Shooting held gives fight(true) every frame and fight(false) once when it ends.
    Key(KeyCode::S, true);
    EXPECT_EQ(Frame(), (Actions{"jump:0", "fight:1", "release"}));
    EXPECT_EQ(Frame(), (Actions{"jump:0", "fight:1", "release"}));
    Key(KeyCode::S, false);
    EXPECT_EQ(Frame(), (Actions{"jump:0", "fight:0", "release"}));
    EXPECT_EQ(Frame(), (Actions{"jump:0", "release"}));

    // Q switches auto-shoot (a tap, not a hold).
    Key(KeyCode::Q, true);
    EXPECT_EQ(Frame(), (Actions{"jump:0", "auto:1", "release"}));
    // Q is still down in this frame, yet no second auto action comes: the switch reacts to the
    // press alone.
    EXPECT_EQ(Frame(), (Actions{"jump:0", "release"}));
    EXPECT_TRUE(input->autoShoot());
}

TEST_F(InputControllerTest, AStopResetsEverythingInOrderAndAResumePollsAgain) {
    Play();
    Key(KeyCode::LeftArrow, true);
    Key(KeyCode::S, true);
    Frame();
    // Frame leaves its own actions in the vector, so they are removed to let the next check see
    // only what StopPlayer raises during the call.
    actions.clear();
    GameController::StopPlayer(false);
    EXPECT_EQ(actions, (Actions{"jump:0", "release", "fight:0", "auto:0"}));
    EXPECT_FALSE(input->polling());
    EXPECT_EQ(Frame(), Actions{});
    actions.clear();
    GameController::ResumePlayer();
    // Resuming raises the same reset as stopping, again within the call, and only the next frame
    // polls the held keys.
    EXPECT_EQ(actions, (Actions{"jump:0", "release", "fight:0", "auto:0"}));
    EXPECT_EQ(Frame(), (Actions{"left", "jump:0", "fight:1"})) << "keys still held act again, the shot too";
}

// Fire held as a cutscene (a boss's entrance) plays and ends: as soon as play resumes the held
// key shoots again, without being pressed anew, whichever way the scene ends. Let go, it stops.
TEST_F(InputControllerTest, FireHeldThroughACutsceneShootsAgainWhenPlayResumes) {
    struct Ending {
        const char* name;
        bool stopsPlay;
    };
    for (const Ending& ending : {Ending{"a scene that stops play", true}, Ending{"a scene that only ends", false}}) {
        SCOPED_TRACE(ending.name);
        Play();
        Key(KeyCode::S, true);
        EXPECT_EQ(Frame(), (Actions{"jump:0", "fight:1", "release"}));
        if (ending.stopsPlay) {
            GameController::StopPlayer(false);
            EXPECT_EQ(Frame(), Actions{}) << "nothing while the scene plays";
        }
        // What the scene's end raises by itself is not compared, since Frame clears it; the checks
        // below ask only that the next two frames shoot.
        CutSceneController::transitionEvent.Invoke(true, 1.0f, true);
        if (ending.stopsPlay) {
            GameController::ActiveInput(true);
            GameController::ResumePlayer();
        }
        EXPECT_EQ(Frame(), (Actions{"jump:0", "fight:1", "release"}));
        EXPECT_EQ(Frame(), (Actions{"jump:0", "fight:1", "release"}));
        // Letting go closes the shot with a single fight:0, which also leaves the key up for the
        // second ending.
        Key(KeyCode::S, false);
        EXPECT_EQ(Frame(), (Actions{"jump:0", "fight:0", "release"}));
    }
}

TEST_F(InputControllerTest, OnScreenButtonsWorkWithTheMouseAndAFingerMaySlideFromOneToAnother) {
    Play();
    const engine::Vector2 left = Centre("panel/button-left");
    const engine::Vector2 right = Centre("panel/button-right");
    const engine::Vector2 jump = Centre("panel/button-jump");
    Input::InjectMouseMove(left);
    EXPECT_EQ(Frame(), (Actions{"jump:0", "release"})) << "hovering is no press";
    Input::InjectMouseButton(Input::LEFT_BUTTON, true, left);
    // The frame in which the pointer change arrives is thrown away; the action is demanded from
    // the following one. The same pair of frames follows each move and release below.
    Frame();
    EXPECT_EQ(Frame(), (Actions{"left", "jump:0"}));
    Input::InjectMouseMove(right);
    Frame();
    EXPECT_EQ(Frame(), (Actions{"right", "jump:0"})) << "slid onto the right button without lifting";
    Input::InjectMouseMove(jump);
    Frame();
    EXPECT_EQ(Frame(), (Actions{"jump:1", "release"}));
    Input::InjectMouseButton(Input::LEFT_BUTTON, false, jump);
    Frame();
    EXPECT_EQ(Frame(), (Actions{"jump:0", "release"}));

    // The shoot button: held while pressed, released once.
    const engine::Vector2 shoot = Centre("panel/button-shoot");
    Input::InjectMouseMove(shoot);
    Input::InjectMouseButton(Input::LEFT_BUTTON, true, shoot);
    Frame();
    EXPECT_EQ(Frame(), (Actions{"jump:0", "fight:1", "release"}));
    // Sliding off the shoot button with the mouse still down ends the shot: by the second frame
    // only the left button acts.
    Input::InjectMouseMove(left);
    Frame();
    EXPECT_EQ(Frame(), (Actions{"left", "jump:0"}));
}

TEST_F(InputControllerTest, TheFirstTapOfEachKindIsReportedOnceAndStored) {
    Play();
    Key(KeyCode::RightArrow, true);
    harness.Frames(3);
    Key(KeyCode::RightArrow, false);
    Key(KeyCode::Space, true);
    harness.Frames(2);
    Key(KeyCode::Space, false);
    harness.Frames(1);
    // A second press of the same key after a release must not be reported again, so the count
    // below stays at 1 over both presses.
    Key(KeyCode::RightArrow, true);
    harness.Frames(2);
    EXPECT_EQ(Sent("LV0_TAP_RIGHT"), 1);
    EXPECT_EQ(Sent("LV0_TAP_JUMP"), 1);
    EXPECT_EQ(Sent("LV0_TAP_LEFT"), 0);
    EXPECT_EQ(engine::SettingsStore::GetInt("TAP_RIGHT"), 1);
    EXPECT_EQ(engine::SettingsStore::GetInt("TAP_JUMP"), 1);
    EXPECT_EQ(engine::SettingsStore::GetInt("TAP_SHOOT"), 0);

    // A later install's run with the keys stored sends nothing.
    firebase->events.clear();
    // The first shot of this test: the right and jump taps already stored do not hold back its
    // report, and three more held frames add none.
    Key(KeyCode::S, true);
    harness.Frames(1);
    EXPECT_EQ(Sent("LV0_TAP_SHOOT"), 1);
    harness.Frames(3);
    EXPECT_EQ(Sent("LV0_TAP_SHOOT"), 1);
}

TEST_F(InputControllerTest, ForcedReloadsLastOnePointTwoOrThreeSecondsAndRunOnce) {
    struct Case {
        bool swapButtons;
        float seconds;
    };
    for (const Case c : {Case{false, 1.2f}, Case{true, 3.0f}}) {
        SCOPED_TRACE(c.seconds);
        // Both swap flags change together: false expects a reload of 1.2 s, true one of 3 s.
        MainModel::buttonSwap1 = MainModel::buttonSwap2 = c.swapButtons;
        MainModel::defaultWeapon = 1;
        MainModel::maxAmmoWeapon[1] = 24;
        MainModel::currentAmmoWeapon[1] = 0;
        Play();
        // Emptied after Play, so that updates from starting play or from the previous case do not
        // count as refills.
        refills.clear();
        reloads.clear();
        const float start = engine::Time::time;
        GameController::ReloadAmmoWeapon();
        EXPECT_TRUE(input->reloading());
        harness.Step(0.5);
        GameController::ReloadAmmoWeapon();  // a second empty-weapon event changes nothing
        EXPECT_FLOAT_EQ(input->timeLoad, c.seconds);
        // Brings the clock to 0.1 s before the end, and the next step to 0.1 s after it. For 1.2 s
        // that is 0.5 + 0.6 = 1.1, then 1.3; for 3 s it is 2.9, then 3.1. The second
        // ReloadAmmoWeapon at 0.5 s would push the refill past this window if it restarted the
        // countdown.
        harness.Step(c.seconds - 0.5 - 0.1);
        EXPECT_TRUE(refills.empty());
        EXPECT_TRUE(input->reloading());
        harness.Step(0.2);
        ASSERT_EQ(refills.size(), 1u);
        EXPECT_EQ(refills[0].weapon, 1);
        EXPECT_EQ(refills[0].ammo, 24);
        EXPECT_NEAR(refills[0].time - start, c.seconds, 0.05f);
        // A single reloadAction since the clear, and with false: starting the reload raises none
        // with true.
        ASSERT_EQ(reloads.size(), 1u);
        EXPECT_FALSE(reloads[0].on);
        EXPECT_FALSE(input->reloading());
        EXPECT_FLOAT_EQ(input->loadTimer[1], 0.0f);
        GameController::StopPlayer(false);
    }
}

TEST_F(InputControllerTest, AnIdleWeaponRefillsAfterHalfASecondAndOneAndAHalfAndAShotCancelsIt) {
    MainModel::defaultWeapon = 1;
    MainModel::maxAmmoWeapon[1] = 24;
    MainModel::currentAmmoWeapon[1] = 10;
    Play();
    // Two waits follow each other, 0.5 s idle and 1.5 s of refill. The steps add up to 0.45 (still
    // idle), 0.55 (refilling), 1.85 (still 10 rounds) and 2.05 (full at 24).
    harness.Step(0.45);
    EXPECT_FALSE(input->autoReloading());
    harness.Step(0.1);
    EXPECT_TRUE(input->autoReloading());
    ASSERT_FALSE(icons.empty());
    EXPECT_TRUE(icons.back());
    harness.Step(1.3);
    EXPECT_EQ(MainModel::currentAmmoWeapon[1], 10);
    harness.Step(0.2);
    EXPECT_EQ(MainModel::currentAmmoWeapon[1], 24);
    EXPECT_FALSE(icons.back());
    EXPECT_EQ(input->m_textCountDownAmmo->text(), "24");

    // A shot during the refill empties it; the wait starts again after the release.
    MainModel::currentAmmoWeapon[1] = 5;
    harness.Step(0.6);
    ASSERT_TRUE(input->autoReloading());
    Key(KeyCode::S, true);
    harness.Frames(2);
    EXPECT_FALSE(input->autoReloading());
    EXPECT_FLOAT_EQ(input->m_fillAutoReload->fillAmount(), 0.0f);
    Key(KeyCode::S, false);
    // Measured from the release: 1.9 s is short of 0.5 + 1.5 = 2 s, and 2.1 s is past it. The
    // count is still 5 here, so the shot itself spent no ammo in this scene.
    harness.Step(1.9);
    EXPECT_EQ(MainModel::currentAmmoWeapon[1], 5);
    harness.Step(0.2);
    EXPECT_EQ(MainModel::currentAmmoWeapon[1], 24);
}

TEST_F(InputControllerTest, TheAmmoCounterTurnsRedBelowSixAndACutsceneEndReloadsEverything) {
    Play();
    GameController::UpdateAmmoWeapon(1, 5);
    EXPECT_EQ(input->m_textCountDownAmmo->text(), "<color=\"red\">5");
    // Six is the first count shown without the colour tag; five, above, is the last one with it.
    GameController::UpdateAmmoWeapon(1, 6);
    EXPECT_EQ(input->m_textCountDownAmmo->text(), "6");
    EXPECT_FLOAT_EQ(input->m_textCountDownAmmo->GetComponent<engine::RectTransform>()->sizeDelta().y, 35.0f);

    MainModel::defaultWeapon = 1;
    MainModel::maxAmmoWeapon[1] = 24;
    MainModel::currentAmmoWeapon[1] = 0;
    GameController::ReloadAmmoWeapon();
    ASSERT_TRUE(input->reloading());
    reloads.clear();
    // The transition completes the pending reload within the call: ammo, counter and the one
    // reloadAction are checked without a frame in between.
    CutSceneController::transitionEvent.Invoke(true, 1.0f, true);
    EXPECT_FALSE(input->reloading());
    EXPECT_EQ(MainModel::currentAmmoWeapon[1], 24);
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_FALSE(reloads[0].on);
    EXPECT_EQ(input->m_textCountDownAmmo->text(), "24");
    harness.Step(1.5);
    EXPECT_EQ(reloads.size(), 1u) << "the stopped countdown does not finish later";
}

TEST_F(InputControllerTest, TutorialsShowButtonsAndTheHandOnlyAtTheFirstLevel) {
    Play();
    MainModel::mapLevel = 3;
    GameController::ActiveUIInput(false, true, false, false, false);
    GameController::ActiveHandUIInput(HandTutorialPos::Jump);
    EXPECT_TRUE(input->m_buttonRight->activeSelf()) << "other levels ignore the tutorial";
    EXPECT_FALSE(input->m_handTutorial->activeSelf());

    MainModel::mapLevel = 0;
    RemoteConfig::showAutoShoot = true;
    // The flags agree, in order, with the right, left, jump, shoot and auto checks below.
    GameController::ActiveUIInput(true, false, true, false, true);
    EXPECT_TRUE(input->m_buttonRight->activeSelf());
    EXPECT_FALSE(input->m_buttonLeft->activeSelf());
    EXPECT_TRUE(input->m_buttonJump->activeSelf());
    EXPECT_FALSE(input->m_buttonShoot->activeSelf());
    EXPECT_TRUE(input->m_buttonAuto->activeSelf());
    GameController::ActiveHandUIInput(HandTutorialPos::Jump);
    ASSERT_TRUE(input->m_handTutorial->activeSelf());
    // The hand is moved under the icon of the button it points at, so it is looked up by parent
    // and not by position.
    EXPECT_EQ(input->m_handTutorial->transform().parent(), input->m_buttonJump->transform().Find("icon"));
    Key(KeyCode::RightArrow, true);
    harness.Frames(2);
    EXPECT_TRUE(input->m_handTutorial->activeSelf()) << "the hand waits for its own button";
    // The jump key counts as the jump button here: pressing it hides the hand and sets the state
    // back to None.
    Key(KeyCode::Space, true);
    harness.Frames(1);
    EXPECT_FALSE(input->m_handTutorial->activeSelf());
    EXPECT_EQ(input->handTutorialState(), HandTutorialPos::None);
}

TEST_F(InputControllerTest, EverySecondPressOfShootHoldsTheShotForOneFireInterval) {
    auto& holder = engine::GameObject::Create("config");
    ConfigLoader* config = holder.AddComponent<ConfigLoader>();
    WeaponInfo weapon;
    // The config entry has to carry the id of the current weapon for its fire speed to apply to
    // the shot.
    weapon.id = MainModel::currentWeapon();
    weapon.fireSpeed = 2.0f;  // one volley every 0.5 s
    config->games.weapons = {weapon};
    Play();
    const engine::Vector2 shoot = Centre("panel/button-shoot");
    const engine::Vector2 away = Centre("panel/button-left") + engine::Vector2(0, 300);
    // A short press: one frame down, one frame up. The button is released over the shoot button
    // before the pointer moves away.
    auto tap = [&] {
        Input::InjectMouseMove(shoot);
        Input::InjectMouseButton(Input::LEFT_BUTTON, true, shoot);
        harness.Frames(1);
        Input::InjectMouseButton(Input::LEFT_BUTTON, false, shoot);
        Input::InjectMouseMove(away);
        harness.Frames(1);
    };
    // Counts the frames with fight:1 during the given time; as the action comes once a frame while
    // a shot lasts, the count is a duration in frames.
    auto heldFor = [&](double seconds) {
        actions.clear();
        harness.Step(seconds);
        return std::count(actions.begin(), actions.end(), "fight:1");
    };
    tap();
    harness.Frames(1);
    EXPECT_EQ(heldFor(0.2), 0) << "a first press ends with its release";
    tap();  // two frames of the half second held
    // At 60 frames a second half a second is 30 frames, and the two spent inside tap are not
    // counted, which leaves about 28. Measuring a full second shows that the shot ends: one that
    // went on would give about twice as many.
    const auto held = heldFor(1.0);
    EXPECT_GE(held, 25) << "the second press holds the shot for one fire interval (0.5 s)";
    EXPECT_LE(held, 30);
    // The instance is static, so it is reset to keep this test's weapon out of later ones.
    ConfigLoader::instance.Reset();
}
