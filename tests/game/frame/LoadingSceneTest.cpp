#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "GameComponents.h"
#include "engine/anim/Tweener.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameFrame.h"
#include "game/frame/LoadingScene.h"
#include "game/frame/StartupComponents.h"
#include "game/frame/SystemController.h"
#include "game/frame/SystemVariable.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/GameServices.h"
#include "game/services/TrackingManager.h"
#include "support/KitTestHost.h"

namespace {

using game::GameAssetManager;
using game::LoadingScene;
using game::SystemController;
using game::SystemVariable;

// One recorded hub event and the frame it was raised in, which lets the tests check order as well
// as spacing.
struct Raise {
    std::string what;
    int frame;
};

/// A loading screen built in code with the shipped catalog, its hub events recorded with the
/// frame they came in, and the analytics kit on a temporary folder (to see "LOADING_FINISH").
class LoadingSceneTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        game::GameServices::ConnectFrame();
        m_kit.emplace();
        game::TrackingManager::ResetStatics();

        engine::AudioModule::RegisterComponents();
        game::GameFrame::RegisterComponents();
        game::StartupComponents::Register();
        ASSERT_TRUE(
            engine::AssetCatalog::Main().Load(std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/catalog.json"));
        // The hub events are static, so handlers already attached are removed first and the
        // recorders are alone on them.
        ClearHub();
        SystemController::initAppOpenEvent.Add(+[] { Record("consent"); });
        SystemController::initFirebaseEvent.Add(+[] { Record("firebase"); });
        SystemController::initAppsflyerEvent.Add(+[] { Record("attribution"); });
        SystemController::initAdsEvent.Add(+[] { Record("ads"); });
        SystemController::loadingCompleteEvent.Add(&OnLoadingComplete);
        s_raises.clear();
        // Both flags start as true, so a test that expects false passes only if OnLoadingComplete
        // really ran and overwrote them.
        s_finishSentAtComplete = true;
        s_activeAtComplete = true;
        // These statics outlive a test. A ready flag or a manager pointer left behind would let
        // the next screen skip a wait.
        SystemVariable::assetReady = false;
        GameAssetManager::api = nullptr;
        game::AppOpenAdManager::instance = nullptr;
        engine::Device::Reset();
    }
    void TearDown() override {
        ClearHub();
        FrameFixture::TearDown();
        m_kit.reset();
    }
    static void ClearHub() {
        SystemController::initAppOpenEvent.Clear();
        SystemController::initFirebaseEvent.Clear();
        SystemController::initAppsflyerEvent.Clear();
        SystemController::initAdsEvent.Clear();
        SystemController::loadingCompleteEvent.Clear();
    }
    static void Record(const char* what) { s_raises.push_back({what, engine::Time::frameCount}); }
    // Searches the events still in the analytics queue without removing them, so it can be asked
    // more than once in a test.
    static bool FinishSent() {
        for (const auto& event : game::analytics::QELTTracking::Core()->Queue()) {
            if (event->AsMap().Find("event_name")->AsString() == "LOADING_FINISH") return true;
        }
        return false;
    }
    // Takes its snapshot inside the event, because what comes before or after loading-complete can
    // no longer be told once the frame is over.
    static void OnLoadingComplete() {
        Record("complete");
        s_finishSentAtComplete = FinishSent();
        GameAssetManager* assets = GameAssetManager::api.Get();
        s_activeAtComplete = assets && assets->activeSceneAllowed();
    }
    // Counts instead of returning a flag, so that a second loading-complete would show up.
    int CompleteCount() const {
        int n = 0;
        for (const Raise& r : s_raises) n += r.what == "complete";
        return n;
    }

    /// A loading screen with a bar, a background with `artworks` artworks and a hidden retry
    /// panel; woken at once (its creation steps run now).
    LoadingScene& MakeScreen(int artworks = 3, float assetWaitSeconds = LoadingScene::ASSET_WAIT_SECONDS) {
        auto* bar = engine::GameObject::Create("bar").AddComponent<engine::Image>();
        // Starts partly filled, so that a progress of 0 after creation proves the screen reset the
        // bar.
        bar->SetFillAmount(0.4f);
        auto* background = engine::GameObject::Create("background").AddComponent<engine::Image>();
        auto& panel = engine::GameObject::Create("retry-panel");
        auto* message = engine::GameObject::Create("message", &panel.transform()).AddComponent<engine::Text>();
        panel.SetActive(false);
        // Waking runs the creation steps, so the bar, artworks, panel and wait limit must all be
        // assigned while the object is dormant.
        auto& object = engine::GameObject::CreateDormant("loading");
        auto* screen = object.AddComponent<LoadingScene>();
        screen->m_process = bar;
        screen->m_background = background;
        // There are four names to draw from, so artworks must lie between 0 and 4.
        const char* names[] = {"background", "background-sky", "background-hills", "panel"};
        for (int i = 0; i < artworks; ++i) screen->m_backgroundSprites.push_back(names[i]);
        screen->m_retryPanel = &panel;
        screen->m_retryMessage = message;
        screen->m_assetWaitSeconds = assetWaitSeconds;
        object.WakeDormant();
        return *screen;
    }
    /// An asset manager that is only the activation gate (never started).
    GameAssetManager& MakeGate() {
        // The object is never woken. Nothing sets assetReady on its behalf, and the tests do that
        // by hand.
        auto& object = engine::GameObject::CreateDormant("asset-gate");
        auto* gate = object.AddComponent<GameAssetManager>();
        GameAssetManager::api = gate;
        return *gate;
    }
    /// A consent manager that never runs; the test ends its step.
    game::AppOpenAdManager& MakeConsent() {
        auto& object = engine::GameObject::CreateDormant("consent");
        auto* consent = object.AddComponent<game::AppOpenAdManager>();
        game::AppOpenAdManager::instance = consent;
        return *consent;
    }
    // Stops at the first loading-complete or after maxFrames without reporting which, so callers
    // check CompleteCount afterwards.
    void StepUntilComplete(int maxFrames) {
        for (int i = 0; i < maxFrames && CompleteCount() == 0; ++i) m_harness->Frames(1);
    }

    /// The analytics kit on a temporary folder, from SetUp to TearDown.
    std::optional<test_support::KitTestHost> m_kit;
    // The recorders are captureless functions and cannot reach the fixture object, so what they
    // write has to be static.
    static inline std::vector<Raise> s_raises;
    static inline bool s_finishSentAtComplete = true;
    static inline bool s_activeAtComplete = true;
};

TEST_F(LoadingSceneTest, CreationSettlesTheDisplayLoadsTheModelAndStartsTheBar) {
    struct Row {
        int refresh;
        int target;
    };
    // Faster displays are held to 60, a display at 30 keeps its own rate, and a reported rate of 0
    // also gives 60.
    for (const Row row : {Row{30, 30}, Row{60, 60}, Row{120, 60}, Row{144, 60}, Row{0, 60}}) {
        EXPECT_EQ(LoadingScene::TargetFrameRate(row.refresh), row.target) << row.refresh;
    }
    engine::Device::refreshRate = 30;
    // Set to a value other than the expected one, so the check for 0 below shows that the screen
    // changed it.
    engine::Device::vSyncCount = 1;
    // The odd value has to give way to the shipped table's 2, which shows the configuration was
    // read during creation.
    game::RemoteConfig::homeFeatureUnlockRemoteConfig.luckySpin.levelUnlock = 99;
    ASSERT_FALSE(game::MainModel::configLoaded);
    LoadingScene& screen = MakeScreen();
    EXPECT_EQ(engine::Device::targetFrameRate, 30);
    EXPECT_EQ(engine::Device::vSyncCount, 0);
    EXPECT_EQ(engine::Device::sleepTimeout, engine::Device::NEVER_SLEEP);
    EXPECT_TRUE(game::MainModel::configLoaded) << "the saved model was loaded";
    EXPECT_EQ(game::RemoteConfig::homeFeatureUnlockRemoteConfig.luckySpin.levelUnlock, 2) << "the shipped table";
    EXPECT_FLOAT_EQ(screen.progress(), 0.0f) << "the bar starts empty";
    ASSERT_NE(screen.tweener(), nullptr);
}

TEST_F(LoadingSceneTest, ServicesStartOneFrameApartInTheirOrder) {
    MakeScreen();
    m_harness->Frames(8);
    // Exactly four events: the assets are not ready, so loading-complete cannot be among them.
    ASSERT_EQ(s_raises.size(), 4u);
    const char* order[] = {"consent", "firebase", "attribution", "ads"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s_raises[i].what, order[i]);
        // The services are spread over consecutive frames: with consent in frame f, the ads start
        // in f + 3.
        EXPECT_EQ(s_raises[i].frame, s_raises[0].frame + static_cast<int>(i)) << order[i];
    }
}

