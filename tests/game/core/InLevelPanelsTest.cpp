/*
 * Builds in-level panels on a headless canvas, presses their buttons by path and checks what comes
 * out: hub events, settings, ads, analytics events and the static fields of MainModel. The fixture
 * subscribes to the GameController hub and records what it raises; its pause callback also feeds
 * the paused flag and the time scale back, so a panel sees the level stop and resume. Time moves
 * only when a test steps the harness, which lets a delay be checked just before and just after it
 * ends. Hub, model and service state is static, so SetUp resets or replaces it and TearDown
 * empties the hub events used here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiModule.h"
#include "game/core/GameController.h"
#include "game/core/InGamePlayerBar.h"
#include "game/core/ModalPanel.h"
#include "game/core/OnOffUI.h"
#include "game/core/PanelBoostItems.h"
#include "game/core/PanelPause.h"
#include "game/core/PanelRivive.h"
#include "game/core/TutorialUI.h"
#include "game/frame/BoostOffer.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SceneQueries.h"
#include "game/frame/SoundManager.h"
#include "game/frame/SystemController.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"
#include "sdk/ads/RecordingMediationSdk.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"

using namespace game;
using engine::EventSystem;
using engine::GameObject;
using engine::PressResult;

namespace {

// The same id goes to AdsManager and to the recording mediation SDK, so a load or a close reported
// for it concerns the video the game asked for.
const std::string UNIT = "rewarded-unit";

// An offer as the boss hands it to the hub: an engine object that is also the plain record.
template <BoostOffer::Kind KIND>
struct Offer final : BoostOffer, engine::Object {
    // The parameters hide the record's fields of the same names, so each assignment has to go
    // through this->. The kind is no parameter: it is fixed by the template argument.
    Offer(int price, int ratio, bool active) {
        this->kind = KIND;
        this->price = price;
        this->ratio = ratio;
        this->active = active;
    }
};
using DamageOffer = Offer<BoostOffer::Kind::Damage>;
using HealthOffer = Offer<BoostOffer::Kind::Health>;

// Counts the toggle calls that reach the pause panel's object.
class ToggleCallSpy final : public engine::Behaviour {
    ENGINE_COMPONENT(ToggleCallSpy)
    int music = 0;
    int sound = 0;
    void Awake() override {
        // The handlers are bound by message name, the names the pause menu's toggles send. Because
        // the spy sits on the same object as the panel, it counts a call without taking it from
        // the panel: the tests see both the count and the changed setting.
        Messages("MusicOnclick", &ToggleCallSpy::OnMusic);
        Messages("SoundOnclick", &ToggleCallSpy::OnSound);
    }
    void OnMusic() { ++music; }
    void OnSound() { ++sound; }
};

// The time is taken inside the callback, when the event is raised, so a test can measure a delay
// without depending on when it looks at the list.
struct Quit {
    QuitGameReason reason;
    double at;  // real seconds
};

/// A headless level canvas with the shipped panel templates, the audio service, recording
/// analytics and ad services, and the hub calls the panels make recorded. The level scene's
/// pause rule (paused flag and time scale follow pauseAllProcessEvent) is played by the fixture.
class InLevelPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        // This has to stop the setup here, because the content paths below build a std::string
        // from the pointer, which is undefined for null.
        ASSERT_NE(root, nullptr) << "GAME_SOURCE_DIR unset";
        engine::UiModule::Install();
        engine::UiModule::RegisterComponents();
        engine::AudioModule::RegisterComponents();
        engine::ComponentRegistry::Register<PanelPause>();
        engine::ComponentRegistry::Register<PanelRivive>();
        engine::ComponentRegistry::Register<PanelBoostItems>();
        engine::ComponentRegistry::Register<ModalPanel>();
        engine::AudioModule::Install(std::make_shared<engine::NullAudioBackend>());
        ASSERT_TRUE(engine::AudioClipTable::Main().Load(std::string(root) + "/content/audio.json"));
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(std::string(root) + "/content/catalog.json"));
        // These statics outlive a fixture, so without the resets a test would start with the
        // level, coins or queued events of the one before it in the same process.
        MainModel::ResetState();
        TrackingManager::ResetStatics();
        // Both recorders are in place before the first game component is created, so nothing a
        // component reports or requests can reach another implementation.
        sdk::FirebaseAnalytics::Set(firebase);
        sdk::MediationSdk::Set(mediation);
        soundManager = &GameObject::Create("sound-manager");
        soundManager->AddComponent<SoundManager>();

        GameObject& canvasObject = GameObject::Create("canvas");
        canvasObject.AddComponent<engine::Canvas>()->SetReferenceResolution({1280, 720});
        canvas = &canvasObject;

        // The fixture is no engine object, so the callback is added with a null owner. No owner's
        // end can remove it, and the lambda holds a raw this, which is why TearDown has to clear
        // the event.
        GameController::quitEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                              std::function<void(QuitGameReason)>([this](QuitGameReason reason) {
                                                  quits.push_back({reason, engine::Time::unscaledTimeAsDouble});
                                              }));
        GameController::pauseAllProcessEvent.AddCallback(
            static_cast<engine::Object*>(nullptr), std::function<void(bool)>([this](bool pause) {
                pauses.push_back(pause);
                MainModel::paused = pause;
                // Only the Panel reason is set or released here. Another reason, such as the
                // Offline hold in the countdown test, keeps the time scale at zero on its own.
                game::TimeScaleArbiter::SetPause(game::TimeScaleArbiter::Pause::Panel, pause);
            }));
        // The item pointer is stored as it comes, so tests can compare it with the address of the
        // very offer they made.
        GameController::useBoostItemEvent.AddCallback(
            static_cast<engine::Object*>(nullptr),
            std::function<void(engine::Object*)>([this](engine::Object* item) { used.push_back(item); }));
        GameController::boostItemEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                   std::function<void()>([this] { ++boostClosed; }));
        GameController::reviveEvent.AddCallback(static_cast<engine::Object*>(nullptr),
                                                std::function<void(int)>([this](int) { ++reviveOffers; }));
    }
    // The fixture's own owner-less callbacks go before its members do: the engine's shutdown
    // raises hub events (panels closing) that would reach them.
    void TearDown() override {
        GameController::quitEvent.Clear();
        GameController::pauseAllProcessEvent.Clear();
        GameController::useBoostItemEvent.Clear();
        GameController::boostItemEvent.Clear();
        GameController::reviveEvent.Clear();
    }

    /// A shipped panel template built under the canvas (inactive, as shipped).
    GameObject& Panel(const char* address) {
        // The panel is handed back still hidden so that a test can add a spy or call Init before
        // SetActive(true) shows it.
        std::string error;
        GameObject* panel = engine::AssetCatalog::Main().Instantiate(address, &canvas->transform(), &error);
        EXPECT_NE(panel, nullptr) << error;
        EXPECT_FALSE(panel->activeSelf()) << address << " must start hidden";
        return *panel;
    }
    // Paths are relative to the canvas and go by object name alone. Tests therefore destroy a
    // panel before they build another from the same template, or a press could land on the older
    // one.
    static PressResult Press(const std::string& path) { return EventSystem::Press("canvas/" + path); }
    template <class T>
    static T* Find(const std::string& path) {
        // Null means either that there is no object at the path or that the object has no such
        // component.
        GameObject* object = GameObject::Find("canvas/" + path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static bool Active(const std::string& path) { return game_tests::ShownAt("canvas/" + path); }

    /// The ad service started, with a rewarded video loaded.
    void ReadyAds() {
        // The order matters: the unit id is set before the service starts, the step outlasts the
        // wait for a user id by 0.1 s, and only then does the SDK report that it is initialized.
        // The frame after that lets the service react before a video is reported as loaded. A test
        // that shows a second video reports another load first.
        auto* ads = GameObject::Create("ads").AddComponent<AdsManager>();
        ads->m_rewardedId = UNIT;
        SystemController::InitAds();
        harness.Step(AdsManager::USER_ID_WAIT_TIMEOUT + 0.1);
        mediation->FinishInitialize();
        harness.Frames(1);
        mediation->LoadSucceeds(UNIT);
    }
    /// The video on screen closes, with or without its reward.
    void EndVideo(bool rewarded) {
        // The reward is reported between display and close, so by the time the video is hidden it
        // is settled whether it was earned. Tests check the outcome right after this call, without
        // running a frame.
        mediation->Displayed(UNIT);
        if (rewarded) mediation->Rewards(UNIT);
        mediation->Hidden(UNIT);
    }
    // An empty string stands for no show at all, so a press that requested no video fails the
    // comparison instead of reading the back of an empty vector.
    std::string LastShownPlacement() const { return mediation->shows.empty() ? "" : mediation->shows.back().second; }

    /// The analytics event names sent so far (the queues drained).
    std::vector<std::string> Sent() {
        // The queue empties as frames run, so asking for the events moves the clock; tests do it
        // after their timing checks. The limit of 100 frames ends the wait if the queue never
        // empties.
        for (int i = 0; i < 100 && TrackingManager::FirebaseQueueSize() > 0; ++i) harness.Frames(1);
        std::vector<std::string> names;
        for (const auto& event : firebase->events) names.push_back(event.name);
        return names;
    }
    bool WasSent(const std::string& name) {
        std::vector<std::string> names = Sent();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    /// Runs frames until `seconds` of real time have passed since `from`.
    void RunUntil(double from, double seconds) {
        while (engine::Time::unscaledTimeAsDouble - from < seconds - 1e-6) harness.Frames(1);
    }
    // Real time is used because a shown panel sets the time scale to zero, and a scaled clock
    // would then stand still.
    static double Now() { return engine::Time::unscaledTimeAsDouble; }

    // Declared first, so destroyed last: the lists and counters below are already gone when the
    // engine shuts down. A callback still registered at that point would write into dead members.
    engine::Harness harness;
    engine::LogCapture log;
    std::shared_ptr<sdk::RecordingFirebaseAnalytics> firebase = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    std::shared_ptr<sdk::RecordingMediationSdk> mediation = std::make_shared<sdk::RecordingMediationSdk>();
    GameObject* canvas = nullptr;
    // Kept as a member because the toggle test destroys this object and makes a new one to play a
    // fresh start of the game.
    GameObject* soundManager = nullptr;
    std::vector<Quit> quits;
    std::vector<bool> pauses;
    // Holds addresses of offers that live on a test's stack; they are compared, not followed.
    std::vector<engine::Object*> used;
    int boostClosed = 0;
    int reviveOffers = 0;
};

// ---- Pause menu -------------------------------------------------------------------------------

TEST_F(InLevelPanelsTest, PausePanelStopsTheLevelWhileShownAndCloseRestoresIt) {
    GameObject& pause = Panel("panel-pause");
    pause.SetActive(true);
    harness.Frames(1);
    // The panel does not set these itself in this test: showing it raises pauseAllProcessEvent,
    // and the fixture's callback turns that into the flag and the zero time scale. Closing takes
    // the same way back.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(MainModel::paused);
    EXPECT_TRUE(Active("panel-pause/button-skip")) << "the skip button is offered in normal mode";

    ASSERT_EQ(Press("panel-pause/button-close"), PressResult::Clicked);
    EXPECT_FALSE(pause.activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(MainModel::paused);
    // Closing the menu resumes the level and must not count as leaving it.
    EXPECT_TRUE(quits.empty());
}

TEST_F(InLevelPanelsTest, RestartReportsAReplayOnlyOnLevels27And44OfTheNormalMode) {
    struct Case {
        ModeType mode;
        int level;
        const char* expected;  // the restart report, or nullptr
        bool skipShown;
    };
    const Case cases[] = {
        {ModeType::Normal, 27, "REPLAY_27", true},
        {ModeType::Normal, 26, nullptr, true},
        {ModeType::Normal, 44, "REPLAY_44", true},
        {ModeType::Helicopter, 27, "HELICOPTER_RESTART", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MainModel::modePlaying = c.mode;
        MainModel::mapLevel = c.level;
        // The result is an optional, and it has to hold a value before the restart because the
        // test reads isReplay through it afterwards.
        MainModel::levelResult = LevelResult{};
        // Starts as false so that the true expected after the restart can only come from the
        // button.
        MainModel::canRivive = false;
        quits.clear();
        // Events of the earlier cases are dropped, so the counts below belong to this case alone.
        firebase->events.clear();
        GameObject& pause = Panel("panel-pause");
        pause.SetActive(true);
        harness.Frames(1);
        EXPECT_EQ(Active("panel-pause/button-skip"), c.skipShown);

        ASSERT_EQ(Press("panel-pause/button-restart"), PressResult::Clicked);
        EXPECT_FALSE(pause.activeSelf());
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        // True is the value that holds the offer back. The skip test shows the other side: there
        // the flag is still false and a death raises reviveEvent.
        EXPECT_TRUE(MainModel::canRivive) << "no revive offer while leaving";
        ASSERT_EQ(quits.size(), 1u);
        EXPECT_EQ(quits[0].reason, QuitGameReason::Restart);
        EXPECT_TRUE(MainModel::levelResult->isReplay);

        std::vector<std::string> sent = Sent();
        // rfind with position 0 can match only at the start, so this counts names with the given
        // prefix: "REPLAY_27" counts for "REPLAY_", while "HELICOPTER_RESTART" does not.
        auto reported = [&](const std::string& prefix) {
            return std::count_if(sent.begin(), sent.end(),
                                 [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
        };
        // Checks the whole family of replay names, so a report for a wrong level is caught too.
        // Normal 27 expects one, Normal 26 none, and Helicopter 27 none here but one
        // "HELICOPTER_RESTART" below.
        EXPECT_EQ(reported("REPLAY_"), c.expected && std::string(c.expected).rfind("REPLAY_", 0) == 0 ? 1 : 0);
        if (c.expected) {
            EXPECT_EQ(reported(c.expected), 1);
        }
        engine::DestroyImmediate(&pause);
    }
}

TEST_F(InLevelPanelsTest, HomeLeavesWithoutResultInChallengeModeAndEndsTheTrials) {
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::levelResult = LevelResult{};
    // Any value but -1 would do: the trial has to be running for the reset to -1 to be visible.
    MainModel::m_tryWeapon = 7;
    MainModel::timeTryWeapon = 60;
    GameObject& pause = Panel("panel-pause");
    pause.SetActive(true);
    harness.Frames(1);
    EXPECT_FALSE(Active("panel-pause/button-skip"));
    ASSERT_EQ(Press("panel-pause/button-home"), PressResult::Clicked);
    EXPECT_FALSE(pause.activeSelf());
    // Home in this mode drops the result altogether, unlike restart, which keeps it and marks it
    // as a replay.
    EXPECT_FALSE(MainModel::levelResult.has_value());
    EXPECT_TRUE(MainModel::canRivive);
    EXPECT_EQ(MainModel::m_tryWeapon, -1);
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].reason, QuitGameReason::Back);
}

TEST_F(InLevelPanelsTest, ASkipWhoseVideoIsNotFinishedChangesNothingAndDeathStillOffersARevive) {
    ReadyAds();
    // Storing level 7 as finished makes 8 the current one. The rewarded skip at the end has to
    // store 8, which shows that it finishes the current level and does not just write the old
    // value again.
    MainModel::SaveMapLevel(7);
    ASSERT_EQ(MainModel::GetMapLevel(), 8);
    MainModel::levelResult = LevelResult{};
    // With no heart left, RestartLevel has to offer the revive; that is the path tested after the
    // unfinished video.
    MainModel::totalHeart = 0;
    GameObject& pause = Panel("panel-pause");
    pause.SetActive(true);
    harness.Frames(1);

    ASSERT_EQ(Press("panel-pause/button-skip"), PressResult::Clicked);
    EXPECT_EQ(LastShownPlacement(), "PAUSE_SKIP_LEVEL");
    EndVideo(false);
    EXPECT_TRUE(pause.activeSelf()) << "the menu stays open";
    // Had the press itself set this flag, a player who broke off the video would lose the revive
    // offer at the next death. It may change only once the reward has come.
    EXPECT_FALSE(MainModel::canRivive);
    EXPECT_TRUE(quits.empty());

    // The player closes the menu and later dies with no heart: the revive offer still opens.
    ASSERT_EQ(Press("panel-pause/button-close"), PressResult::Clicked);
    GameController::RestartLevel();
    EXPECT_EQ(reviveOffers, 1);

    // A skip watched to its reward leaves the level as finished.
    pause.SetActive(true);
    // The first video was used up by the unfinished attempt, so a new one is reported as loaded
    // before the second press.
    mediation->LoadSucceeds(UNIT);
    ASSERT_EQ(Press("panel-pause/button-skip"), PressResult::Clicked);
    EndVideo(true);
    EXPECT_TRUE(MainModel::canRivive);
    EXPECT_FALSE(pause.activeSelf());
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].reason, QuitGameReason::Skip);
    EXPECT_EQ(engine::SettingsStore::GetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, -1), 8);
    // Checked last, since WasSent runs frames until the analytics queue is empty.
    EXPECT_TRUE(WasSent("WATCH_AD_PAUSE_SKIP_LEVEL"));
}

TEST_F(InLevelPanelsTest, TheMusicAndSoundTogglesStoreTheirSettingForTheNextStart) {
    struct Case {
        const char* toggle;
        const char* key;
        bool (*isOn)();
        // A pointer to the spy's counter lets one loop body check either toggle; spy->*c.calls
        // reads the counter that belongs to the case.
        int ToggleCallSpy::*calls;
    };
    const Case cases[] = {
        {"music", GameConstant::PLAYER_PREF_MUSIC, &SoundManager::IsMusicOn, &ToggleCallSpy::music},
        {"sound", GameConstant::PLAYER_PREF_SOUND, &SoundManager::IsSoundOn, &ToggleCallSpy::sound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        const std::string path = std::string("panel-pause/") + c.toggle;
        GameObject& pause = Panel("panel-pause");
        // Added while the panel is hidden, so a call sent during showing would be counted. The
        // zero expected below depends on that.
        auto* spy = pause.AddComponent<ToggleCallSpy>();
        pause.SetActive(true);
        harness.Frames(1);
        auto* toggle = Find<engine::Toggle>(path);
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->isOn());
        EXPECT_EQ(spy->*c.calls, 0) << "showing the stored switch stores nothing";

        ASSERT_EQ(Press(path), PressResult::Clicked);
        EXPECT_FALSE(toggle->isOn());
        EXPECT_EQ(spy->*c.calls, 1);
        EXPECT_FALSE(c.isOn());
        // The default of -1 tells a stored "off" (0) from a key that was never written.
        EXPECT_EQ(engine::SettingsStore::GetInt(c.key, -1), 0);

        // The next start of the game reads the stored switch, and the menu shows it.
        engine::DestroyImmediate(&pause);
        // A new SoundManager has to get its switches from the settings store, so the value checked
        // next has survived the object that wrote it.
        engine::DestroyImmediate(soundManager);
        soundManager = &GameObject::Create("sound-manager");
        soundManager->AddComponent<SoundManager>();
        EXPECT_FALSE(c.isOn());
        GameObject& again = Panel("panel-pause");
        spy = again.AddComponent<ToggleCallSpy>();
        again.SetActive(true);
        harness.Frames(1);
        toggle = Find<engine::Toggle>(path);
        EXPECT_FALSE(toggle->isOn());
        // Now the stored value is "off", so the toggle has to be turned while the panel is shown.
        // That must not send the message, or opening the menu would flip the setting back.
        EXPECT_EQ(spy->*c.calls, 0);
        ASSERT_EQ(Press(path), PressResult::Clicked);
        EXPECT_EQ(spy->*c.calls, 1);
        EXPECT_TRUE(c.isOn());
        EXPECT_EQ(engine::SettingsStore::GetInt(c.key, -1), 1);
        engine::DestroyImmediate(&again);
    }
}

// ---- Revive offer -----------------------------------------------------------------------------

TEST_F(InLevelPanelsTest, ReviveCountdownRunsOnRealTimeWhileFrozenAndFailsAfterTenSeconds) {
    MainModel::levelResult = LevelResult{};
    MainModel::levelResult->coin = 7;
    GameObject& revive = Panel("panel-revive");
    revive.SetActive(true);
    const double start = Now();
    // The text shows "10" as soon as this returns: the list of shown values below starts from it
    // before any frame has run.
    revive.GetComponent<PanelRivive>()->SetTime(MainModel::S_TIME_RIVIVE);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    // The no-internet freeze holds the level as well.
    game::TimeScaleArbiter::SetPause(game::TimeScaleArbiter::Pause::Offline, true);
    const float gameTime = engine::Time::time;

    auto* text = Find<engine::Text>("panel-revive/text-time");
    ASSERT_NE(text, nullptr);
    std::vector<std::string> shown{text->text()};
    // The limit of 12 s lies beyond the expected 10 s, so a countdown that never fails ends the
    // loop and is reported by the checks below.
    while (quits.empty() && Now() - start < 12.0) {
        harness.Frames(1);
        // The quit is checked again after the frame, so a text written in the frame that fails the
        // level is left out and the list ends with "1".
        if (quits.empty() && text->text() != shown.back()) shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].reason, QuitGameReason::Fail);
    // The quit can only fall on a frame, so a small tolerance around 10 s is needed.
    EXPECT_NEAR(quits[0].at - start, 10.0, 0.05);
    EXPECT_EQ(engine::Time::time, gameTime) << "the countdown did not need game time";
    EXPECT_EQ(MainModel::levelResult->coin, 0) << "the level failed";
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_EQ(pauses.back(), false);
}

TEST_F(InLevelPanelsTest, DecliningTheReviveFailsAtOnceAndLeavesHalfASecondLater) {
    MainModel::levelResult = LevelResult{};
    MainModel::levelResult->coin = 7;
    GameObject& revive = Panel("panel-revive");
    revive.SetActive(true);
    revive.GetComponent<PanelRivive>()->SetTime(MainModel::S_TIME_RIVIVE);
    // Two of the ten seconds pass first, so the decline comes in the middle of a running countdown
    // with about eight seconds left.
    harness.Step(2.0);

    ASSERT_EQ(Press("panel-revive/button-close"), PressResult::Clicked);
    const double declined = Now();
    EXPECT_EQ(MainModel::levelResult->coin, 0) << "failed at once";
    // The panel vanishes by its scale at once, while the quit itself is still half a second away.
    EXPECT_EQ(revive.transform().localScale(), engine::Vector3::zero());
    EXPECT_FALSE(MainModel::paused);
    EXPECT_TRUE(quits.empty());
    // The two waits, 0.45 s and 0.55 s after the press, enclose the half second: no quit before
    // it, exactly one after it.
    RunUntil(declined, 0.45);
    EXPECT_TRUE(quits.empty());
    RunUntil(declined, 0.55);
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].reason, QuitGameReason::Fail);
    // Ten seconds are more than the eight that were left, so a countdown still running would have
    // added a second Fail by now.
    harness.Step(10.0);
    EXPECT_EQ(quits.size(), 1u) << "the stopped countdown fails nothing more";
}

TEST_F(InLevelPanelsTest, AnUnfinishedReviveVideoLeavesTheOfferHeldAndAWatchedOneRevives) {
    ReadyAds();
    MainModel::levelResult = LevelResult{};
    GameObject& revive = Panel("panel-revive");
    revive.SetActive(true);
    auto* panel = revive.GetComponent<PanelRivive>();
    panel->SetTime(MainModel::S_TIME_RIVIVE);
    harness.Step(3.0);
    EXPECT_EQ(panel->remaining(), 7);

    ASSERT_EQ(Press("panel-revive/button-revive"), PressResult::Clicked);
    EXPECT_EQ(LastShownPlacement(), "REVIVE");
    EXPECT_FALSE(MainModel::paused) << "the level runs while the video is up";
    // A running countdown would go from 7 to 3 in these four seconds.
    harness.Step(4.0);
    EXPECT_EQ(panel->remaining(), 7) << "the countdown holds while the video is up";
    EndVideo(false);
    // The ad service waits a number of frames before it resumes the game after a video. One frame
    // more makes sure the checks see the state after that.
    harness.Frames(AdsManager::RESUME_WAIT_FRAMES + 1);
    // Twelve seconds exceed the seven that are left, so a countdown that went on after the
    // unfinished video would have failed the level.
    harness.Step(12.0);
    EXPECT_TRUE(revive.activeSelf()) << "the offer stays open for another try or a decline";
    EXPECT_FALSE(MainModel::paused);
    EXPECT_EQ(panel->remaining(), 7);
    EXPECT_TRUE(quits.empty());

    // Watched to its reward: the run revives (no save point: the level restarts).
    quits.clear();
    // The held panel has to go first, because the new one gets the same path and the next press
    // finds its button by that path.
    engine::DestroyImmediate(&revive);
    GameObject& second = Panel("panel-revive");
    second.SetActive(true);
    second.GetComponent<PanelRivive>()->SetTime(MainModel::S_TIME_RIVIVE);
    mediation->LoadSucceeds(UNIT);
    ASSERT_EQ(Press("panel-revive/button-revive"), PressResult::Clicked);
    EndVideo(true);
    EXPECT_FALSE(second.activeSelf());
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].reason, QuitGameReason::Restart);
    EXPECT_FALSE(MainModel::paused);
    // Longer than the full ten seconds, to show that the revive stopped the second countdown as
    // well.
    harness.Step(11.0);
    EXPECT_EQ(quits.size(), 1u);
    EXPECT_TRUE(WasSent("WATCH_AD_REVIVE"));
}

// ---- Boss boost offer -------------------------------------------------------------------------

class PanelBoostItemsTest : public InLevelPanelsTest {
protected:
    /// The boost panel shown for a boss fight that offers `damage` and `health`.
    PanelBoostItems& ShowOffers(DamageOffer& damage, HealthOffer& health) {
        GameObject& object = Panel("panel-boost-items");
        auto* panel = object.GetComponent<PanelBoostItems>();
        // Init runs once, while the panel is hidden. Showing the panel again for a later fight
        // needs only SetActive and new offers, as the second-fight test does.
        panel->Init();
        object.SetActive(true);
        // The offers travel through the hub by address, so they have to outlive their use by the
        // panel. Callers keep them on their own stack for that time.
        GameController::ActiveBoostItem(&damage);
        GameController::ActiveBoostItem(&health);
        harness.Frames(1);
        return *panel;
    }
    static engine::Button* BuyButton(const char* row) {
        return Find<engine::Button>(std::string("panel-boost-items/") + row + "/button-buy");
    }
};

// The damage title is 50% for each unit of ratio: 2 gives +100%, 3 gives +150%. The health title
// is 100 divided by the ratio: 8 gives -12.5%, and 3 gives 33.333332, the float nearest to a third
// of 100. Ratio 0 has no such quotient, so that offer is refused with a warning and its row stays
// hidden.
TEST_F(PanelBoostItemsTest, RowsShowTheOffersMadeWithTheirTitlesAndPrices) {
    struct Case {
        int damageRatio;
        int healthRatio;
        const char* damageTitle;
        const char* healthTitle;  // nullptr: the row is not shown
    };
    const Case cases[] = {
        {2, 2, "+100% DAMAGE", "-50% BOSS DAMAGE"},
        {3, 3, "+150% DAMAGE", "-33.333332% BOSS DAMAGE"},
        {1, 8, "+50% DAMAGE", "-12.5% BOSS DAMAGE"},
        {2, 0, "+100% DAMAGE", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damageTitle);
        // Lies between the two prices, 300 and 1500, so one row can be bought and the other
        // cannot.
        MainModel::totalCoin = 1000;
        DamageOffer damage(1500, c.damageRatio, true);
        HealthOffer health(300, c.healthRatio, true);
        PanelBoostItems& panel = ShowOffers(damage, health);
        EXPECT_EQ(Find<engine::Text>("panel-boost-items/item-damage/title")->text(), c.damageTitle);
        EXPECT_EQ(Find<engine::Text>("panel-boost-items/item-damage/button-buy/text")->text(), "1,500");
        EXPECT_FALSE(BuyButton("item-damage")->interactable()) << "1000 coins do not pay 1500";
        EXPECT_EQ(Active("panel-boost-items/item-health"), c.healthTitle != nullptr);
        if (c.healthTitle) {
            EXPECT_EQ(Find<engine::Text>("panel-boost-items/item-health/title")->text(), c.healthTitle);
            EXPECT_TRUE(BuyButton("item-health")->interactable());
        } else {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "boss-damage offer with price 300 and ratio 0"));
        }
        EXPECT_EQ(panel.count(), c.healthTitle ? 2 : 1);
        // The offers die at the end of this loop pass, so the panel is emptied and destroyed while
        // they still exist.
        panel.Clear();
        engine::DestroyImmediate(&panel.gameObject());
    }

    // Inactive offers and objects that are no offer show nothing.
    DamageOffer damage(100, 2, false);
    HealthOffer health(100, 2, false);
    PanelBoostItems& panel = ShowOffers(damage, health);
    // The canvas is an engine object but no BoostOffer, so the panel has to tell offers apart by
    // type and ignore the rest.
    GameController::ActiveBoostItem(canvas);
    EXPECT_FALSE(Active("panel-boost-items/item-damage"));
    EXPECT_FALSE(Active("panel-boost-items/item-health"));
    EXPECT_EQ(panel.count(), 0);
}

TEST_F(PanelBoostItemsTest, OneActiveOfferClosesThePanelHalfASecondAfterItIsTaken) {
    MainModel::totalCoin = 500;
    DamageOffer damage(200, 2, true);
    HealthOffer health(100, 2, false);
    PanelBoostItems& panel = ShowOffers(damage, health);
    ASSERT_EQ(panel.count(), 1);

    ASSERT_EQ(Press("panel-boost-items/item-damage/button-buy"), PressResult::Clicked);
    EXPECT_EQ(MainModel::totalCoin, 300);
    EXPECT_EQ(engine::SettingsStore::GetInt(GameConstant::PLAYER_PREF_USER_COIN, -1), 300) << "the spending is stored";
    EXPECT_EQ(used, std::vector<engine::Object*>{&damage});
    // Once an offer is taken, both ways to get it disappear, so it cannot be taken twice during
    // the half second before the panel closes.
    EXPECT_FALSE(Active("panel-boost-items/item-damage/button-buy"));
    EXPECT_FALSE(Active("panel-boost-items/item-damage/button-get"));
    // 0.45 s and then 0.1 s more enclose the half second: still open at 0.45, closed at 0.55.
    harness.Step(0.45);
    EXPECT_EQ(boostClosed, 0);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    harness.Step(0.1);
    EXPECT_EQ(boostClosed, 1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(PanelBoostItemsTest, TwoActiveOffersCloseOnlyAfterBothAreTakenOrOnClose) {
    for (bool takeBoth : {true, false}) {
        SCOPED_TRACE(takeBoth ? "both taken" : "closed after one");
        // Each pass starts its own ad service; the object is destroyed at the end of the pass so
        // that two never run together.
        ReadyAds();
        MainModel::totalCoin = 1000;
        boostClosed = 0;
        used.clear();
        DamageOffer damage(200, 2, true);
        HealthOffer health(100, 2, true);
        PanelBoostItems& panel = ShowOffers(damage, health);

        ASSERT_EQ(Press("panel-boost-items/item-health/button-get"), PressResult::Clicked);
        EXPECT_EQ(LastShownPlacement(), "INGAME_BOOSTER_BOSS_HP");
        EndVideo(true);
        EXPECT_EQ(used, std::vector<engine::Object*>{&health});
        // Twice the closing delay, so a close wrongly started by the first offer would have
        // happened by now.
        harness.Step(1.0);
        EXPECT_EQ(boostClosed, 0) << "one offer is still open";
        EXPECT_TRUE(panel.gameObject().activeSelf());

        if (takeBoth) {
            ASSERT_EQ(Press("panel-boost-items/item-damage/button-buy"), PressResult::Clicked);
            harness.Step(0.45);
            EXPECT_EQ(boostClosed, 0);
            harness.Step(0.1);
        } else {
            // The close button has no delay: the checks below hold without a step in between.
            ASSERT_EQ(Press("panel-boost-items/button-close"), PressResult::Clicked);
        }
        EXPECT_EQ(boostClosed, 1);
        EXPECT_FALSE(panel.gameObject().activeSelf());
        // A delayed close that was still pending would raise the event a second time within this
        // second.
        harness.Step(1.0);
        EXPECT_EQ(boostClosed, 1);
        // Only the damage offer costs coins, 1000 - 200 = 800. The health offer was paid for by
        // the video in both passes.
        EXPECT_EQ(MainModel::totalCoin, takeBoth ? 800 : 1000);
        panel.Clear();
        engine::DestroyImmediate(&panel.gameObject());
        engine::DestroyImmediate(GameObject::Find("ads"));
    }
}

// With prices 300 and 200, 500 coins leave exactly 300 after the health purchase, which still buys
// the damage offer. 499 leave 299, one too few. 199 do not even pay for health, so coins, offers
// and count stay as they were.
TEST_F(PanelBoostItemsTest, BuyButtonsFollowTheCoinsLeft) {
    struct Case {
        int coins;
        bool healthBought;
        bool damageBuyable;  // after the purchase
    };
    const int damagePrice = 300;
    const int healthPrice = 200;
    const Case cases[] = {
        {healthPrice + damagePrice, true, true},       // exactly the damage price left
        {healthPrice + damagePrice - 1, true, false},  // one coin short
        {healthPrice - 1, false, false},               // the press does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        MainModel::totalCoin = c.coins;
        used.clear();
        DamageOffer damage(damagePrice, 2, true);
        HealthOffer health(healthPrice, 2, true);
        PanelBoostItems& panel = ShowOffers(damage, health);
        EXPECT_EQ(BuyButton("item-health")->interactable(), c.coins >= healthPrice);

        // Called directly instead of through a press, so the handler's own coin check is tested
        // even when the button is not interactable.
        panel.BuyItemHealthOnclick();
        EXPECT_EQ(MainModel::totalCoin, c.healthBought ? c.coins - healthPrice : c.coins);
        EXPECT_EQ(used.size(), c.healthBought ? 1u : 0u);
        EXPECT_EQ(BuyButton("item-damage")->interactable(), c.damageBuyable);
        EXPECT_EQ(panel.count(), c.healthBought ? 1 : 2);
        panel.Clear();
        engine::DestroyImmediate(&panel.gameObject());
    }
}

TEST_F(PanelBoostItemsTest, ASecondFightOffersItsRowsAgain) {
    MainModel::totalCoin = 1000;
    DamageOffer damage(100, 2, true);
    HealthOffer health(100, 2, true);
    PanelBoostItems& panel = ShowOffers(damage, health);
    panel.BuyItemDamageOnclick();
    // The health offer is still open here, so the panel closes with one offer left over.
    ASSERT_EQ(Press("panel-boost-items/button-close"), PressResult::Clicked);
    EXPECT_EQ(boostClosed, 1);

    // The next boss of the level offers only its damage boost.
    DamageOffer nextDamage(100, 3, true);
    HealthOffer nextHealth(100, 2, false);
    panel.gameObject().SetActive(true);
    GameController::ActiveBoostItem(&nextDamage);
    GameController::ActiveBoostItem(&nextHealth);
    // One, not two: the health offer left over from the first fight must not be counted, or the
    // panel would wait for it and not close after the purchase below.
    EXPECT_EQ(panel.count(), 1);
    EXPECT_TRUE(Active("panel-boost-items/item-damage/button-buy"));
    ASSERT_EQ(Press("panel-boost-items/item-damage/button-buy"), PressResult::Clicked);
    harness.Step(0.55);
    EXPECT_EQ(boostClosed, 2) << "taking the only offer closes the panel";
    panel.Clear();
}

// ---- Tutorial card, player bar, HUD switch ----------------------------------------------------

TEST_F(InLevelPanelsTest, TutorialCardOffersItsCloseButtonAfterTheDelayAndReportsItsName) {
    GameObject& root = GameObject::Create("tutorial", &canvas->transform());
    root.AddComponent<engine::RectTransform>();
    GameObject& panelObject = GameObject::Create("panel", &root.transform());
    panelObject.AddComponent<engine::RectTransform>();
    // The card starts hidden, so its appearance below is the work of ShowTutorial.
    panelObject.SetActive(false);
    GameObject& content = GameObject::Create("content", &panelObject.transform());
    content.AddComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
    GameObject& close = GameObject::Create("button-close", &content.transform());
    close.AddComponent<engine::RectTransform>()->SetSizeDelta({80, 80});
    close.AddComponent<engine::Image>();
    engine::PersistentCall call;
    // The call holds only an object and a method name. TutorialUI is added to that object further
    // down, and the click finds the method by its name then.
    call.m_target = &root;
    call.m_method = "CloseOnclick";
    close.AddComponent<engine::Button>()->onClick().persistentCalls().push_back(call);
    auto* tutorial = root.AddComponent<TutorialUI>();
    tutorial->m_panel = panelObject;
    tutorial->m_content = content.transform();
    tutorial->m_buttonClose = close;

    GameController::ShowTutorial("tutorial_jump");
    const double shown = Now();
    EXPECT_TRUE(panelObject.activeSelf());
    EXPECT_FALSE(close.activeSelf());
    EXPECT_EQ(content.transform().localScale(), engine::Vector3::zero());
    // The card grows from zero scale to full size within 0.3 s; after that only the close button
    // is still awaited.
    RunUntil(shown, 0.3);
    EXPECT_NEAR(content.transform().localScale().x, 1.0f, 1e-4f);
    // 2.95 s and 3.05 s after showing enclose the three-second delay of the close button.
    RunUntil(shown, 2.95);
    EXPECT_FALSE(close.activeSelf());
    RunUntil(shown, 3.05);
    EXPECT_TRUE(close.activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the level is not paused";

    ASSERT_EQ(EventSystem::Press("canvas/tutorial/panel/content/button-close"), PressResult::Clicked);
    // The button goes at once, so a second press during the scale-out cannot report the close
    // again.
    EXPECT_FALSE(close.activeSelf());
    EXPECT_TRUE(panelObject.activeSelf()) << "the card scales out first";
    harness.Step(0.3);
    EXPECT_FALSE(panelObject.activeSelf());
    std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "TUTORIAL"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "TUTORIAL_CLOSE"), 1);
    EXPECT_EQ(tutorial->tracking(), "tutorial_jump");
}

TEST_F(InLevelPanelsTest, PlayerBarShakesEndWithThePartsAtRestEvenWhenOneCutsTheOtherShort) {
    GameObject& bar = GameObject::Create("bar", &canvas->transform());
    bar.AddComponent<engine::RectTransform>();
    auto* shaker = bar.AddComponent<InGamePlayerBar>();
    // The shake list is still empty; the call must leave no sequence behind rather than run an
    // empty one.
    shaker->Shake();
    EXPECT_EQ(shaker->shakeSequence(), nullptr) << "nothing to shake";

    std::vector<engine::RectTransform*> parts;
    // The two rest positions differ in value and sign, so a part put back to the origin or to the
    // other's place would show.
    const engine::Vector2 rest[] = {{10, 20}, {-30, 40}};
    for (engine::Vector2 at : rest) {
        auto* part = GameObject::Create("part", &bar.transform()).AddComponent<engine::RectTransform>();
        part->SetAnchoredPosition(at);
        parts.push_back(part);
        shaker->m_shakeList.emplace_back(part);
    }
    shaker->m_shakeDuration = 0.5f;
    shaker->Shake();
    harness.Step(0.2);
    EXPECT_NE(parts[0]->anchoredPosition(), rest[0]) << "the parts move";
    EXPECT_NE(parts[1]->transform().localScale(), engine::Vector3::one()) << "the parts punch";
    // The parts are off their rest positions at this moment. Were the new shake to take the
    // current positions as rest, the parts would stay displaced for good; the comparison with the
    // rest values at the end rules that out.
    shaker->Shake();  // the next hurt, mid-shake
    harness.Step(0.2);
    EXPECT_NE(parts[0]->anchoredPosition(), rest[0]);
    // With the 0.2 s before it this makes 0.6 s since the second shake, more than its 0.5 s
    // duration.
    harness.Step(0.4);
    EXPECT_EQ(shaker->shakeSequence(), nullptr);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_NEAR(parts[i]->anchoredPosition().x, rest[i].x, 1e-3f);
        EXPECT_NEAR(parts[i]->anchoredPosition().y, rest[i].y, 1e-3f);
        EXPECT_NEAR(parts[i]->transform().localScale().x, 1.0f, 1e-3f);
    }

    shaker->Shake();
    harness.Frames(1);
    // The reference is taken while the sequence still runs, so it can show afterwards that the
    // sequence itself ended and did not go on moving destroyed parts.
    engine::Ref<engine::Sequence> running(shaker->shakeSequence());
    engine::DestroyImmediate(&bar);
    EXPECT_EQ(running.Get(), nullptr) << "the bar's shake ends with it";
}

TEST_F(InLevelPanelsTest, F2TwiceRestoresTheHudAndTheStoredValue) {
    for (int stored : {-1, 0}) {  // -1: never stored
        SCOPED_TRACE(stored);
        // The pass before leaves a value behind, so the key is removed to make the "never stored"
        // case real.
        engine::SettingsStore::DeleteKey(OnOffUI::KEY_UI_SHOW);
        if (stored >= 0) engine::SettingsStore::SetInt(OnOffUI::KEY_UI_SHOW, stored);
        GameObject& hud = GameObject::Create("hud", &canvas->transform());
        auto* group = hud.AddComponent<engine::CanvasGroup>();
        hud.AddComponent<OnOffUI>()->m_canvasGroup = group;
        harness.Frames(1);
        // A missing value counts as shown; only a stored 0 starts the HUD hidden.
        const float first = stored == 0 ? 0.0f : 1.0f;
        EXPECT_EQ(group->alpha(), first);

        std::vector<float> alphas;
        std::vector<int> values;
        for (int press = 0; press < 2; ++press) {
            engine::Input::InjectKey(engine::KeyCode::F2, true);
            harness.Frames(1);
            // The key has to be released for a frame, so that the second pass is a new press and
            // not the same one held down.
            engine::Input::InjectKey(engine::KeyCode::F2, false);
            harness.Frames(1);
            alphas.push_back(group->alpha());
            values.push_back(engine::SettingsStore::GetInt(OnOffUI::KEY_UI_SHOW, -1));
        }
        // Never stored: alpha goes 1, 0, 1 and the stored values are 0, 1. Stored 0: alpha goes 0,
        // 1, 0 and the stored values are 1, 0. In the first case the setting ends as an explicit
        // 1, not as a missing key.
        EXPECT_EQ(alphas, (std::vector<float>{1.0f - first, first}));
        EXPECT_EQ(values, (std::vector<int>{stored == 0 ? 1 : 0, stored == 0 ? 0 : 1}));
        engine::DestroyImmediate(&hud);
    }
}

}  // namespace
