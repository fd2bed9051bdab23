/*
 * Runs GamePlayScene against a HUD built in code and records in a HubLog what it raises on the
 * static events of GameController. A usual test builds the scene, runs one frame so that the
 * controller subscribes, places a player, announces the level and then ends the opening by hand
 * through the stored callback. That order matters, because an announcement before the first frame
 * finds no listener and one without a player makes the scene quit. Tests that loop over a table
 * clear the scene, the statics and the log between cases. The last test loads the shipped level
 * scene with the real transition instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/core/InGamePlayerBar.h"
#include "game/core/PanelBoostItems.h"
#include "game/core/PanelPause.h"
#include "game/core/PanelRivive.h"
#include "game/core/PlatformerCore.h"
#include "game/core/Player.h"
#include "game/frame/GameFrame.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/services/TrackingManager.h"
#include "support/ProgramStatics.h"

using namespace game;

namespace {

using engine::Vector2;

/// A request to open the scene, as the transition would get it.
struct MaskIn {
    Vector2 position;
    std::string mode;
    // Kept and not run at once, so that a test decides when the opening ends and can look at the
    // state before it.
    GameController::GameCallback callback;
};

/// What the level's hub saw while the controller ran.
struct HubLog {
    int loadMap = 0;
    int ready = 0;
    int readyPlay = 0;
    std::vector<QuitGameReason> quits;
    std::vector<MaskIn> maskIns;
    std::vector<std::pair<QuitGameReason, std::string>> maskOuts;
    std::vector<std::pair<Vector2, bool>> maskMoves;
    // Arguments in the order they were raised. A repeated value would show, so the tests also
    // prove that the event comes on a change and not on each frame.
    std::vector<bool> noInternet;
    std::vector<bool> stops;
    // An empty entry would be a revival without a position, which differs from one at (0, 0).
    std::vector<std::optional<Vector2>> revivals;
    /// Whether the controller already listened for the level when the run was prepared.
    bool listeningAtLoadMap = false;
};

void RegisterComponents() {
    engine::UiModule::RegisterComponents();
    engine::AudioModule::RegisterComponents();
    engine::AnimationModule::RegisterComponents();
    GameFrame::RegisterComponents();
    engine::RenderModule::RegisterComponents();
    engine::Physics2D::RegisterComponents();
    PlatformerCore::RegisterComponents();
    // Shipped levels and prefabs also name the level objects.
    game::GameComponents::RegisterAll();
}

/// The source tree: from the test runner, or else from where this file was compiled.
std::string SourceDir() {
    // The value is used as it stands, without a trailing slash, because the callers append paths
    // such as "/content/audio.json".
    if (const char* root = std::getenv("GAME_SOURCE_DIR")) return root;
    const std::string self = __FILE__;
    const std::string tail = "/tests/game/core/GamePlaySceneTest.cpp";
    // Cuts the known tail off: "/src/tests/game/core/GamePlaySceneTest.cpp" gives "/src". Only the
    // lengths are compared. A path relative to the root lacks the leading slash, is one character
    // shorter than the tail and gives ".", the working directory.
    return self.size() > tail.size() ? self.substr(0, self.size() - tail.size()) : ".";
}

// Holds the scene, its HUD parts and the log of events. Its helpers are steps to be combined:
// OpenLevel for the usual start, or BuildScene, PlacePlayer and LevelReady one by one when a test
// has to look between them.
class GamePlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponents();
        // Has to be set before the scene's first frame, since a controller that finds no
        // configuration then neither starts nor subscribes.
        MainModel::configLoaded = true;
        m_listener = &engine::GameObject::Create("hub-listener");
        engine::Engine::DontDestroyOnLoad(*m_listener);  // it outlives a scene change
        Listen();
    }

    // The type_identity_t keeps the handler out of template deduction, so A comes from the event
    // alone. With quitEvent, A is QuitGameReason and the lambda then converts to
    // std::function<void(QuitGameReason)>. Deducing from the lambda as well would fail to compile.
    template <class... A>
    void On(engine::Event<A...>& event, std::type_identity_t<std::function<void(A...)>> handler) {
        event.AddCallback(m_listener, std::move(handler));
    }

    void Listen() {
        On(GameController::loadMapEvent, [this] {
            ++hub.loadMap;
            // Read while the event is being raised, because the order is the point: a controller
            // that prepared the run first and subscribed afterwards could miss a level that loads
            // quickly.
            hub.listeningAtLoadMap = GameController::levelLoadedEvent.Count() > 0;
        });
        On(GameController::readyEvent, [this] { ++hub.ready; });
        On(GameController::readyPlayEvent, [this] { ++hub.readyPlay; });
        On(GameController::quitEvent, [this](QuitGameReason r) { hub.quits.push_back(r); });
        On(GameController::onMaskSceneOutEvent,
           [this](QuitGameReason r, const std::string& mode) { hub.maskOuts.emplace_back(r, mode); });
        On(GameController::updatePosMaskEvent,
           [this](Vector2 at, bool force) { hub.maskMoves.emplace_back(at, force); });
        On(GameController::onNoInternetEvent, [this](bool shown) { hub.noInternet.push_back(shown); });
        On(GameController::stopPlayerEvent, [this](bool finish) { hub.stops.push_back(finish); });
        On(GameController::loadSavePointEvent, [this](std::optional<Vector2> at) { hub.revivals.push_back(at); });
    }

    /// Records the opening requests instead of a transition (the template test uses the real one).
    void StandInForTheTransition() {
        On(GameController::onMaskSceneInEvent,
           [this](Vector2 at, const std::string& mode, GameController::GameCallback done) {
               // Storing the callback leaves the opening pending until FinishOpening runs it.
               hub.maskIns.push_back({at, mode, std::move(done)});
           });
    }

    // Makes a HUD part under the given parent. Components that the caller adds afterwards to an
    // inactive part are added while it is already hidden, as with the revive panel.
    static engine::GameObject& Ui(const std::string& name, engine::GameObject& parent, bool active = true) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetParent(&parent.transform(), false);
        object.AddComponent<engine::RectTransform>();
        object.SetActive(active);
        return object;
    }

    /// A controller with the HUD parts it drives, built in code; its first frame has not run.
    GamePlayScene& BuildScene() {
        auto& root = engine::GameObject::Create("mode-normal");
        // The references are filled in only after AddComponent, so the controller can rely on them
        // from its first frame on, not while it is being added.
        scene = root.AddComponent<GamePlayScene>();
        auto& canvasObject = Ui("canvas", root);
        canvas = canvasObject.AddComponent<engine::Canvas>();
        auto& bar = Ui("player-bar", canvasObject);
        scene->m_playerBar = bar.AddComponent<InGamePlayerBar>();
        // The avatar and the heart are given to no field of the controller. Their names under the
        // player bar are the only link, so renaming them here breaks the heart tests.
        avatar = &Ui("avatar", bar);
        // Away from the origin, so a heart that starts at the avatar can be told from one that was
        // never placed.
        avatar->transform().SetLocalPosition({-500, 300, 0});
        heart = &Ui("item-heart", bar, false);
        heart->AddComponent<engine::Image>();
        pauseButton = &Ui("button-pause", canvasObject);
        spinButton = &Ui("button-spin", canvasObject);
        bossBar = &Ui("boss-bar", canvasObject, false);
        keyIcon = &Ui("key-target", canvasObject, false);
        pausePanel = &Ui("panel-pause", canvasObject, false);
        revivePanel = &Ui("panel-revive", canvasObject, false);
        revivePanel->AddComponent<PanelRivive>();
        spinPanel = &Ui("panel-spin", canvasObject, false);
        boostPanel = &Ui("panel-boost-items", canvasObject, false);
        scene->m_buttonPause = *pauseButton;
        scene->m_bossBar = *bossBar;
        scene->m_keyTarget = keyIcon->transform();
        scene->m_panelPause = *pausePanel;
        scene->m_panelRivive = *revivePanel;
        scene->m_panelSpin = *spinPanel;
        scene->m_panelBoostItems = boostPanel->AddComponent<PanelBoostItems>();
        // The parts that a cutscene hides. The pause button is also in the list, although its
        // return depends on the map level as well.
        scene->m_hiddenCutSceneUI = {engine::Ref<engine::GameObject>(bar),
                                     engine::Ref<engine::GameObject>(*pauseButton),
                                     engine::Ref<engine::GameObject>(*spinButton)};
        return *scene;
    }

    static Player& PlacePlayer(Vector2 at) {
        auto& object = engine::GameObject::Create("player");
        object.transform().SetPosition({at.x, at.y, 0});
        return *object.AddComponent<Player>();
    }

    /// Builds the scene, runs its first frame, places a player and announces the level.
    void OpenLevel(Vector2 playerAt = {3, 2}) {
        StandInForTheTransition();
        BuildScene();
        // The controller subscribes to the level's announcement during this frame. Without it
        // LevelReady below would reach nobody.
        harness.Frames(1);
        // The player has to exist before the announcement, or the scene leaves with Back instead
        // of opening.
        player = &PlacePlayer(playerAt);
        GameController::LevelReady();
    }

    /// Runs the opening's callback as the transition does when it has finished.
    void FinishOpening() {
        // A failed ASSERT returns from this helper only, so the calling test goes on. The check
        // still keeps the index below in range.
        ASSERT_EQ(hub.maskIns.size(), 1u);
        ASSERT_TRUE(hub.maskIns[0].callback);
        hub.maskIns[0].callback();
    }

    /// Clears the scene, the hub and the models for the next case of a table.
    void NextCase() {
        // The scene goes before the statics are reset, so its teardown still meets the events it
        // subscribed to.
        engine::DestroyImmediate(&scene->gameObject());
        if (player) engine::DestroyImmediate(&player->gameObject());
        player = nullptr;
        // The hub's handlers are renewed by Listen below and the configuration flag is set again,
        // so each case starts as after SetUp. The listener object itself is kept.
        test_support::ResetProgramStatics();
        MainModel::configLoaded = true;
        hub = {};
        Listen();
    }

    /// The audio service with the shipped clips, on a silent backend.
    static void InstallSound() {
        engine::AudioModule::Install(std::make_shared<engine::NullAudioBackend>());
        // If a table fails to load, the helper returns here without a SoundManager, and the
        // calling test carries on with the failure recorded.
        ASSERT_TRUE(engine::AudioClipTable::Main().Load(SourceDir() + "/content/audio.json"));
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(SourceDir() + "/content/catalog.json"));
        engine::GameObject::Create("sound-manager").AddComponent<SoundManager>();
    }

    engine::Harness harness;
    engine::LogCapture log;
    HubLog hub;
    engine::GameObject* m_listener = nullptr;
    // The pointers from here on own nothing. BuildScene sets them anew, and after NextCase they
    // refer to destroyed objects until it runs again. Only player is put back to null, because not
    // every test places one.
    GamePlayScene* scene = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* avatar = nullptr;
    engine::GameObject* heart = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* spinButton = nullptr;
    engine::GameObject* bossBar = nullptr;
    engine::GameObject* keyIcon = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* revivePanel = nullptr;
    engine::GameObject* spinPanel = nullptr;
    engine::GameObject* boostPanel = nullptr;
    Player* player = nullptr;
};

}  // namespace

// ---- The road of a level ---------------------------------------------------------------------

TEST_F(GamePlaySceneTest, TheFirstFrameListensThenPreparesTheRunAndTheLevelOpensAroundThePlayer) {
    auto& camera = engine::GameObject::Create("main-camera");
    // The tag is what marks this camera as the main one, and the canvas is expected to have it
    // once the level is announced.
    camera.tag = "MainCamera";
    engine::Camera* mainCamera = camera.AddComponent<engine::Camera>();
    StandInForTheTransition();
    BuildScene();
    EXPECT_EQ(hub.loadMap, 0);  // nothing before the first frame
    harness.Frames(1);
    EXPECT_TRUE(scene->started());
    EXPECT_EQ(hub.loadMap, 1);
    // Proves the order inside the first frame: subscribed first, run prepared second.
    EXPECT_TRUE(hub.listeningAtLoadMap);
    EXPECT_EQ(GamePlayScene::keyTarget.Get(), &keyIcon->transform());

    player = &PlacePlayer({3, 2});
    GameController::LevelReady();
    EXPECT_EQ(canvas->worldCamera(), mainCamera);
    EXPECT_EQ(scene->player(), &player->gameObject());
    ASSERT_EQ(hub.maskIns.size(), 1u);
    // The opening is centred one unit above the player's position: (3, 2) + (0, 1) = (3, 3).
    EXPECT_EQ(hub.maskIns[0].position, Vector2(3, 3));
    EXPECT_EQ(hub.maskIns[0].mode, "Normal");
    // The announcement alone does not make the scene ready. That waits for the transition's
    // callback.
    EXPECT_FALSE(scene->ready());
    EXPECT_EQ(hub.ready, 0);

    FinishOpening();
    EXPECT_TRUE(scene->ready());
    EXPECT_EQ(hub.ready, 1);
    EXPECT_TRUE(hub.quits.empty());
}

TEST_F(GamePlaySceneTest, ALevelWithoutAPlayerIsLeftWithBack) {
    StandInForTheTransition();
    BuildScene();
    harness.Frames(1);
    GameController::LevelReady();
    // No opening is requested, but the closing transition still runs, so the level is left by the
    // normal way out.
    EXPECT_TRUE(hub.maskIns.empty());
    EXPECT_EQ(hub.quits, (std::vector<QuitGameReason>{QuitGameReason::Back}));
    ASSERT_EQ(hub.maskOuts.size(), 1u);
    EXPECT_EQ(hub.maskOuts[0].first, QuitGameReason::Back);
    EXPECT_EQ(hub.maskOuts[0].second, "Normal");
    // With no player there is nothing to follow, so even later frames must not move the mask.
    harness.Frames(3);
    EXPECT_TRUE(hub.maskMoves.empty());
}

TEST_F(GamePlaySceneTest, WithoutTheConfigurationTheSceneDoesNothing) {
    MainModel::configLoaded = false;
    StandInForTheTransition();
    BuildScene();
    harness.Frames(2);
    EXPECT_FALSE(scene->started());
    EXPECT_EQ(hub.loadMap, 0);
    PlacePlayer({0, 0});
    GameController::LevelReady();
    EXPECT_TRUE(hub.maskIns.empty());
    // Zero listeners shows that the controller never subscribed, and not merely that it ignored
    // the announcement.
    EXPECT_EQ(GameController::levelLoadedEvent.Count(), 0u);
}

TEST_F(GamePlaySceneTest, TheOpeningIsRecentredExactlyOnceTheFrameAfterItStarts) {
    OpenLevel({3, 2});
    EXPECT_TRUE(hub.maskMoves.empty());
    player->transform().SetPosition({5, -1, 0});  // it fell after being placed
    harness.Frames(1);
    ASSERT_EQ(hub.maskMoves.size(), 1u);
    // The new position is read a frame later and raised by one: (5, -1) + (0, 1) = (5, 0). The
    // second argument stays false here and is true only for the closing.
    EXPECT_EQ(hub.maskMoves[0].first, Vector2(5, 0));
    EXPECT_FALSE(hub.maskMoves[0].second);
    // A further move must not be followed, neither while the opening runs nor after it has ended,
    // so the count below stays at 1.
    player->transform().SetPosition({9, 9, 0});
    harness.Frames(10);
    FinishOpening();
    harness.Frames(3);
    EXPECT_EQ(hub.maskMoves.size(), 1u);
}

TEST_F(GamePlaySceneTest, AnOpeningThatEndsAfterTheSceneIsGoneIsIgnored) {
    OpenLevel();
    // The log still holds the opening's callback, which thus outlives the controller it was made
    // by.
    engine::Destroy(&scene->gameObject());
    harness.Frames(1);
    FinishOpening();  // must not touch the destroyed controller
    EXPECT_EQ(hub.ready, 0);
    EXPECT_EQ(GameController::levelLoadedEvent.Count(), 0u);
    EXPECT_EQ(GamePlayScene::keyTarget.Get(), nullptr);
}

TEST_F(GamePlaySceneTest, QuittingClosesTheSceneWithTheReason) {
    OpenLevel();
    FinishOpening();
    pausePanel->SetActive(true);
    revivePanel->SetActive(true);
    GameController::Quit(QuitGameReason::Fail);
    EXPECT_FALSE(scene->ready());
    // The flag passed along with the stop is false for a failure.
    EXPECT_EQ(hub.stops, (std::vector<bool>{false}));
    // Panels left open would cover the closing transition, so both have to be hidden by the quit
    // itself.
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_FALSE(revivePanel->activeSelf());
    ASSERT_EQ(hub.maskOuts.size(), 1u);
    EXPECT_EQ(hub.maskOuts[0].first, QuitGameReason::Fail);
    EXPECT_EQ(hub.maskOuts[0].second, "Normal");
}

TEST_F(GamePlaySceneTest, TheClosingIrisNarrowsOntoThePlayerAndOntoItsFeetAfterAFailure) {
    struct Case {
        QuitGameReason reason;
        Vector2 offset;
    };
    // Only Fail closes on the player's own position, (3, 2). The other three reasons use the point
    // one unit higher, (3, 3).
    for (const Case c : {Case{QuitGameReason::Fail, {0, 0}}, Case{QuitGameReason::Win, {0, 1}},
                         Case{QuitGameReason::Restart, {0, 1}}, Case{QuitGameReason::Back, {0, 1}}}) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        OpenLevel({3, 2});
        FinishOpening();
        harness.Frames(1);
        // The frame before has recorded the opening's recentring. Dropping it leaves the closing's
        // single move as the only entry.
        hub.maskMoves.clear();
        GameController::Quit(c.reason);
        EXPECT_EQ(scene->bonusMaskPos(), c.offset);
        ASSERT_EQ(hub.maskMoves.size(), 1u);
        EXPECT_EQ(hub.maskMoves[0].first, Vector2(3, 2) + c.offset);
        EXPECT_TRUE(hub.maskMoves[0].second);
        NextCase();
    }
}

// ---- Connectivity ----------------------------------------------------------------------------

TEST_F(GamePlaySceneTest, BeingOfflineFreezesTheLevelsAboveTheThresholdUntilTheNetworkIsBack) {
    // Each row changes one condition of the first, so a row that does not freeze shows that this
    // condition alone is enough to prevent it. Stored level 5 is map level 6 and freezes, while
    // stored 4 is map level 5 and does not, so the level has to be above 5.
    struct Case {
        const char* what;
        int storedLevel;  // map level = stored + 1
        bool showNoInternet;
        bool finishOpening;
        bool freezes;
    };
    const Case cases[] = {
        {"above the threshold", 5, true, true, true},
        {"at the threshold", 4, true, true, false},
        {"switched off remotely", 5, false, true, false},
        {"before the opening has finished", 5, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainModel::SaveMapLevel(c.storedLevel);
        MainModel::GetMapLevel();
        RemoteConfig::showNoInternet = c.showNoInternet;
        OpenLevel();
        if (c.finishOpening) FinishOpening();
        harness.Frames(1);
        // Connectivity is switched only after the opening and one connected frame, so the freeze
        // has to come from a change noticed during play.
        engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
        harness.Frames(2);
        EXPECT_EQ(engine::Time::timeScale, c.freezes ? 0.0f : 1.0f);
        // Two offline frames add a single true. Cases that do not freeze raise nothing at all, not
        // even a false.
        EXPECT_EQ(hub.noInternet, c.freezes ? (std::vector<bool>{false, true}) : std::vector<bool>{});

        // A carrier network counts as connected here, and the next test does the same with a local
        // one.
        engine::Application::internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
        harness.Frames(1);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        if (c.freezes) {
            EXPECT_EQ(hub.noInternet.back(), false);
        }

        NextCase();
    }
}

TEST_F(GamePlaySceneTest, TheNetworkCheckKeepsPausesAndSlowMotionsAndAResumeWhileOfflineStaysFrozen) {
    // Stored 9 is map level 10, well above the threshold, so the network check is active
    // throughout.
    MainModel::SaveMapLevel(9);
    MainModel::GetMapLevel();
    OpenLevel();
    FinishOpening();
    harness.Frames(1);

    // A slow motion of another owner while connected is not put back to 1.
    const TimeScaleArbiter::SlowMotionId slow = TimeScaleArbiter::BeginSlowMotion(0.3f);
    // Connected frames must leave the scale alone. A check that wrote 1 each frame would cancel
    // the 0.3 at once.
    harness.Frames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.3f);
    TimeScaleArbiter::EndSlowMotion(slow);

    // Offline: a panel that resumes the level does not unfreeze it.
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    harness.Frames(1);
    GameController::PauseAllProcessGame(true);
    GameController::PauseAllProcessGame(false);
    // Checked right after the resume and again after a frame: the scale must not jump to 1 even
    // for the moment before the next check.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    harness.Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);

    // Back online while the pause panel holds the level: it stays paused.
    GameController::PauseAllProcessGame(true);
    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The connection returns and the last false is raised, yet the pause still holds time at 0.
    // The two holds are independent, and the scale goes back to 1 only when both are gone.
    harness.Frames(2);
    EXPECT_TRUE(MainModel::paused);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(hub.noInternet, (std::vector<bool>{false, true, false}));
    GameController::PauseAllProcessGame(false);
    harness.Frames(1);
    EXPECT_FALSE(MainModel::paused);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// ---- Play, panels and HUD --------------------------------------------------------------------

TEST_F(GamePlaySceneTest, TheGoalStartsPlayUnlessABossBarShowsAndABossStartsItWithoutAnOffer) {
    InstallSound();
    OpenLevel();
    GameController::UpdateTarget(TargetType::Star);
    EXPECT_EQ(hub.readyPlay, 1);
    bossBar->SetActive(true);
    GameController::UpdateTarget(TargetType::Star);
    // The count stays at 1: with the boss bar showing, a new goal does not start play.
    EXPECT_EQ(hub.readyPlay, 1);

    // Starts other music first, so the clip found below proves a change and not merely that
    // something plays.
    SoundManager::PlaySound("music-game-1", true, true);
    GameController::ActiveBoss(nullptr, true);
    EXPECT_TRUE(boostPanel->activeSelf());
    EXPECT_EQ(hub.readyPlay, 1);  // play waits for the offer to close
    engine::AudioSource* music = SoundManager::Music();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip, nullptr);
    EXPECT_EQ(music->clip->name, "music_boss");
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->isPlaying());

    // The same call with false closes the offer and starts play, which brings the count from 1 to
    // 2.
    GameController::ActiveBoss(nullptr, false);
    EXPECT_FALSE(boostPanel->activeSelf());
    EXPECT_EQ(hub.readyPlay, 2);
}

TEST_F(GamePlaySceneTest, PanelsPauseTheLevelAndTheButtonsOpenThem) {
    OpenLevel();
    GameController::PauseAllProcessGame(true);
    EXPECT_TRUE(MainModel::paused);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    GameController::PauseAllProcessGame(false);
    EXPECT_FALSE(MainModel::paused);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // The handler is found by its name as text, so a renamed method still compiles and fails only
    // here. The ASSERT needs a receiver to have taken the message.
    ASSERT_TRUE(scene->gameObject().SendMessage("ShowPanelPauseOnclick"));
    EXPECT_TRUE(pausePanel->activeSelf());
    ASSERT_TRUE(scene->gameObject().SendMessage("ShowPannelSpinOnclick"));
    EXPECT_TRUE(spinPanel->activeSelf());
    // Both panels are bare objects in this HUD, without components of their own, so the pause has
    // to come from the controller's handlers.
    EXPECT_TRUE(MainModel::paused);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);

    GameController::reviveEvent.Invoke(7);
    EXPECT_TRUE(revivePanel->activeSelf());
    // The number given to the event has to reach the panel as its remaining count, as well as
    // opening it.
    EXPECT_EQ(revivePanel->GetComponent<PanelRivive>()->remaining(), 7);
}

TEST_F(GamePlaySceneTest, CutscenesHideTheHudAndThePauseButtonComesBackOnlyFromItsLevel) {
    struct Case {
        int storedLevel;
        bool pauseShown;
    };
    for (const Case c : {Case{2, true}, Case{1, false}}) {  // map levels 3 and 2; the gate is 3
        SCOPED_TRACE(c.storedLevel);
        MainModel::SaveMapLevel(c.storedLevel);
        OpenLevel();
        // The last argument tells the start (false) from the end (true) of the transition. Only
        // the start hides the HUD.
        CutSceneController::DoCutSceneTransition(true, 2.0f, false);
        EXPECT_FALSE(scene->m_playerBar->gameObject().activeSelf());
        EXPECT_FALSE(pauseButton->activeSelf());
        EXPECT_FALSE(spinButton->activeSelf());
        CutSceneController::DoCutSceneTransition(true, 2.0f, true);  // the end changes nothing here
        EXPECT_FALSE(spinButton->activeSelf());
        // This call, not the end of the cutscene, brings the HUD back. The bar and the spin button
        // return on any level, the pause button only if the map level is at least 3.
        GameController::ActiveUI(true);
        EXPECT_TRUE(scene->m_playerBar->gameObject().activeSelf());
        EXPECT_TRUE(spinButton->activeSelf());
        EXPECT_EQ(pauseButton->activeSelf(), c.pauseShown);
        NextCase();
    }
}

// ---- Revival heart ---------------------------------------------------------------------------

TEST_F(GamePlaySceneTest, TheRevivalHeartFliesFromTheAvatarToTheSavePointAndThenRevives) {
    OpenLevel();
    FinishOpening();
    MainModel::savePoint = Vector2(12, 4);
    // Read in world space before the flight begins, because the heart moves in world space and the
    // avatar's local position would not compare.
    const engine::Vector3 avatarAt = avatar->transform().position();
    GameController::buffHeartEvent.Invoke(Vector2(12, 4));
    auto* image = heart->GetComponent<engine::Image>();
    EXPECT_TRUE(heart->activeSelf());
    EXPECT_FLOAT_EQ(heart->transform().position().x, avatarAt.x);
    EXPECT_FLOAT_EQ(heart->transform().position().y, avatarAt.y);
    // The heart starts invisible in two ways, with scale 0 and alpha 0, and both grow to 1 while
    // it appears.
    EXPECT_FLOAT_EQ(heart->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);

    // The extra 0.02 goes past the end of the appearing, so the flight has already run for 0.02.
    harness.Step(GamePlayScene::HEART_APPEAR_TIME + 0.02);
    EXPECT_NEAR(heart->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);
    EXPECT_TRUE(hub.revivals.empty());

    // The flight is now 0.02 - 0.1 = 0.08 short of its end, so no revival may have come yet. The
    // next step of 0.15 carries it 0.07 beyond.
    harness.Step(GamePlayScene::HEART_FLIGHT_TIME - 0.1);
    EXPECT_TRUE(hub.revivals.empty());
    harness.Step(0.15);
    EXPECT_FALSE(heart->activeSelf());
    ASSERT_EQ(hub.revivals.size(), 1u);
    EXPECT_EQ(hub.revivals[0], std::optional<Vector2>(Vector2(12, 4)));
    EXPECT_NEAR(heart->transform().position().x, 12.0f, 1e-3f);
    EXPECT_NEAR(heart->transform().position().y, 4.0f, 1e-3f);
}

TEST_F(GamePlaySceneTest, ThePetHeartStartsAtThePetAndASecondFlightDoesNotLoseTheFirstRevival) {
    OpenLevel();
    FinishOpening();
    // The first point is the destination and the second the pet's place, where the heart has to
    // start.
    GameController::buffPetHeartEvent.Invoke(Vector2(12, 4), Vector2(-2, 7));
    EXPECT_FLOAT_EQ(heart->transform().position().x, -2.0f);
    EXPECT_FLOAT_EQ(heart->transform().position().y, 7.0f);
    harness.Step(0.3);
    // There is one heart picture for both flights. Starting the second ends the first early, and
    // its revival is raised at once, or the player of the first would never come back.
    GameController::buffHeartEvent.Invoke(Vector2(1, 1));
    EXPECT_EQ(hub.revivals.size(), 1u);
    // The whole time of the second flight with 0.05 to spare. Exactly 2 also shows that the
    // interrupted flight did not revive again.
    harness.Step(GamePlayScene::HEART_APPEAR_TIME + GamePlayScene::HEART_FLIGHT_TIME + 0.05);
    EXPECT_EQ(hub.revivals.size(), 2u);

    // Without the heart picture the revival still happens.
    engine::DestroyImmediate(heart);
    // No step follows, so the revival has to be raised directly when there is nothing to animate.
    GameController::buffHeartEvent.Invoke(Vector2(1, 1));
    EXPECT_EQ(hub.revivals.size(), 3u);
}

// ---- The shipped template --------------------------------------------------------------------

class GamePlaySceneTemplateTest : public GamePlaySceneTest {
protected:
    // Joins the captured messages for a failed check, since a scene that never gets ready gives no
    // other hint of the cause.
    std::string LogText() const {
        std::string text;
        for (const auto& entry : log.Entries()) text += entry.message + "\n";
        return text;
    }
    void SetUp() override {
        // The base goes first: it registers the components that the shipped content refers to. A
        // failed ASSERT in SetUp keeps the test body from running.
        GamePlaySceneTest::SetUp();
        // As the executable does: levels name their physics layers.
        ASSERT_TRUE(engine::Physics2D::LoadLayerConfig(SourceDir() + "/content/config/layers.json"));
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(SourceDir() + "/content/catalog.json"));
    }
};

TEST_F(GamePlaySceneTemplateTest, TheShippedTemplateOpensTheLevelSceneAndItsPauseButtonOpensThePanel) {
    // The second level of the list: the scene's loader places its shipped template.
    engine::GameObject& levels = engine::GameObject::Create("levels");
    levels.AddComponent<LevelConfig>()->levels = {"forest-1", "forest-2"};
    // Loading the scene would otherwise destroy the list of levels before it is used.
    engine::Engine::DontDestroyOnLoad(levels);
    // Stored 0 is map level 1, which just meets the limit of 1 set below, so the pause button is
    // shown and can be pressed.
    MainModel::SaveMapLevel(0);
    RemoteConfig::levelShowButtonPause = 1;  // the HUD shows the pause button from this map level on
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Level"));
    // The real transition ends after a time of its own, so the loop waits for the ready event and
    // gives up after 600 frames.
    for (int frame = 0; frame < 600 && hub.ready == 0; ++frame) harness.Frames(1);
    ASSERT_EQ(hub.ready, 1) << LogText();
    EXPECT_EQ(hub.loadMap, 1);
    EXPECT_TRUE(hub.quits.empty());

    auto* played = engine::GameObject::FindObjectOfType<GamePlayScene>();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->ready());
    // These references come from the shipped template and not from BuildScene, so a null one means
    // that the content and the controller's fields no longer match.
    EXPECT_NE(played->m_panelPause.Get(), nullptr);
    EXPECT_NE(played->m_panelRivive.Get(), nullptr);
    EXPECT_NE(played->m_panelSpin.Get(), nullptr);
    EXPECT_NE(played->m_panelBoostItems.Get(), nullptr);
    EXPECT_NE(played->m_playerBar.Get(), nullptr);
    EXPECT_NE(played->m_buttonPause.Get(), nullptr);
    EXPECT_NE(played->m_bossBar.Get(), nullptr);
    EXPECT_NE(GamePlayScene::keyTarget.Get(), nullptr);
    EXPECT_FALSE(played->m_hiddenCutSceneUI.empty());
    // The controller looks these two up by name, so the template has to keep both the names and
    // their place under the bar.
    ASSERT_NE(played->m_playerBar->transform().Find("avatar"), nullptr);
    ASSERT_NE(played->m_playerBar->transform().Find("item-heart"), nullptr);
    EXPECT_FALSE(played->m_playerBar->transform().Find("item-heart")->gameObject().activeSelf());
    EXPECT_FALSE(played->m_panelPause->activeSelf());

    const std::string hud = "level-root/mode-normal/canvas/";
    // Goes through the event system by path, unlike the direct messages above. A button that is
    // covered, hidden or not wired up would fail here.
    EXPECT_EQ(engine::EventSystem::Press(hud + "button-pause"), engine::PressResult::Clicked);
    harness.Frames(1);
    EXPECT_TRUE(played->m_panelPause->activeSelf());
    const std::string panel = hud + "panel-pause/";
    // The parts that the panel has to contain, each looked up by its full path. Only the close
    // button is pressed below.
    for (const char* child :
         {"music", "sound", "button-close", "button-restart", "button-home", "button-skip", "vibration"}) {
        SCOPED_TRACE(child);
        EXPECT_NE(engine::GameObject::Find(panel + child), nullptr);
    }
    EXPECT_TRUE(MainModel::paused);
    EXPECT_EQ(engine::EventSystem::Press(panel + "button-close"), engine::PressResult::Clicked);
    harness.Frames(1);
    EXPECT_FALSE(played->m_panelPause->activeSelf());
    EXPECT_FALSE(MainModel::paused);
    // The log covers the run from the fixture's creation, so an error during loading also fails
    // the test although the scene opened.
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}