TEST_F(LoadingSceneTest, TheConsentWaitIsCutOffAfterTenSecondsOfGameTime) {
    SystemVariable::assetReady = true;
    // The gate is present and the assets count as ready, so the consent step is the only thing
    // left to wait for.
    MakeGate();
    MakeScreen();
    m_harness->Frames(5);
    ASSERT_EQ(s_raises.size(), 4u) << "all services started";
    // Taken after the four starts and used as the zero point of the wait. Completion may come
    // later than the limit by the time the bar needs to fill, plus a little slack for whole
    // frames.
    const double armed = engine::Time::timeAsDouble;
    m_harness->Step(9.9);
    EXPECT_EQ(CompleteCount(), 0) << "no consent manager: still waiting";
    StepUntilComplete(60);
    ASSERT_EQ(CompleteCount(), 1);
    const double waited = engine::Time::timeAsDouble - armed;
    EXPECT_GE(waited, LoadingScene::CONSENT_LIMIT_SECONDS);
    EXPECT_LE(waited, LoadingScene::CONSENT_LIMIT_SECONDS + LoadingScene::FILL_SECONDS + 0.1);
}

TEST_F(LoadingSceneTest, SlowedGameTimeSlowsTheConsentCutOff) {
    SystemVariable::assetReady = true;
    MakeGate();
    MakeScreen();
    engine::Time::timeScale = 0.5f;
    m_harness->Step(15.0);
    EXPECT_EQ(CompleteCount(), 0) << "7.5 s of game time";
    // 21 seconds at half speed make 10.5 s of game time, which is past the 10 s limit and leaves
    // time for the bar to fill.
    m_harness->Step(6.0);
    EXPECT_EQ(CompleteCount(), 1);
    // The time scale is static and would otherwise carry over into later tests.
    engine::Time::timeScale = 1.0f;
}

