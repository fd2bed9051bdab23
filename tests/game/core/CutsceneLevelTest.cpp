// The shipped cutscene of the second level, played headless from the player's walk into its zone
// to the moment the player walks on.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/CutSceneController.h"
#include "game/core/CutSceneUI.h"
#include "game/core/ObjectActions.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"
#include "game/services/TrackingManager.h"
#include "tests/game/core/LevelSceneFixture.h"

namespace {

using game::MainModel;
using game::ObjectActions;

class CutsceneLevelTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        engine::InputModule::Install();
    }
    void TearDown() override { LevelSceneFixture::TearDown(); }

    // The helpers look objects up by path on each call instead of keeping pointers, because the
    // cutscene destroys objects while a test runs. A path that leads nowhere gives null.
    static engine::GameObject* Level() { return engine::GameObject::Find("level-manager/level-forest-2"); }
    static engine::GameObject* PlayerObject() {
        return engine::GameObject::Find("level-manager/level-forest-2/player");
    }
    // Needs the level to be open, since the player is dereferenced without a check; the tests call
    // it after OpenLevel() has succeeded.
    static float PlayerX() { return PlayerObject()->transform().position().x; }

    // Gives null when the HUD has no cutscene-ui object, so the object is checked before it is
    // asked for the component.
    game::CutSceneUI* UI() const {
        auto* object = engine::GameObject::Find(Hud() + "cutscene-ui");
        return object ? object->GetComponent<game::CutSceneUI>() : nullptr;
    }
    static engine::GameObject* Cage() { return engine::GameObject::Find("level-manager/level-forest-2/cage"); }

    /// Walks right into the cutscene's zone (the key stays held).
    bool WalkIntoTheCutscene() {
        engine::Input::InjectKey(engine::KeyCode::RightArrow, true);
        // At the 60 frames per second that RunUntil() counts with, 600 frames give the walk ten
        // seconds. The bound turns a blocked path into a failure that names the player's position
        // instead of an endless loop.
        for (int frame = 0; frame < 600; ++frame) {
            harness.Frames(1);
            if (MainModel::inCutscene) return true;
        }
        ADD_FAILURE() << "the player never reached the zone at x " << PlayerX();
        return false;
    }
    /// Runs until `done` holds, at most `seconds`.
    template <class F>
    bool RunUntil(F done, double seconds) {
        // Tests the condition before each frame, so a condition that already holds costs no frame.
        // For 5.0 seconds the loop runs at most 300 frames, and the call after it catches a
        // condition that became true on the very last one.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            harness.Frames(1);
        }
        return done();
    }

    bool HudShown() const {
        // References that have gone empty are skipped, so a destroyed element does not count as
        // hidden. One inactive element is enough for false, and an empty list gives true.
        for (const auto& object : scene()->m_hiddenCutSceneUI) {
            if (object && !object->activeSelf()) return false;
        }
        return true;
    }
};

