/*
 * Runs the asset manager's start-up and its later scene loads frame by frame on a headless engine,
 * then the level root that builds a mode's template and lets the next scene in. The usual path is
 * MakeManager, RunStartup until isStarting() turns false, ActiveScene to permit the switch, and a
 * few more frames before the active scene is read. Loading and activation are separate steps, so
 * the tests look at the state between them. Loaded scenes are reported through the static
 * completeEvent into s_states, which the tests compare with the scene they expect.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "GameComponents.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameController.h"
#include "game/core/GameSceneManager.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameFrame.h"
#include "game/frame/MainModel.h"
#include "game/frame/SceneState.h"
#include "game/frame/SoundManager.h"
#include "game/frame/StartupComponents.h"
#include "game/frame/SystemVariable.h"
#include "game/frame/TimeScaleArbiter.h"

namespace {

using game::GameAssetManager;
using game::GameSceneManager;
using game::ModeType;
using game::QuitGameReason;
using game::SceneState;

/// The shipped catalog and components, with the asset manager's start-up run until its first
/// scene waits.
class StartupFixture : public game_tests::FrameFixture {
protected:
    // The base call comes first because it builds the engine harness at the fixed clock, which the
    // rest of the set-up works on.
    void SetUp() override {
        FrameFixture::SetUp();
        game_tests::RegisterGameComponents();
        ASSERT_TRUE(
            engine::AssetCatalog::Main().Load(std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/catalog.json"));
        // The flag is static, so it is lowered here: a true value seen later must come from the
        // start-up under test.
        game::SystemVariable::assetReady = false;
        // Cleared before adding, so RecordState is the one listener. Registered twice, it would
        // record each state twice and break the comparisons with a one-element list.
        GameAssetManager::completeEvent.Clear();
        GameAssetManager::completeEvent.Add(&RecordState);
        s_states.clear();
        MakeConfigLoader();
        MakeLevelConfig({"1", "2"});
        // The home scene's controller expects the saved model the loading scene loads first.
        LoadShippedConfig();
    }
    void TearDown() override { FrameFixture::TearDown(); }
    // Static so that it can be given to completeEvent as a plain function pointer; it therefore
    // writes to static storage.
    static void RecordState(SceneState state) { s_states.push_back(state); }

    // Makes the manager without running a frame, so a test can still change its fields before the
    // start-up reads them.
    GameAssetManager& MakeManager() {
        auto& object = engine::GameObject::Create("asset-manager");
        return *object.AddComponent<GameAssetManager>();
    }
    /// Frames until the start-up load has finished (bounded).
    void RunStartup(GameAssetManager& manager) {
        // One frame at a time, so the loop stops on the first frame after which the start-up is
        // over; 120 frames is the limit for a start-up that hangs.
        for (int i = 0; i < 120 && manager.isStarting(); ++i) m_harness->Frames(1);
        // A fatal assertion leaves only this helper, so the calling test carries on with its next
        // line after a failure.
        ASSERT_FALSE(manager.isStarting());
    }

    // Outlives the single test because it is static, hence the clear in SetUp.
    static inline std::vector<SceneState> s_states;
};

// Runs the whole start-up twice in one test: with forcePlayBegin true the first scene is Game and
// the active scene becomes "Level", with false it is Home and "Home". Each pass has to undo what
// it leaves behind, since SetUp and TearDown do not run between passes.
TEST_F(StartupFixture, FirstSceneFollowsForcePlayBeginAndWaitsForActivation) {
    for (bool force : {true, false}) {
        SCOPED_TRACE(force);
        game::RemoteConfig::forcePlayBegin = force;
        game::SystemVariable::assetReady = false;
        s_states.clear();
        MakeConfigLoader();
        MakeLevelConfig({"1", "2"});
        // Read before the start-up runs, so the later comparison shows that the scene has not
        // changed while the loaded one waits.
        const std::string loadingScene = engine::Engine::ActiveScene().name();
        GameAssetManager& manager = MakeManager();
        RunStartup(manager);
        const SceneState expected = force ? SceneState::Game : SceneState::Home;
        // The streamed part is evaluated only when the assertion fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(manager.missing().empty()) << manager.missing().front();
        EXPECT_TRUE(game::SystemVariable::assetReady);
        EXPECT_EQ(s_states, std::vector<SceneState>{expected});
        EXPECT_TRUE(game::ConfigLoader::instance->games.weapons.size() > 0);
        EXPECT_TRUE(game::SoundManager::s_api);

        // Extra frames after the load has finished: a scene that activated without permission
        // would show up here.
        m_harness->Frames(5);
        EXPECT_EQ(engine::Engine::ActiveScene().name(), loadingScene) << "activated before ActiveScene";
        manager.ActiveScene();
        m_harness->Frames(2);
        EXPECT_EQ(engine::Engine::ActiveScene().name(), force ? "Level" : "Home");
        // The manager survives scene switches, so it is destroyed by hand before the next pass
        // makes another. The sound service is removed too, if there is one.
        engine::Destroy(&manager.gameObject());
        if (auto* sound = game::SoundManager::s_api.Get()) engine::Destroy(&sound->gameObject());
        m_harness->Frames(1);
        GameAssetManager::api = nullptr;
        engine::Engine::LoadSceneNow("Loading");
    }
}

// Follows one manager through Home, Level and Home again, to check that each LoadScene starts with
// the permission withdrawn.
TEST_F(StartupFixture, LaterLoadsResetTheGateAndAnEarlyActivationCounts) {
    game::RemoteConfig::forcePlayBegin = false;
    GameAssetManager& manager = MakeManager();
    RunStartup(manager);
    manager.ActiveScene();
    m_harness->Frames(2);
    ASSERT_EQ(engine::Engine::ActiveScene().name(), "Home");

    // An ActiveScene made before the load started does not carry over.
    manager.LoadScene(SceneState::Game);
    EXPECT_FALSE(manager.activeSceneAllowed());
    // Ten frames let the load finish without permission. The last recorded state is then Game
    // while the active scene is still Home, so completeEvent tells of loading, not of activation.
    for (int i = 0; i < 10; ++i) m_harness->Frames(1);
    EXPECT_EQ(s_states.back(), SceneState::Game);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Home");

    // Allowed while still loading: it activates as soon as it has loaded. A hold on the time scale
    // taken in the scene left does not carry over.
    game::TimeScaleArbiter::SetPause(game::TimeScaleArbiter::Pause::Menu, true);
    manager.ActiveScene();
    m_harness->Frames(2);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Level");
    EXPECT_FALSE(game::TimeScaleArbiter::IsPaused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    manager.LoadScene(SceneState::Home);
    // Permission is given with no frame between it and LoadScene; the six frames then cover the
    // load as well as the switch.
    manager.ActiveScene();
    m_harness->Frames(6);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Home");
    EXPECT_EQ(GameAssetManager::api.Get(), &manager) << "the manager survives scene switches";
}

// A configuration that cannot be loaded ends the start-up without raising assetReady or reporting
// a scene, and the same manager can then be started again.
TEST_F(StartupFixture, MissingConfigurationKeepsTheLoadingScreenAndSaysWhat) {
    GameAssetManager& manager = MakeManager();
    manager.m_assetChallenges = "no-such-config";
    // isStarting() turns false after a failure too, so success has to be read from assetReady and
    // missing().
    RunStartup(manager);
    EXPECT_FALSE(game::SystemVariable::assetReady);
    EXPECT_TRUE(s_states.empty());
    ASSERT_EQ(manager.missing().size(), 1u);
    EXPECT_NE(manager.missing()[0].find("no-such-config"), std::string::npos);
    EXPECT_TRUE(m_log.Contains("no-such-config"));

    manager.m_assetChallenges = "challenge-config";
    // The retry has to drop the entry noted by the failed run, as missing() must be empty at the
    // end.
    manager.RetryStartup();
    RunStartup(manager);
    EXPECT_TRUE(game::SystemVariable::assetReady);
    EXPECT_TRUE(manager.missing().empty());
}

TEST_F(StartupFixture, SettingsAreFlushedOnPauseResumeFocusLossAndQuit) {
    MakeManager();
    m_harness->Frames(1);
    struct Case {
        void (*notify)();
        int saves;
    };
    // Gaining focus is the one notification that saves nothing. Quit comes last, after the
    // notifications a running app can receive repeatedly.
    const Case cases[] = {
        {[] { engine::Engine::NotifyApplicationPause(true); }, 1},
        {[] { engine::Engine::NotifyApplicationPause(false); }, 1},
        {[] { engine::Engine::NotifyApplicationFocus(true); }, 0},
        {[] { engine::Engine::NotifyApplicationFocus(false); }, 1},
        {[] { engine::Engine::NotifyApplicationQuit(); }, 1},
    };
    for (const Case& c : cases) {
        // Compares the count before and after, so earlier saves do not matter and a second save
        // for one notification fails as well.
        int before = engine::SettingsStore::SaveCount();
        c.notify();
        EXPECT_EQ(engine::SettingsStore::SaveCount() - before, c.saves);
    }
}

// Needs no fixture, as the two route functions are called with nothing but a reason.
TEST(SceneRouteTest, QuitReasonsLeadHomeOrToALevel) {
    struct Row {
        QuitGameReason reason;
        SceneState state;
        bool iris;
    };
    // The iris closes exactly the rows that lead Home. The values 9 and -1 are cast from plain
    // integers to show that an unlisted reason is handled like Back.
    const Row rows[] = {
        {QuitGameReason::Back, SceneState::Home, true},
        {QuitGameReason::Fail, SceneState::Home, true},
        {QuitGameReason::Win, SceneState::Home, true},
        {QuitGameReason::Restart, SceneState::Game, false},
        {QuitGameReason::Skip, SceneState::Game, false},
        {QuitGameReason::Next, SceneState::Game, false},
        {static_cast<QuitGameReason>(9), SceneState::Home, true},
        {static_cast<QuitGameReason>(-1), SceneState::Home, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(game::SceneRoute::StateFor(row.reason), row.state) << static_cast<int>(row.reason);
        EXPECT_EQ(game::SceneRoute::ClosesWithIris(row.reason), row.iris) << static_cast<int>(row.reason);
    }
}

// Adds the level root to the start-up fixture. Its tests set the static configLoaded flag, so
// TearDown lowers it before the base class takes the engine down.
class SceneRootTest : public StartupFixture {
protected:
    void TearDown() override {
        game::MainModel::configLoaded = false;
        StartupFixture::TearDown();
    }
    GameSceneManager& MakeRoot() {
        auto& object = engine::GameObject::Create("level-root");
        return *object.AddComponent<GameSceneManager>();
    }
};

TEST_F(SceneRootTest, EachModeBuildsItsTemplateUnderTheRoot) {
    const std::pair<ModeType, const char*> modes[] = {
        {ModeType::Normal, "mode-normal"},         {ModeType::Challenge, "mode-challenge"},
        {ModeType::Helicopter, "mode-helicopter"}, {ModeType::Moto, "mode-moto"},
        {ModeType::AutoFire, "mode-auto-fire"},
    };
    // As after the start-up: a mode's controller would otherwise send the app back to it.
    game::MainModel::configLoaded = true;
    GameSceneManager& root = MakeRoot();
    for (int i = 0; i < 10 && !root.currentScene(); ++i) m_harness->Frames(1);
    ASSERT_NE(root.currentScene(), nullptr) << "the first frame opens the played mode";
    for (const auto& [mode, name] : modes) {
        // A Ref turns false once its object is destroyed, which is how the loop below can tell
        // that the old template is gone.
        engine::Ref<engine::GameObject> before = root.currentScene();
        root.StartCoroutine(root.IOpenScene(mode));
        // Waits while the old template still lives or the new one is not there yet, for at most
        // ten frames.
        for (int i = 0; i < 10 && (before || !root.currentScene()); ++i) m_harness->Frames(1);
        ASSERT_NE(root.currentScene(), nullptr) << name;
        EXPECT_FALSE(before) << "the previous template is destroyed";
        EXPECT_EQ(root.currentScene()->name, name);
        EXPECT_EQ(root.currentScene()->transform().parent(), &root.transform());
    }
}

// A mode whose template is unset, missing or holds nothing to run never leaves an empty level
// scene: the reason is logged and the level closes towards home, as a level that cannot be
// placed does.
TEST_F(SceneRootTest, AModeWithNothingToRunLogsWhyAndGoesHome) {
    game::MainModel::configLoaded = true;
    auto& listener = engine::GameObject::Create("listener");
    std::vector<QuitGameReason> closings;
    // The callback captures the local vector by reference while the event is static, so the event
    // is cleared before the test ends.
    game::GameController::onMaskSceneOutEvent.AddCallback(
        &listener, std::function<void(QuitGameReason, const std::string&)>(
                       [&](QuitGameReason reason, const std::string&) { closings.push_back(reason); }));
    struct Case {
        std::string address;
        const char* why;
    };
    // The rows differ in how far opening gets, told apart by the logged text: no template to load,
    // a load that fails, and a template that loads but holds nothing to run.
    const Case cases[] = {
        {"", "the Normal mode has no template"},
        {"mode-no-such-template", "the template 'mode-no-such-template' of the Normal mode failed"},
        {"effect-blood", "the template 'effect-blood' of the Normal mode has nothing to run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        closings.clear();
        // Given a value first, so that finding it empty afterwards proves the run was left.
        game::MainModel::levelResult = game::LevelResult{};
        GameSceneManager& root = MakeRoot();
        root.m_game = c.address;
        m_harness->Frames(10);
        EXPECT_TRUE(m_log.Contains(engine::LogType::Error, c.why));
        // Compares the whole list, so closing twice within the ten frames would fail too.
        EXPECT_EQ(closings, std::vector<QuitGameReason>{QuitGameReason::Back});
        EXPECT_FALSE(game::MainModel::levelResult) << "the run is left, as a level that cannot be placed is";
        // Removed at once, so the next pass does not run beside this root.
        engine::DestroyImmediate(&root.gameObject());
    }
    game::GameController::onMaskSceneOutEvent.Clear();
}

TEST_F(SceneRootTest, ReadySceneActivatesOnceTheNextSceneHasLoaded) {
    game::RemoteConfig::forcePlayBegin = true;
    GameAssetManager& manager = MakeManager();
    RunStartup(manager);
    manager.ActiveScene();
    m_harness->Frames(2);
    ASSERT_EQ(engine::Engine::ActiveScene().name(), "Level");
    GameSceneManager& root = MakeRoot();
    m_harness->Frames(2);

    // Loaded already when the closing ends: allowed in the same frame.
    manager.LoadScene(SceneState::Home);
    for (int i = 0; i < 10 && !root.sceneLoaded(); ++i) m_harness->Frames(1);
    ASSERT_TRUE(root.sceneLoaded());
    // No frame runs between the event and the checks: the root gives the permission within the
    // call and drops its own loaded flag, ready for the next load.
    game::GameController::onReadySceneEvent.Invoke(ModeType::Normal, QuitGameReason::Win);
    EXPECT_TRUE(manager.activeSceneAllowed());
    EXPECT_FALSE(root.sceneLoaded());
    m_harness->Frames(2);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Home");

    // Not loaded yet: checked at each end of frame until it is.
    manager.LoadScene(SceneState::Game);
    auto& otherRoot = MakeRoot();
    // Raised before any frame has run since LoadScene, so permission must still be withheld here
    // and come during the bounded wait below.
    game::GameController::onReadySceneEvent.Invoke(ModeType::Normal, QuitGameReason::Restart);
    EXPECT_FALSE(manager.activeSceneAllowed());
    for (int i = 0; i < 10 && !manager.activeSceneAllowed(); ++i) m_harness->Frames(1);
    EXPECT_TRUE(manager.activeSceneAllowed());
    (void)otherRoot;
    m_harness->Frames(2);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Level");
}

}  // namespace