TEST_F(LoadingSceneTest, AnEndedConsentStepHandsOverAtOnceAndInOrder) {
    GameAssetManager& gate = MakeGate();
    game::AppOpenAdManager& consent = MakeConsent();
    LoadingScene& screen = MakeScreen();
    m_harness->Step(0.5);
    // Stands for a finished consent step. Completion needs the assets as well, so nothing is
    // handed over yet.
    consent.appOpenDisplayed = true;
    m_harness->Step(0.5);
    EXPECT_EQ(CompleteCount(), 0) << "the assets are not ready";
    EXPECT_LT(screen.progress(), LoadingScene::FIRST_TARGET);
    SystemVariable::assetReady = true;
    // The last open condition is met here, so from now on only the short fill may take time.
    const double ready = engine::Time::timeAsDouble;
    StepUntilComplete(30);
    ASSERT_EQ(CompleteCount(), 1);
    EXPECT_LE(engine::Time::timeAsDouble - ready, LoadingScene::FILL_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(screen.progress(), 1.0f);
    EXPECT_FALSE(s_finishSentAtComplete) << "loading-complete comes before LOADING_FINISH";
    EXPECT_FALSE(s_activeAtComplete) << "and before the scene may activate";
    // The same two facts are read again after the event: both were false inside it and are true
    // now, which fixes the order.
    EXPECT_TRUE(FinishSent());
    EXPECT_TRUE(gate.activeSceneAllowed());
    // The 15-s creep never starts: the bar stays full and nothing is raised again.
    m_harness->Step(16.0);
    EXPECT_FLOAT_EQ(screen.progress(), 1.0f);
    EXPECT_EQ(CompleteCount(), 1);
    EXPECT_EQ(screen.tweener(), nullptr);
}

TEST_F(LoadingSceneTest, TheBarCreepsToEightyFivePercentInThreeSecondsThenTowardsFull) {
    LoadingScene& screen = MakeScreen();
    struct Sample {
        double at;
        float value;
    };
    // Linear in game time from the frame after creation.
    const Sample samples[] = {{1.5, 0.425f}, {3.0, 0.85f}, {3.0 + 7.5, 0.925f}, {3.0 + 15.0, 1.0f}};
    double now = 0.0;
    for (const Sample& s : samples) {
        // Sample times are absolute, so each step advances only by the difference from the
        // previous one.
        m_harness->Step(s.at - now);
        now = s.at;
        // On the first leg the bar moves about 0.28 a second, so the tolerance allows roughly 0.04
        // s of offset from the late start.
        EXPECT_NEAR(screen.progress(), s.value, 0.012f) << "at " << s.at << " s";
    }
    // A new target replaces the running tween without running its completion.
    bool firstDone = false;
    screen.DoProgress(0.5f, 1.0f, [&firstDone] { firstDone = true; });
    screen.DoProgress(0.2f, 1.0f, nullptr);
    // Longer than both tweens, so the first completion would have run by now if its tween were
    // still alive.
    m_harness->Step(1.1);
    EXPECT_FALSE(firstDone);
    EXPECT_NEAR(screen.progress(), 0.2f, 1e-4f);
}

TEST_F(LoadingSceneTest, TheBackgroundIsTheRemoteIndexModuloTheArtworks) {
    struct Row {
        int id, count, index;
    };
    // The C++ remainder keeps the sign of the dividend: -1 % 3 is -1, which has to be raised by 3
    // to become index 2. -7 ends at 2 in the same way, while 7 gives 1.
    for (const Row row : {Row{7, 3, 1}, Row{0, 3, 0}, Row{3, 3, 0}, Row{-1, 3, 2}, Row{-7, 3, 2}, Row{5, 1, 0}}) {
        EXPECT_EQ(LoadingScene::BackgroundIndex(row.id, row.count), row.index) << row.id << " of " << row.count;
    }
    game::RemoteConfig::backgroundLoadingID = 7;
    LoadingScene& screen = MakeScreen(3);
    m_harness->Frames(1);
    EXPECT_EQ(screen.m_background->sprite(), "background-sky");

    game::RemoteConfig::backgroundLoadingID = -1;
    LoadingScene& other = MakeScreen(3);
    m_harness->Frames(1);
    EXPECT_EQ(other.m_background->sprite(), "background-hills") << "a negative remote value stays in range";

    // With no artworks there is nothing to take the remainder by, so the screen leaves the sprite
    // empty and logs a line.
    LoadingScene& bare = MakeScreen(0);
    m_harness->Frames(1);
    EXPECT_EQ(bare.m_background->sprite(), "") << "no artwork: nothing shown, no crash";
    EXPECT_TRUE(m_log.Contains("no loading artwork"));
}

TEST_F(LoadingSceneTest, TheAssetWaitIsBoundedAndOffersARetry) {
    MakeGate();
    // With consent out of the way, the only wait left is the one for the assets, here shortened to
    // 5 s.
    MakeConsent().appOpenDisplayed = true;
    LoadingScene& screen = MakeScreen(3, 5.0f);
    m_harness->Step(4.5);
    EXPECT_FALSE(screen.waitingForRetry());
    EXPECT_FALSE(screen.m_retryPanel->activeSelf());
    // Brings the total to 5.5 s, past the limit of 5.
    m_harness->Step(1.0);
    ASSERT_TRUE(screen.waitingForRetry()) << "the wait ran out";
    EXPECT_TRUE(screen.m_retryPanel->activeSelf());
    EXPECT_EQ(screen.m_retryMessage->text(), LoadingScene::RETRY_TEXT);
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "the first scene did not load"));
    EXPECT_EQ(CompleteCount(), 0);

    SystemVariable::assetReady = true;
    // The message is sent by name, as a button would send it, so renaming the handler breaks this
    // line at run time and not when compiling.
    ASSERT_TRUE(screen.gameObject().SendMessage("Retry")) << "the button's message";
    EXPECT_FALSE(screen.m_retryPanel->activeSelf());
    StepUntilComplete(30);
    EXPECT_EQ(CompleteCount(), 1);
}