TEST_F(CutsceneLevelTest, WalkingIntoTheZonePlaysTheCutsceneAndGivesTheControlBack) {
    MainModel::SaveMapLevel(0);  // the first finished: the second level of the list
    ASSERT_TRUE(OpenLevel());
    ASSERT_NE(Level(), nullptr) << LogText();
    engine::GameObject* trigger = engine::GameObject::Find("level-manager/level-forest-2/cutscene-soldier");
    ASSERT_NE(trigger, nullptr);
    // These references go empty when their objects are destroyed, which is how the test sees the
    // scene end. The raw pointer from Find() could not tell that.
    engine::Ref<engine::GameObject> cutscene(*trigger);
    engine::Ref<engine::GameObject> actors(*engine::GameObject::Find("level-manager/level-forest-2/cutscene-actors"));
    ASSERT_TRUE(HudShown());

    // Walk right until the scene takes the control away.
    engine::Input::InjectKey(engine::KeyCode::RightArrow, true);
    bool started = false;
    for (int frame = 0; frame < 600 && !started; ++frame) {
        harness.Frames(1);
        started = MainModel::inCutscene;
    }
    ASSERT_TRUE(started) << " the player never reached the zone at x " << PlayerX();
    EXPECT_FALSE(HudShown()) << "the HUD hides while the bars close";

    // The key stays held through the scene: the player stands still.
    harness.Frames(2);
    // Measured two frames after the start, so that the last step of the walk is not taken for
    // movement during the scene.
    const float standing = PlayerX();
    bool ended = false;
    // These flags latch: the board and the skip button come and go within the scene, so a look at
    // the end alone would miss them.
    bool soldierShown = false;
    bool boardShown = false;
    bool skipShown = false;
    for (int frame = 0; frame < 900 && !ended; ++frame) {
        harness.Frames(1);
        boardShown = boardShown || UI()->boardShown();
        skipShown = skipShown || UI()->skipShown();
        if (auto* soldier = engine::GameObject::Find("level-manager/level-forest-2/cutscene-actors/soldier")) {
            soldierShown = soldierShown || soldier->activeSelf();
        }
        // Updated before the state is read below: once the scene is gone the reference is empty,
        // and the check on ended keeps it from being dereferenced.
        ended = !cutscene.Get();
        // The player stands still until the scene's end gives the control back (the bars
        // then open while the player already walks).
        if (!ended && cutscene->GetComponent<ObjectActions>()->state() != ObjectActions::State::Finish) {
            EXPECT_NEAR(PlayerX(), standing, 0.05f) << "frame " << frame;
        }
    }
    ASSERT_TRUE(ended) << "the cutscene never ended:\n" << LogText();
    EXPECT_TRUE(soldierShown) << "the timeline showed its actor";
    EXPECT_TRUE(boardShown);
    EXPECT_TRUE(skipShown);
    EXPECT_FALSE(UI()->boardShown()) << "its countdown answered for the player";
    EXPECT_FALSE(UI()->skipShown());
    ASSERT_NE(Cage(), nullptr);
    EXPECT_TRUE(Cage()->activeSelf()) << "no answer leaves the soldier in his cage";
    EXPECT_FALSE(actors.Get()) << "the actors go with the scene";
    EXPECT_FALSE(MainModel::inCutscene);
    EXPECT_TRUE(HudShown());

    // The player walks on with the key still held: the control is back.
    harness.Step(0.5f);
    EXPECT_GT(PlayerX(), standing + 1.0f);
    EXPECT_NO_ERRORS();
}

// Takes the other way through the scene: the first test lets the board's countdown run out, while
// here the question is answered and the rest skipped. The order matters, since the skip button is
// hidden until the board has closed.
TEST_F(CutsceneLevelTest, FreeingTheSoldierOnTheBoardAndSkippingKeepsTheCageOpen) {
    MainModel::SaveMapLevel(0);
    ASSERT_TRUE(OpenLevel());
    engine::Ref<engine::GameObject> cage(*Cage());
    engine::Ref<engine::GameObject> cutscene(
        *engine::GameObject::Find("level-manager/level-forest-2/cutscene-soldier"));
    ASSERT_TRUE(WalkIntoTheCutscene());
    ASSERT_TRUE(RunUntil([this] { return UI()->boardShown(); }, 10.0)) << LogText();
    EXPECT_FALSE(UI()->skipShown()) << "hidden while the board pauses the scene";
    const std::string board = Hud() + "cutscene-ui/board/";
    EXPECT_EQ(engine::GameObject::Find(board + "message/text")->GetComponent<engine::Text>()->text(),
              "Free the captured soldier?");
    EXPECT_EQ(engine::EventSystem::Press(board + "buttons/button-ok"), engine::PressResult::Clicked);
    harness.Frames(1);
    EXPECT_FALSE(UI()->boardShown());

    ASSERT_TRUE(RunUntil([this] { return UI()->skipShown(); }, 5.0)) << "the skip button comes back";
    EXPECT_EQ(engine::EventSystem::Press(Hud() + "cutscene-ui/skip/button-skip"), engine::PressResult::Clicked);
    ASSERT_TRUE(RunUntil([&] { return !cutscene.Get(); }, 10.0)) << LogText();
    harness.Frames(1);
    EXPECT_FALSE(cage.Get()) << "the freed soldier's cage goes";
    EXPECT_FALSE(MainModel::inCutscene);
    EXPECT_TRUE(HudShown());
    const float x = PlayerX();
    harness.Step(0.5f);
    EXPECT_GT(PlayerX(), x + 1.0f) << "the control is back";
    EXPECT_NO_ERRORS();
}

}  // namespace
