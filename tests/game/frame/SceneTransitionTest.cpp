/*
 * Drives the scene transitions on a small canvas and checks frame by frame how the iris, the bars
 * and the portal move and which hub events come out. A test calls a static entry point of
 * GameController, CutSceneController or ChallengeController, the SceneTransition on the canvas
 * reacts, and recorder callbacks store the resulting events in `seen`. Mark sets the zero of the
 * clock and RunTo steps frames up to a time counted from it, so a timed test goes Mark, call,
 * RunTo, check. The clock is unscaled, which lets tests stop or slow game time and still measure.
 * The last test swaps the hand-built canvas for the template in the content folder.
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "GameComponents.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/File.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/core/SceneTransition.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameFrame.h"
#include "game/frame/MainController.h"
#include "game/frame/SceneState.h"
#include "game/frame/SoundManager.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/TrackingManager.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"

namespace {

using game::CutSceneController;
using game::GameController;
using game::QuitGameReason;
using game::SceneState;
using game::SceneTransition;

// Time tolerances are written in frames, since an event can only be seen on a frame: 1.5 * FRAME
// is 25 ms.
constexpr float FRAME = 1.0f / 60.0f;

/// One hub call seen by the test, with the unscaled time it came at.
struct Seen {
    std::string name;
    float at;
};

/// A transition canvas laid out as the level scene has it, with every hub call it makes recorded.
class SceneTransitionTest : public game_tests::FrameFixture {
protected:
    // The order matters: the base fixture comes first because the harness is used below, and the
    // listener object must exist before Listen registers callbacks on it. The recorder for
    // analytics is set before the canvas is built, and one frame runs so that tests start on a
    // settled scene.
    void SetUp() override {
        FrameFixture::SetUp();
        sdk::FirebaseAnalytics::Set(m_firebase);
        m_listener = &engine::GameObject::Create("listener");
        Listen(GameController::onReadySceneEvent, "SceneReady");
        Listen(GameController::onMaskTeleClosedEvent, "MaskTeleClosed");
        Listen(GameController::stopPlayerEvent, "StopPlayer");
        Listen(GameController::resumePlayerEvent, "ResumePlayer");
        Listen(CutSceneController::nextActionEvent, "Next");
        Listen(game::MainController::changeSkinEvent, "SelectSkin");
        Listen(game::MainController::changeWeaponEvent, "SelectWeapon");
        Build();
        m_harness->Frames(1);
    }

    void TearDown() override { FrameFixture::TearDown(); }

    // Works for an event of any signature: the arguments are dropped and only the name and time
    // are kept. `name` is captured by value because the callback outlives this call, while m_start
    // is read when the event fires, so a later Mark moves the zero for callbacks already
    // registered.
    template <class... A>
    void Listen(engine::Event<A...>& event, std::string name) {
        event.AddCallback(m_listener, std::function<void(A...)>([this, name](A...) {
                              seen.push_back({name, engine::Time::unscaledTime - m_start});
                          }));
    }

    // A null parent leaves the object at the root of the scene. The object is parented before it
    // gets its RectTransform.
    static engine::RectTransform& Ui(const std::string& name, engine::GameObject* parent) {
        auto& object = engine::GameObject::Create(name);
        if (parent) object.transform().SetParent(&parent->transform(), false);
        return *object.AddComponent<engine::RectTransform>();
    }

    // Builds transition > (iris > (mask, fade), portal, bars > (top, bottom, lock)) and wires the
    // fields by hand. The SceneTransition sits on `bars`, so its own object's active flag is also
    // that of the bars; BarsShown relies on this. A second call overwrites `transition` and
    // `fade`, so destroy the old canvas first or two transitions will answer the same hub calls.
    void Build() {
        auto& canvasRect = Ui("transition", nullptr);
        canvasRect.gameObject().AddComponent<engine::Canvas>();
        engine::GameObject* root = &canvasRect.gameObject();
        auto& iris = Ui("iris", root);
        auto& mask = Ui("mask", &iris.gameObject());
        mask.gameObject().AddComponent<engine::Image>();
        fade = &Ui("fade", &iris.gameObject()).gameObject();
        auto& portal = Ui("portal", root);
        portal.gameObject().SetActive(false);
        auto& bars = Ui("bars", root);
        auto& top = Ui("top", &bars.gameObject());
        auto& bottom = Ui("bottom", &bars.gameObject());
        auto& lock = Ui("lock", &bars.gameObject());

        transition = bars.gameObject().AddComponent<SceneTransition>();
        transition->m_canvas = canvasRect;
        transition->m_maskObject = iris.gameObject();
        transition->m_mask = mask;
        transition->m_topMask = top;
        transition->m_botMask = bottom;
        transition->m_maskTransferPort = portal.gameObject().AddComponent<engine::Image>();
        transition->m_lockInput = lock.gameObject().AddComponent<engine::Image>();
    }

    /// The audio service with the shipped clips, on a silent backend.
    static void InstallSound() {
        // GAME_SOURCE_DIR must be set in the environment. A failed ASSERT below leaves only this
        // function, not the test that called it.
        const std::string root = std::getenv("GAME_SOURCE_DIR");
        engine::AudioModule::Install(std::make_shared<engine::NullAudioBackend>());
        ASSERT_TRUE(engine::AudioClipTable::Main().Load(root + "/content/audio.json"));
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(root + "/content/catalog.json"));
        engine::GameObject::Create("sound-manager").AddComponent<game::SoundManager>();
    }
    // Gives an empty name both when there is no music source and when the source has no clip, so
    // "" means that no music has been chosen yet.
    static std::string MusicName() {
        engine::AudioSource* music = game::SoundManager::Music();
        return music && music->clip ? music->clip->name : "";
    }

    /// Starts the clock of the recorded calls and forgets earlier ones.
    void Mark() {
        // Running transitions are not stopped. A call still pending from before is recorded after
        // Mark too, with its time counted from the new zero.
        m_start = engine::Time::unscaledTime;
        seen.clear();
    }
    /// Frames until `seconds` of unscaled time have passed since Mark.
    void RunTo(float seconds) {
        while (engine::Time::unscaledTime - m_start < seconds - 1e-4f) m_harness->Frames(1);
    }
    // Seconds of unscaled time since the last Mark. Add it to a span to run on from now without a
    // new Mark, as in RunTo(Elapsed() + 0.6f).
    float Elapsed() const { return engine::Time::unscaledTime - m_start; }

    /// When `name` was first seen (negative: never).
    float TimeOf(const std::string& name) const {
        // Mark clears older entries, so recorded times are never below zero and -1 can't be
        // mistaken for one.
        for (const Seen& s : seen)
            if (s.name == name) return s.at;
        return -1.0f;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Seen& s : seen) names.push_back(s.name);
        return names;
    }
    /// The analytics events sent with their feature name, after the queues drained.
    std::vector<std::string> MaskEvents() {
        // The four frames move the clock on, so call this after the timing checks. Mark does not
        // reset the recorded analytics: the result covers the whole test, and two openings give
        // two MASK_OPEN entries.
        m_harness->Frames(4);
        std::vector<std::string> out;
        for (const auto& event : m_firebase->events) {
            if (event.name != "MASK_OPEN" && event.name != "MASK_CLOSE") continue;
            std::string text = event.name;
            for (const auto& p : event.parameters) {
                // The value is taken only if it holds a string. An event without such a parameter
                // is listed by its bare name; with one, it reads like "MASK_CLOSE normal".
                if (const auto* value = std::get_if<std::string>(&p.value); value && p.name == "feature_name")
                    text += " " + *value;
            }
            out.push_back(text);
        }
        return out;
    }

    float MaskSize() const { return transition->m_mask->sizeDelta().x; }
    float TopHeight() const { return transition->m_topMask->sizeDelta().y; }
    float BotHeight() const { return transition->m_botMask->sizeDelta().y; }
    // Needs the object of the transition and both bars to be active. These are the objects' own
    // flags, so height plays no part: bars of height 0 still count as shown.
    bool BarsShown() const {
        return transition->gameObject().activeSelf() && transition->m_topMask->gameObject().activeSelf() &&
               transition->m_botMask->gameObject().activeSelf();
    }
    bool MaskShown() const { return transition->m_mask->gameObject().activeSelf(); }
    bool IrisShown() const { return transition->m_maskObject->activeSelf(); }
    float Half() const { return transition->HalfHeight(); }

    // Both are plain pointers to scene objects. They dangle once the canvas is destroyed, until
    // Build or a test sets them again.
    SceneTransition* transition = nullptr;
    engine::GameObject* fade = nullptr;
    std::vector<Seen> seen;
    // Shared with the SDK, so the test can read the events that the game code sent through it.
    std::shared_ptr<sdk::RecordingFirebaseAnalytics> m_firebase = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    engine::GameObject* m_listener = nullptr;
    float m_start = 0.0f;
};

/// Quartic eases of the iris.
float InQuart(float t) { return t * t * t * t; }
// The mirror image of InQuart, fast first and slow at the end: OutQuart(0.5) = 1 - 0.0625 =
// 0.9375, where InQuart(0.5) is 0.0625.
float OutQuart(float t) { return 1.0f - InQuart(1.0f - t); }

TEST_F(SceneTransitionTest, BarsStartHiddenAndTheIrisCloseIsTheWayHome) {
    EXPECT_TRUE(transition->isClose());
    EXPECT_FALSE(transition->m_topMask->gameObject().activeSelf());
    EXPECT_FALSE(transition->m_botMask->gameObject().activeSelf());
    ASSERT_FLOAT_EQ(Half(), engine::Device::screenHeight * 0.5f);

    game::MainModel::m_trySkin = 4;  // a skin trial runs; the weapon is owned
    engine::Time::timeScale = 0.0f;  // a paused game still closes
    Mark();
    // The checks right after this come before any frame has run, so they hold only if the call
    // itself shows the iris, hides the fade and centres the mask.
    GameController::MaskSceneOut(QuitGameReason::Win, "normal");
    EXPECT_TRUE(IrisShown());
    EXPECT_FALSE(fade->activeSelf());
    EXPECT_EQ(transition->m_mask->anchoredPosition(), engine::Vector2(0.0f, 0.0f));

    // The closing has two moves with a hold between them. From 0 to 0.8 s the size goes from 6270
    // to 400, so halfway, at 0.4 s, it is 6270 - 5870 * 0.9375 = 766.9. It stays at 400 until 1.3
    // s and reaches 0 at 1.8 s, so at 1.55 s it is 400 * 0.0625 = 25.
    const struct {
        float at, size;
    } samples[] = {
        {0.0f, 6270.0f},
        {0.4f, 6270.0f + (400.0f - 6270.0f) * OutQuart(0.5f)},
        {1.0f, 400.0f},
        {1.55f, 400.0f * (1.0f - OutQuart(0.5f))},
    };
    for (const auto& s : samples) {
        RunTo(s.at);
        EXPECT_NEAR(MaskSize(), s.size, 1.0f) << "at " << s.at;
    }
    EXPECT_LT(TimeOf("SceneReady"), 0.0f);
    // Two extra frames let an event due at 1.8 s arrive even if it falls on the frame after.
    RunTo(1.8f + 2 * FRAME);
    EXPECT_EQ(MaskSize(), 0.0f);
    EXPECT_NEAR(TimeOf("SceneReady"), 1.8f, 1.5f * FRAME);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SelectSkin", "SelectWeapon", "SceneReady"}))
        << "the try updates run before SceneReady";
    EXPECT_EQ(game::MainModel::m_trySkin, -1) << "the skin trial ended";
    EXPECT_EQ(MaskEvents(), std::vector<std::string>{"MASK_CLOSE normal"});
}

TEST_F(SceneTransitionTest, TheTryRulesEndASkinTrialAndLeaveAWeaponTrial) {
    struct Row {
        int trySkin, tryWeapon;
        std::vector<std::string> calls;
    };
    // The two updates have opposite conditions. SelectSkin is sent when a skin trial runs,
    // SelectWeapon when no weapon trial runs (-1). So 4/6 sends only SelectSkin, and -1/6 sends
    // nothing. No frame runs between the calls and the check, so the events must come out of the
    // calls themselves.
    const Row rows[] = {
        {-1, -1, {"SelectWeapon"}},
        {4, -1, {"SelectSkin", "SelectWeapon"}},
        {-1, 6, {}},
        {4, 6, {"SelectSkin"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.trySkin) + "/" + std::to_string(row.tryWeapon));
        game::MainModel::m_trySkin = row.trySkin;
        game::MainModel::m_tryWeapon = row.tryWeapon;
        Mark();
        GameController::UpdateTrySkin();
        GameController::UpdateTryWeapon();
        EXPECT_EQ(Names(), row.calls);
        EXPECT_EQ(game::MainModel::m_tryWeapon, row.tryWeapon);
    }
}

TEST_F(SceneTransitionTest, TheBarsCloseForALevelWithoutTryUpdates) {
    game::MainModel::m_trySkin = 4;
    // The bars are left closed at the end of each pass, so from the second pass on, the height of
    // 0 at 0.3 s also shows that a new closing first resets them to open.
    for (QuitGameReason reason : {QuitGameReason::Restart, QuitGameReason::Skip, QuitGameReason::Next}) {
        SCOPED_TRACE(static_cast<int>(reason));
        Mark();
        GameController::MaskSceneOut(reason, "challenge");
        EXPECT_TRUE(BarsShown());
        EXPECT_FALSE(MaskShown());
        EXPECT_TRUE(transition->m_lockInput->raycastTarget());
        RunTo(0.3f);
        EXPECT_EQ(TopHeight(), 0.0f);
        // Half height at 0.65 s and full height at 0.9 s fit an even move of 0.5 s that begins at
        // 0.4 s.
        RunTo(0.65f);
        EXPECT_NEAR(TopHeight(), Half() * 0.5f, 0.5f);
        EXPECT_NEAR(BotHeight(), Half() * 0.5f, 0.5f);
        RunTo(0.9f + 2 * FRAME);
        EXPECT_NEAR(TimeOf("SceneReady"), 0.9f, 1.5f * FRAME);
        EXPECT_EQ(Names(), std::vector<std::string>{"SceneReady"});
        EXPECT_FLOAT_EQ(TopHeight(), Half());
        EXPECT_TRUE(MaskShown());
        EXPECT_FALSE(fade->activeSelf());
    }
    // The trial is still running after three closings: only the way home ends it, not a restart,
    // skip or next level.
    EXPECT_EQ(game::MainModel::m_trySkin, 4);
}

TEST_F(SceneTransitionTest, EachQuitReasonRequestsItsSceneAtOnce) {
    game_tests::RegisterGameComponents();
    ASSERT_TRUE(
        engine::AssetCatalog::Main().Load(std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/catalog.json"));
    auto& managerObject = engine::GameObject::Create("asset-manager");
    managerObject.AddComponent<game::GameAssetManager>();
    std::vector<SceneState> loaded;
    // The callback holds a reference to the local `loaded`, so the event must be cleared before
    // this test returns.
    game::GameAssetManager::completeEvent.AddCallback(
        m_listener, std::function<void(SceneState)>([&loaded](SceneState state) { loaded.push_back(state); }));
    m_harness->Frames(3);  // its start-up load ends at once: the test made no configuration holder

    // The last row uses a number beyond the six named reasons and expects the default, Home.
    const std::pair<QuitGameReason, SceneState> rows[] = {
        {QuitGameReason::Back, SceneState::Home},
        {QuitGameReason::Fail, SceneState::Home},
        {QuitGameReason::Win, SceneState::Home},
        {QuitGameReason::Restart, SceneState::Game},
        {QuitGameReason::Skip, SceneState::Game},
        {QuitGameReason::Next, SceneState::Game},
        {static_cast<QuitGameReason>(7), SceneState::Home},
    };
    for (const auto& [reason, state] : rows) {
        SCOPED_TRACE(static_cast<int>(reason));
        loaded.clear();
        Mark();
        GameController::MaskSceneOut(reason, "normal");
        // Gives the load at most 30 frames, about half a second. If nothing loads, `loaded` stays
        // empty and the comparison below fails instead of the loop hanging.
        for (int i = 0; i < 30 && loaded.empty(); ++i) m_harness->Frames(1);
        EXPECT_EQ(loaded, std::vector<SceneState>{state});
        EXPECT_LT(Elapsed(), 0.9f) << "the scene loads while the closing plays";
        // The iris needs 1.8 s, so at 1.9 s either kind of closing is over and the next row starts
        // with nothing running. The limit of 1.0 s below separates the bars (0.9 s) from the iris
        // (1.8 s).
        RunTo(1.9f);
        EXPECT_EQ(TimeOf("SceneReady") > 1.0f, state == SceneState::Home) << "iris for home, bars for a level";
    }
    // The event, the manager's `api` pointer and the catalog are static and would carry over into
    // later tests, so each is reset by hand.
    game::GameAssetManager::completeEvent.Clear();
    engine::Destroy(&managerObject);
    m_harness->Frames(1);
    game::GameAssetManager::api = nullptr;
    engine::AssetCatalog::Main().Clear();
}

TEST_F(SceneTransitionTest, TheFirstLevelFromHomeOpensTheIrisAndLaterOnesTheBars) {
    InstallSound();
    ASSERT_TRUE(game::MainModel::fromHome);
    engine::Time::timeScale = 0.0f;
    float calledAt = -1.0f;
    Mark();
    // Clears fromHome during the call, which is why the second MaskSceneIn below takes the bars.
    GameController::MaskSceneIn({0.0f, 0.0f}, "normal", [&] { calledAt = Elapsed(); });
    EXPECT_FALSE(game::MainModel::fromHome);
    EXPECT_FALSE(MaskShown()) << "hidden until the end of the frame";
    m_harness->Frames(1);
    // The iris starts to open only after this first frame, so the times below count from here and
    // not from Mark.
    const float begin = Elapsed();
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(IrisShown());
    EXPECT_EQ(MaskSize(), 0.0f);
    // The closing played backwards, with InQuart: 400 * 0.0625 = 25 halfway through the first
    // move, then 400 + 5870 * 0.0625 = 766.9 at 1.55 s.
    RunTo(begin + 0.4f);
    EXPECT_NEAR(MaskSize(), 400.0f * InQuart(0.5f), 1.0f);
    RunTo(begin + 1.55f);
    EXPECT_NEAR(MaskSize(), 400.0f + (6270.0f - 400.0f) * InQuart(0.5f), 1.0f);
    EXPECT_LT(calledAt, 0.0f);
    EXPECT_EQ(MusicName(), "");
    RunTo(begin + 1.8f + 2 * FRAME);
    EXPECT_EQ(MusicName(), game::SceneTransition::LEVEL_MUSIC) << "the level music starts with the opening's end";
    EXPECT_NEAR(calledAt, begin + 1.8f, 1.5f * FRAME) << "the callback runs after the opening";
    EXPECT_FALSE(IrisShown());

    // The next level (a restart) opens with the bars.
    calledAt = -1.0f;
    Mark();
    GameController::MaskSceneIn({0.0f, 0.0f}, "normal", [&] { calledAt = Elapsed(); });
    EXPECT_TRUE(BarsShown());
    EXPECT_FLOAT_EQ(TopHeight(), Half());
    RunTo(0.65f);
    EXPECT_NEAR(BotHeight(), Half() * 0.5f, 0.5f);
    RunTo(0.9f + 2 * FRAME);
    EXPECT_NEAR(calledAt, 0.9f, 1.5f * FRAME);
    EXPECT_FALSE(BarsShown());
    EXPECT_FALSE(transition->m_lockInput->raycastTarget());
    EXPECT_TRUE(fade->activeSelf());
    // One entry for the iris opening and one for the bars: both kinds report the same event.
    EXPECT_EQ(MaskEvents(), (std::vector<std::string>{"MASK_OPEN normal", "MASK_OPEN normal"}));
}

TEST_F(SceneTransitionTest, TheIrisFollowsItsTargetOnlyWhileShownUnlessForced) {
    transition->m_maskObject->SetActive(false);
    const engine::Vector2 before = transition->m_mask->anchoredPosition();
    // Where the mask lands is not checked, only whether it moved: not while hidden, yes while
    // hidden but forced, and yes without force once shown.
    GameController::UpdatePositionMask({3.0f, 2.0f}, false);
    EXPECT_EQ(transition->m_mask->anchoredPosition(), before);
    GameController::UpdatePositionMask({3.0f, 2.0f}, true);
    const engine::Vector2 forced = transition->m_mask->anchoredPosition();
    EXPECT_NE(forced, before);
    transition->m_maskObject->SetActive(true);
    GameController::UpdatePositionMask({-3.0f, 2.0f}, false);
    EXPECT_NE(transition->m_mask->anchoredPosition(), forced);
}

TEST_F(SceneTransitionTest, ATeleportClosesHoldsAndOpensInThreeTimesItsDuration) {
    const float d = 0.25f;
    Mark();
    GameController::MaskTransitionTeleport({5.0f, 1.0f, 0.0f}, d);
    EXPECT_TRUE(BarsShown());
    EXPECT_FALSE(MaskShown());
    // The bars move evenly through three parts of d each: close until 0.25 s, hold until 0.5 s,
    // open until 0.75 s. So at 0.1 s the height is 0.1 / 0.25 = 0.4 of Half, and at 0.6 s it is
    // (0.75 - 0.6) / 0.25 = 0.6 of Half.
    RunTo(0.1f);
    EXPECT_NEAR(TopHeight(), Half() * 0.4f, 0.5f);
    RunTo(d + 2 * FRAME);
    EXPECT_NEAR(TimeOf("MaskTeleClosed"), d, 1.5f * FRAME);
    RunTo(2 * d - 2 * FRAME);
    EXPECT_FLOAT_EQ(TopHeight(), Half()) << "held closed";
    RunTo(0.6f);
    EXPECT_NEAR(BotHeight(), Half() * 0.6f, 0.5f);
    EXPECT_TRUE(BarsShown());
    RunTo(3 * d + 2 * FRAME);
    EXPECT_FALSE(BarsShown());
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_EQ(Names(), std::vector<std::string>{"MaskTeleClosed"});
}

TEST_F(SceneTransitionTest, TheTransferPortalFadesInStoppingThePlayerAndOutResumingIt) {
    engine::Image& port = *transition->m_maskTransferPort;
    std::vector<bool> stops;
    // Listen drops event arguments, so a second callback is needed here to see the flag that was
    // sent.
    GameController::stopPlayerEvent.AddCallback(
        m_listener, std::function<void(bool)>([&stops](bool finish) { stops.push_back(finish); }));
    Mark();
    game::ChallengeController::ActiveTransferPort(true);
    EXPECT_EQ(Names(), std::vector<std::string>{"StopPlayer"});
    EXPECT_EQ(stops, std::vector<bool>{false}) << "a full stop";
    EXPECT_TRUE(port.gameObject().activeSelf());
    EXPECT_TRUE(port.raycastTarget());
    EXPECT_EQ(port.color().a, 0.0f);
    EXPECT_FALSE(MaskShown());
    RunTo(0.5f);
    // Out-quad at half of the 1 s fade gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(port.color().a, 0.75f, 0.01f) << "the default ease (out-quad)";
    RunTo(1.0f + 2 * FRAME);
    EXPECT_EQ(port.color().a, 1.0f);
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(fade->activeSelf());

    Mark();
    game::ChallengeController::ActiveTransferPort(false);
    EXPECT_EQ(Names(), std::vector<std::string>{"ResumePlayer"});
    // The player resumes at once, while the portal is still fully opaque. It blocks touches and
    // stays active until its fade ends.
    EXPECT_EQ(port.color().a, 1.0f);
    RunTo(1.0f + 2 * FRAME);
    EXPECT_EQ(port.color().a, 0.0f);
    EXPECT_FALSE(port.raycastTarget());
    EXPECT_FALSE(port.gameObject().activeSelf());
    EXPECT_TRUE(MaskShown());
}

TEST_F(SceneTransitionTest, CutsceneBarsFollowTheirTable) {
    // duration 2: step 0.5 s, step delay 0.1 s. barsEnd < 0: the bars stay shown at endHeight.
    struct Row {
        // `startClosed` is what isClose() must return before the step, and `closeAfter` what it
        // must return after it. A negative `barsHiddenAt` means the bars are still shown when the
        // row ends.
        bool finish, isFull, startClosed;
        float nextAt;
        bool closeAfter;
        float barsHiddenAt;
        float endHeight;  // negative: half the canvas
    };
    // Full steps add up the parts. Not finishing and closed: Next at once, then delay 0.1 + step
    // 0.5 hides the bars at 0.6. Not finishing and open: one step of 0.5 first, so Next comes at
    // 0.5 and the bars hide at 1.1. Finishing and open: Next at 0.1 + 0.5 = 0.6, with the bars
    // left closed at Half.
    const Row rows[] = {
        {false, false, true, 0.5f, false, -1.0f, 120.0f}, {false, false, false, 0.5f, false, -1.0f, 120.0f},
        {false, true, true, 0.0f, false, 0.6f, 120.0f},   {false, true, false, 0.5f, false, 1.1f, 120.0f},
        {true, false, true, 0.0f, true, -1.0f, 0.0f},     {true, false, false, 0.0f, false, -1.0f, 0.0f},
        {true, true, true, 0.1f, true, 0.1f, 0.0f},       {true, true, false, 0.6f, true, -1.0f, -1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("finish=") + (row.finish ? "1" : "0") + " full=" + (row.isFull ? "1" : "0") +
                     " closed=" + (row.startClosed ? "1" : "0"));
        // Into the starting state: a fresh transition is closed; a plain step opens it.
        engine::Destroy(&transition->m_canvas->gameObject());
        m_harness->Frames(1);
        Build();
        m_harness->Frames(1);
        if (!row.startClosed) {
            // A duration of 2 gives a step of 0.5 s, so 0.6 s is enough to finish it. The target
            // adds Elapsed() because RunTo counts from the Mark of the row before.
            CutSceneController::DoCutSceneTransition(false, 2.0f, false);
            RunTo(Elapsed() + 0.6f);
        }
        ASSERT_EQ(transition->isClose(), row.startClosed);

        Mark();
        CutSceneController::DoCutSceneTransition(row.isFull, 2.0f, row.finish);
        EXPECT_TRUE(BarsShown() || row.barsHiddenAt == 0.0f);
        EXPECT_FALSE(transition->m_lockInput->raycastTarget()) << "touches pass during cutscenes";
        EXPECT_FALSE(MaskShown());
        if (row.barsHiddenAt > 0.0f) {
            RunTo(row.barsHiddenAt - 2 * FRAME);
            EXPECT_TRUE(BarsShown()) << "hidden too early";
        }
        // Later than the last time in the table, 1.1 s, so the checks below see the final state.
        RunTo(1.3f);
        EXPECT_EQ(Names(), std::vector<std::string>{"Next"});
        EXPECT_NEAR(TimeOf("Next"), row.nextAt, 1.5f * FRAME);
        // isClose() is a state of its own and not read from the bars: the row with finish and
        // startClosed but not full ends at height 0 and is still closed.
        EXPECT_EQ(transition->isClose(), row.closeAfter);
        EXPECT_EQ(BarsShown(), row.barsHiddenAt < 0.0f);
        EXPECT_NEAR(TopHeight(), row.endHeight < 0.0f ? Half() : row.endHeight, 0.01f);
    }
}

TEST_F(SceneTransitionTest, AFinishingClosedCutsceneWaitsInGameTime) {
    engine::Time::timeScale = 0.5f;
    // The bars are first shown at full height so that the drop to 0 can be seen.
    transition->ActiveTopBotMask(true);
    transition->m_topMask->SetSizeDelta({100.0f, Half()});
    Mark();
    CutSceneController::DoCutSceneTransition(true, 2.0f, true);
    EXPECT_EQ(TopHeight(), 0.0f) << "dropped at once";
    // 0.15 s at half speed is 0.075 s of game time, still short of the 0.1 s wait.
    RunTo(0.15f);
    EXPECT_TRUE(seen.empty());
    RunTo(0.25f);
    EXPECT_NEAR(TimeOf("Next"), 0.2f, 1.5f * FRAME) << "0.1 s of game time at half speed";
    EXPECT_FALSE(BarsShown());
}

TEST_F(SceneTransitionTest, ANewTransitionWinsOverTheRunningOne) {
    // A cutscene step cancels the pending closed-cutscene wait and the running bar tweens.
    CutSceneController::DoCutSceneTransition(true, 2.0f, true);
    Mark();
    // No frame has run since the first call, whose Next would have come at 0.1 s. A single Next at
    // 0.5 s shows that its wait was cancelled.
    CutSceneController::DoCutSceneTransition(false, 2.0f, false);
    RunTo(1.0f);
    EXPECT_EQ(Names(), std::vector<std::string>{"Next"});
    EXPECT_NEAR(TimeOf("Next"), 0.5f, 1.5f * FRAME);

    // The cutscene end opens the bars from where they are.
    Mark();
    CutSceneController::Finish();
    EXPECT_TRUE(BarsShown());
    EXPECT_FLOAT_EQ(TopHeight(), 120.0f);
    // The height of 60 at 0.35 s is halfway from 120 to 0, which fits a 0.1 s delay and an even
    // move of 0.5 s that ends at 0.6 s.
    RunTo(0.35f);
    EXPECT_NEAR(TopHeight(), 60.0f, 0.5f);
    RunTo(0.6f + 2 * FRAME);
    EXPECT_NEAR(TimeOf("Next"), 0.6f, 1.5f * FRAME);
    EXPECT_FALSE(transition->isClose());
    EXPECT_FALSE(BarsShown());
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(fade->activeSelf());
}

TEST_F(SceneTransitionTest, DestroyedTransitionStopsListeningAndCallsNothingBack) {
    Mark();
    GameController::MaskSceneOut(QuitGameReason::Restart, "normal");
    // `transition` and `fade` point to destroyed objects from here on, so nothing below may use
    // them. The closing would have sent SceneReady at 0.9 s; running to 1.5 s proves that it stays
    // silent.
    engine::Destroy(&transition->m_canvas->gameObject());
    m_harness->Frames(1);
    RunTo(1.5f);
    // Both calls would send an event within the next half second if a transition still listened.
    // With none listening, they must do nothing.
    GameController::MaskTransitionTeleport({}, 0.1f);
    CutSceneController::DoCutSceneTransition(false, 1.0f, false);
    RunTo(2.0f);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
}

TEST_F(SceneTransitionTest, TheShippedTemplateIsWiredAndOpensBlack) {
    engine::UiModule::RegisterComponents();
    // The registry outlives a single test, so the type is registered only if it isn't there yet.
    if (!engine::ComponentRegistry::Has("SceneTransition")) engine::ComponentRegistry::Register<SceneTransition>();
    std::string text;
    ASSERT_TRUE(engine::File::ReadAll(
        std::string(std::getenv("GAME_SOURCE_DIR")) + "/content/prefabs/scene-transition.json", text));
    engine::TemplateError error;
    auto prefab = engine::TemplateLoader::Parse(text, "scene-transition.json", "scene-transition", nullptr, error);
    ASSERT_TRUE(prefab) << error.objectPath << " " << error.field << ": " << error.message;
    // Removes the canvas that SetUp built, so that only the template's transition answers the hub
    // calls.
    engine::Destroy(&transition->m_canvas->gameObject());
    m_harness->Frames(1);
    engine::GameObject* root = prefab->Instantiate(nullptr, &error);
    ASSERT_NE(root, nullptr) << error.message;
    m_harness->Frames(1);
    transition = root->GetComponentInChildren<SceneTransition>();
    ASSERT_NE(transition, nullptr);
    // Checks that all seven references were filled in from the template, the same fields that
    // Build sets by hand.
    for (bool set : {bool(transition->m_canvas), bool(transition->m_maskObject), bool(transition->m_mask),
                     bool(transition->m_topMask), bool(transition->m_botMask), bool(transition->m_maskTransferPort),
                     bool(transition->m_lockInput)}) {
        EXPECT_TRUE(set);
    }
    fade = transition->m_maskObject->transform().Find("fade")
               ? &transition->m_maskObject->transform().Find("fade")->gameObject()
               : nullptr;
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->activeSelf()) << "the scene opens black";
    // Half of a canvas 720 units high. The bars meet in the middle at this height, the value
    // checked again at the end.
    EXPECT_FLOAT_EQ(Half(), 360.0f);
    EXPECT_FALSE(BarsShown());

    Mark();
    // The callback may be null. fromHome is still set here, so the iris opens, and it is done by
    // 1.9 s.
    GameController::MaskSceneIn({0.0f, 0.0f}, "normal", nullptr);
    RunTo(1.9f);
    EXPECT_FALSE(IrisShown());
    EXPECT_FALSE(fade->activeSelf());
    GameController::MaskSceneOut(QuitGameReason::Next, "normal");
    RunTo(3.0f);
    // The bars start at about 1.9 s and take 0.9 s, which gives 2.8 s. The tolerance is one frame
    // wider than elsewhere because RunTo(1.9f) may itself stop up to a frame late.
    EXPECT_NEAR(TimeOf("SceneReady"), 2.8f, 2.5f * FRAME);
    EXPECT_FLOAT_EQ(TopHeight(), 360.0f);
}

}  // namespace