TEST_F(LoadingSceneTest, AFailedStartupShowsTheRetryAtOnceAndTheRetryReachesTheFirstScene) {
    game::RemoteConfig::forcePlayBegin = false;
    MakeConfigLoader();
    MakeLevelConfig({"1", "2"});
    // The first scene is the shipped home scene: its components, and the saved model its
    // controller expects (the loading scene loads it).
    game_tests::RegisterGameComponents();
    LoadShippedConfig();
    auto& managerObject = engine::GameObject::CreateDormant("asset-manager");
    auto* manager = managerObject.AddComponent<GameAssetManager>();
    // Set while the manager is dormant, so its first load already looks for a config that does not
    // exist.
    manager->m_assetChallenges = "no-such-config";
    managerObject.WakeDormant();
    MakeConsent().appOpenDisplayed = true;
    LoadingScene& screen = MakeScreen();
    // Stops as soon as the retry is offered; the frame limit keeps a screen that stays silent from
    // hanging the test.
    for (int i = 0; i < 120 && !screen.waitingForRetry(); ++i) m_harness->Frames(1);
    ASSERT_TRUE(screen.waitingForRetry());
    EXPECT_LT(engine::Time::timeAsDouble, 3.0) << "a failed load does not wait out the bound";
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "missing: no-such-config"));

    // The name is corrected before Retry, which has the same manager load again instead of needing
    // a new one.
    manager->m_assetChallenges = "challenge-config";
    screen.Retry();
    for (int i = 0; i < 120 && engine::Engine::ActiveScene().name() != "Home"; ++i) m_harness->Frames(1);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Home");
    // The failed first attempt must not have raised loading-complete, so only the successful one
    // is counted.
    EXPECT_EQ(CompleteCount(), 1);
}

}  // namespace
