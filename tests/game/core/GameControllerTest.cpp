/*
 * Raises the static events of GameController and CutSceneController and checks what their
 * listeners receive. DoorDevice stands for a level object that joins the trigger bus when it
 * awakes and leaves it when destroyed, while the other handlers are lambdas without an owner that
 * write to locals of the test. The events are static and outlive a test, so handlers have to be
 * cleared before the harness shuts the engine down. The fixture does this in TearDown, and the
 * cutscene test, which has no fixture, does it in its own body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/frame/MainModel.h"

using namespace game;

namespace {

// A level device listening on the trigger bus for its own key.
class DoorDevice final : public engine::Behaviour {
    ENGINE_COMPONENT(DoorDevice)
    std::string key = "door-1";
    // States received for the own key, in order of arrival, so a test can check both the filter
    // and the sequence.
    std::vector<bool> states;
    // The tests trigger right after AddComponent, with no frame in between, so the subscription
    // has to be made here and not in a later callback.
    void Awake() override { GameController::triggerEvent.Add(this, &DoorDevice::OnTrigger); }
    void OnDestroy() override { GameController::triggerEvent.Remove(this, &DoorDevice::OnTrigger); }
    void OnTrigger(const std::string& k, bool state) {
        // The bus hands each trigger to its listeners whatever the key, and the filtering happens
        // here. Since the key is compared on delivery, a test may still change it after Awake.
        if (k == key) states.push_back(state);
    }
};

class GameControllerTest : public ::testing::Test {
protected:
    // The owner-less callbacks of the fixture (or of a test's body) go before the engine's
    // shutdown, which raises hub events that would reach them.
    void TearDown() override {
        GameController::triggerEvent.Clear();
        GameController::quitEvent.Clear();
        GameController::onMaskSceneInEvent.Clear();
        GameController::loadSavePointEvent.Clear();
        GameController::onReadySceneEvent.Clear();
    }
    // As a member it is destroyed after TearDown has run, which gives the clearing above its place
    // before the shutdown.
    engine::Harness harness;
};

}  // namespace

TEST_F(GameControllerTest, TheTriggerBusReachesOnlyTheListenersOfTheKey) {
    auto* door = engine::GameObject::Create("door").AddComponent<DoorDevice>();
    auto* other = engine::GameObject::Create("other").AddComponent<DoorDevice>();
    other->key = "lift-2";
    GameController::DoTrigger("door-1", true);
    GameController::DoTrigger("nobody", true);
    GameController::DoTrigger("door-1", false);
    EXPECT_EQ(door->states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(other->states.empty());

    // A listener made after a trigger does not learn of it.
    auto* late = engine::GameObject::Create("late").AddComponent<DoorDevice>();
    EXPECT_TRUE(late->states.empty());
    engine::Destroy(&door->gameObject());
    // The frame lets the destruction take effect, so OnDestroy has removed the door from the bus
    // before the next trigger.
    harness.Frames(1);
    GameController::DoTrigger("door-1", true);
    EXPECT_EQ(late->states, (std::vector<bool>{true}));
    // Three devices were added and one was destroyed, which leaves "lift-2" and the late door.
    EXPECT_EQ(GameController::triggerEvent.Count(), 2u);
}

TEST_F(GameControllerTest, RaisersPassTheirArgumentsThrough) {
    // Starts at a value other than the one raised, so the comparison with Next also proves that
    // the handler ran.
    QuitGameReason quit = QuitGameReason::Back;
    GameController::quitEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                          std::function<void(QuitGameReason)>([&](QuitGameReason r) { quit = r; }));
    GameController::Quit(QuitGameReason::Next);
    EXPECT_EQ(quit, QuitGameReason::Next);

    int opened = 0;
    std::string feature;
    GameController::onMaskSceneInEvent.AddCallback(
        static_cast<engine::Object*>(nullptr),
        std::function<void(engine::Vector2, const std::string&, GameController::GameCallback)>(
            [&](engine::Vector2 at, const std::string& name, GameController::GameCallback done) {
                EXPECT_EQ(at, engine::Vector2(3, 4));
                feature = name;
                // Running the callback inside the handler brings opened to 1 before MaskSceneIn
                // returns.
                done();
            }));
    GameController::MaskSceneIn({3, 4}, "Normal", [&] { ++opened; });
    EXPECT_EQ(feature, "Normal");
    EXPECT_EQ(opened, 1);

    std::vector<std::optional<engine::Vector2>> revived;
    GameController::loadSavePointEvent.AddCallback(
        static_cast<engine::Object*>(nullptr), std::function<void(std::optional<engine::Vector2>)>(
                                                   [&](std::optional<engine::Vector2> p) { revived.push_back(p); }));
    // An empty optional has to arrive empty and not as a point at the origin.
    GameController::loadSavePointEvent.Invoke(std::nullopt);
    GameController::loadSavePointEvent.Invoke(engine::Vector2{1, 2});
    ASSERT_EQ(revived.size(), 2u);
    EXPECT_FALSE(revived[0].has_value());
    EXPECT_EQ(*revived[1], engine::Vector2(1, 2));
}

TEST_F(GameControllerTest, RaisingWithoutHandlersIsSilent) {
    GameController::Quit(QuitGameReason::Fail);
    GameController::UnlockWeapon(3);
    GameController::ShakeCameraLoop(1.0f);
    GameController::VibrateCamera(0.5f);
    GameController::VibrateCameraY();
    EXPECT_EQ(GameController::quitEvent.Count(), 0u);
    // Raising Fail does not count a failure by itself: the streak still reads 0 and its level -1.
    EXPECT_EQ(GameController::s_failStreakLevel, -1);
    EXPECT_EQ(GameController::s_failStreak, 0);
}

TEST(CutSceneControllerTest, FinishLeavesTheCutsceneBeforeRaising) {
    engine::Harness harness;
    MainModel::inCutscene = true;
    // Starts true, so only a handler that ran after the flag was dropped can turn it to false.
    bool inCutsceneSeen = true;
    CutSceneController::finishEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                std::function<void()>([&] { inCutsceneSeen = MainModel::inCutscene; }));
    CutSceneController::Finish();
    EXPECT_FALSE(inCutsceneSeen);
    // The harness is declared first and so destroyed last, after the locals that the lambda refers
    // to. A handler left here could write to a dead variable during shutdown.
    CutSceneController::finishEvent.Clear();

    std::vector<std::string> seen;
    CutSceneController::activeGroupEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                     std::function<void(bool, const std::vector<std::string>&)>(
                                                         [&](bool, const std::vector<std::string>& g) { seen = g; }));
    CutSceneController::ActiveGroups(true, {"branch-a", "branch-b"});
    EXPECT_EQ(seen, (std::vector<std::string>{"branch-a", "branch-b"}));
    CutSceneController::activeGroupEvent.Clear();
}
