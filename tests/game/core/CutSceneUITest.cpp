// The cutscene overlay (the shipped prefab): the skip button's delays, the choice board's
// display, countdown and video OK; the board triggers' actions; the skin marker.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/GameComponents.h"
#include "game/core/CutSceneBoardTrigger.h"
#include "game/core/CutSceneController.h"
#include "game/core/CutSceneSkin.h"
#include "game/core/CutSceneUI.h"
#include "game/frame/MainModel.h"
#include "game/frame/SceneQueries.h"
#include "game/frame/SystemController.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"
#include "sdk/ads/RecordingMediationSdk.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"

namespace {

using game::CutSceneBoardTrigger;
using game::CutSceneController;
using game::CutSceneUI;
using game::MainModel;
using Lines = std::vector<std::string>;
using Action = CutSceneBoardTrigger::ActionType;

// Shared by the ads manager and the recording SDK; loads, shows and rewards are matched through
// this id.
const std::string UNIT = "rewarded-unit";

// Works on the shipped prefab with recording SDKs in place of real ones. A listener turns the
// controller's static events into text lines in `calls`, so a test can compare both what was
// raised and in which order.
class CutSceneUITest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr);
        // Model and tracking state are static and outlive a test, so they are reset before
        // anything is built on them.
        MainModel::ResetState();
        game::TrackingManager::ResetStatics();
        sdk::FirebaseAnalytics::Set(firebase);
        sdk::MediationSdk::Set(mediation);
        // Component types are registered before the prefab that uses them is instantiated from the
        // catalog below.
        engine::UiModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        game::GameComponents::RegisterAll();
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(std::string(root) + "/content/catalog.json"));
        engine::GameObject& canvas = engine::GameObject::Create("canvas");
        canvas.AddComponent<engine::Canvas>()->SetReferenceResolution({1280, 720});
        std::string error;
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("cutscene-ui", &canvas.transform(), &error);
        ASSERT_NE(made, nullptr) << error;
        ui = made->GetComponent<CutSceneUI>();
        ASSERT_NE(ui, nullptr);
        // A plain object that owns the event subscriptions, separate from the overlay being
        // tested.
        listener = &engine::GameObject::Create("listener");
        CutSceneController::boardResultEvent.AddCallback(listener,
                                                         [this](bool ok) { Note(ok ? "result:ok" : "result:cancel"); });
        CutSceneController::pauseEvent.AddCallback(listener,
                                                   [this](bool pause) { Note(pause ? "pause:1" : "pause:0"); });
        CutSceneController::beginFinishEvent.AddCallback(listener, [this] { Note("begin-finish"); });
        // The speed is cut to a whole number for the text: 3.0 is noted as "speed:3".
        CutSceneController::updateSpeedEvent.AddCallback(
            listener, [this](float speed) { Note("speed:" + std::to_string(static_cast<int>(speed))); });
        CutSceneController::activeGroupEvent.AddCallback(listener,
                                                         [this](bool active, const std::vector<std::string>& groups) {
                                                             // Each group name is followed by a semicolon, the
                                                             // last one too, so two groups read
                                                             // "groups-on:ok-a;ok-b;".
                                                             std::string line = active ? "groups-on:" : "groups-off:";
                                                             for (const std::string& group : groups)
                                                                 line += group + ";";
                                                             Note(line);
                                                         });
    }

    void Note(std::string line) { calls.push_back(std::move(line)); }
    // Returns the lines and empties the record, so each comparison covers just what happened since
    // the previous one.
    Lines Take() { return std::exchange(calls, {}); }
    /// What the triggers did, without the answers themselves.
    Lines TakeActions() {
        // Also discards the "result:" lines for good, as the record is emptied first and filtered
        // afterwards.
        Lines lines = Take();
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("result:"); });
        return lines;
    }
    static std::string Path(const std::string& child) { return "canvas/cutscene-ui/" + child; }
    static bool Shown(const std::string& child) { return game_tests::ShownAt(Path(child)); }
    // The fields are set before the first frame runs. The caller destroys the trigger, since a
    // live one keeps listening for board answers.
    CutSceneBoardTrigger* MakeTrigger(Action ok, Action cancel, bool hasToPause) {
        auto* trigger = engine::GameObject::Create("board-trigger").AddComponent<CutSceneBoardTrigger>();
        trigger->m_okAction = ok;
        trigger->m_cancelAction = cancel;
        trigger->m_hasToPause = hasToPause;
        trigger->okGroups = {"ok-a", "ok-b"};
        trigger->cancelGroup = {"cancel-a"};
        harness.Frames(2);  // its first frame, and the one after it
        // The trigger mutes both branches in its second frame; those lines are dropped here so
        // they do not appear in the caller's comparison.
        Take();
        return trigger;
    }
    // Brings up the ad service as far as one loaded video. Order counts: the unit id is set before
    // InitAds, time is moved past the user id wait before the SDK reports that it is ready, and
    // the load comes last.
    void ReadyAds() {
        auto* ads = engine::GameObject::Create("ads").AddComponent<game::AdsManager>();
        ads->m_rewardedId = UNIT;
        game::SystemController::InitAds();
        harness.Step(game::AdsManager::USER_ID_WAIT_TIMEOUT + 0.1);
        mediation->FinishInitialize();
        harness.Frames(1);
        mediation->LoadSucceeds(UNIT);
    }
    bool Sent(const std::string& name) {
        // Events leave the tracking queue over several frames, so it is drained first. The limit
        // of 100 frames makes a stuck queue end in a failed check instead of an endless loop.
        for (int i = 0; i < 100 && game::TrackingManager::FirebaseQueueSize() > 0; ++i) harness.Frames(1);
        // Searches all events recorded since SetUp, whatever their order or number.
        return std::any_of(firebase->events.begin(), firebase->events.end(),
                           [&](const auto& event) { return event.name == name; });
    }

    // Declared ahead of the other members, so it exists before them and goes away after them.
    engine::Harness harness;
    engine::LogCapture log;
    std::shared_ptr<sdk::RecordingFirebaseAnalytics> firebase = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    std::shared_ptr<sdk::RecordingMediationSdk> mediation = std::make_shared<sdk::RecordingMediationSdk>();
    engine::GameObject* listener = nullptr;
    CutSceneUI* ui = nullptr;
    Lines calls;
};

TEST_F(CutSceneUITest, TheSkipButtonShowsAfterItsDelayHidesWhilePausedAndStaysHiddenAfterTheClosing) {
    const float delay = ui->m_delayShowSkip;
    // The steps below stop 0.1 s short of the delay and then go 0.1 s past it, which needs a delay
    // clearly longer than those margins.
    ASSERT_GT(delay, 0.2f);
    EXPECT_FALSE(ui->skipShown());
    CutSceneController::ShowSkipCutscene();
    harness.Step(delay - 0.1);
    EXPECT_FALSE(ui->skipShown());
    harness.Step(0.2);
    EXPECT_TRUE(ui->skipShown());

    CutSceneController::PauseCutScene(true);  // a pausing board
    EXPECT_FALSE(ui->skipShown());
    CutSceneController::PauseCutScene(false);
    // The full delay counts again after a pause; time that passed before the pause is not
    // credited.
    harness.Step(delay - 0.1);
    EXPECT_FALSE(ui->skipShown()) << "armed again with the same delay";
    harness.Step(0.2);
    EXPECT_TRUE(ui->skipShown());

    CutSceneController::BeginFinish();
    EXPECT_FALSE(ui->skipShown());
    // Ending a pause normally arms the button again. After BeginFinish it must not, and even half
    // a second past the delay nothing shows until ShowSkipCutscene lifts the lock.
    CutSceneController::PauseCutScene(false);
    harness.Step(delay + 0.5);
    EXPECT_FALSE(ui->skipShown()) << "locked until the next cutscene";
    CutSceneController::ShowSkipCutscene();
    harness.Step(delay + 0.1);
    EXPECT_TRUE(ui->skipShown());

    engine::GameObject& receiver = engine::GameObject::Create("receiver");
    int skips = 0;
    CutSceneController::skipCutsceneEvent.AddCallback(&receiver, [&skips] { ++skips; });
    // Pressed by its path through the event system, as a player would, so the button has to be
    // reachable and wired up in the prefab too.
    EXPECT_EQ(engine::EventSystem::Press(Path("skip/button-skip")), engine::PressResult::Clicked);
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(Sent("IMPRESSION_BTN_SKIP_CUTSCENE"));
    CutSceneController::Finish();
    EXPECT_FALSE(ui->skipShown());
}

TEST_F(CutSceneUITest, TheBoardShowsOnlyWhatItsCallAsksFor) {
    struct Case {
        std::string message, cancel;
        bool ads;
        int wait;
    };
    // The board stays open from case to case, so each call must also hide what the one before it
    // showed. Waits of 0 and -1 both mean no countdown.
    for (const Case& c : {Case{"Free him?", "LEAVE", false, 0}, Case{"", "", true, 5}, Case{"Go?", "", false, -1}}) {
        SCOPED_TRACE(c.message + "/" + c.cancel);
        CutSceneController::ActiveBoard(c.message, "YES", c.cancel, c.ads, c.wait, true);
        EXPECT_TRUE(ui->boardShown());
        EXPECT_EQ(Shown("board/message"), !c.message.empty());
        EXPECT_EQ(Shown("board/buttons/button-cancel"), !c.cancel.empty());
        EXPECT_EQ(Shown("board/buttons/button-ok/icon-ad"), c.ads);
        EXPECT_EQ(Shown("board/countdown"), c.wait > 0);
        EXPECT_EQ(engine::GameObject::Find(Path("board/buttons/button-ok/text"))->GetComponent<engine::Text>()->text(),
                  "YES");
        EXPECT_EQ(ui->showAds(), c.ads);
    }
    // Without a countdown the board waits for its answer.
    harness.Step(20.0);
    EXPECT_TRUE(ui->boardShown());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(engine::EventSystem::Press(Path("board/buttons/button-ok")), engine::PressResult::Clicked);
    EXPECT_FALSE(ui->boardShown());
    // Exactly one line: the press answers once, and opening the boards raised none of the noted
    // events.
    EXPECT_EQ(Take(), (Lines{"result:ok"}));
}

TEST_F(CutSceneUITest, TheCountdownCancelsAfterItsSecondsOfGameTime) {
    CutSceneController::ActiveBoard("Free him?", "OK", "CANCEL", false, 5, true);
    auto* fill = engine::GameObject::Find(Path("board/countdown/fill"))->GetComponent<engine::Image>();
    harness.Step(2.5);
    // Halfway through 5 s the bar stands at 2.5 / 5 = 0.5.
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    // 4.9 s in total, just before the end; the step of 0.2 s after it reaches 5.1 s and cancels.
    harness.Step(2.4);
    EXPECT_TRUE(ui->boardShown());
    EXPECT_TRUE(Take().empty());
    harness.Step(0.2);
    EXPECT_FALSE(ui->boardShown());
    EXPECT_EQ(Take(), (Lines{"result:cancel"}));

    // A cancel pressed before the end stops the countdown: it cannot cancel the next board.
    CutSceneController::ActiveBoard("Free him?", "OK", "CANCEL", false, 2, true);
    EXPECT_EQ(engine::EventSystem::Press(Path("board/buttons/button-cancel")), engine::PressResult::Clicked);
    CutSceneController::ActiveBoard("Again?", "OK", "CANCEL", false, -1, true);
    // Longer than the 2 s of the cancelled countdown, so a timer left running would add a second
    // "result:cancel" and close the new board.
    harness.Step(3.0);
    EXPECT_EQ(Take(), (Lines{"result:cancel"}));
    EXPECT_TRUE(ui->boardShown());
}

TEST_F(CutSceneUITest, AVideoOkAnswersOnlyWhenTheVideoIsWatched) {
    // With no countdown, the only thing that can answer OK here is the video.
    CutSceneController::ActiveBoard("Free him?", "OK", "CANCEL", true, -1, true);
    EXPECT_EQ(engine::EventSystem::Press(Path("board/buttons/button-ok")), engine::PressResult::Clicked);
    EXPECT_TRUE(ui->boardShown()) << "no ad service: the board stays";

    ReadyAds();
    EXPECT_EQ(engine::EventSystem::Press(Path("board/buttons/button-ok")), engine::PressResult::Clicked);
    ASSERT_FALSE(mediation->shows.empty());
    EXPECT_EQ(mediation->shows.back().second, "CUT_SCENE");
    mediation->Displayed(UNIT);
    // Hidden without Rewards is a video closed early. The board must stay open and give no answer,
    // so the player can try again or cancel.
    mediation->Hidden(UNIT);  // closed before its reward
    // The manager waits some frames after the video closes before it reports back; one more than
    // that makes sure the outcome is in.
    harness.Frames(game::AdsManager::RESUME_WAIT_FRAMES + 1);
    EXPECT_TRUE(ui->boardShown());
    EXPECT_TRUE(Take().empty());

    // The first video has been used up by its showing, so another must be loaded before the next
    // press.
    mediation->LoadSucceeds(UNIT);
    EXPECT_EQ(engine::EventSystem::Press(Path("board/buttons/button-ok")), engine::PressResult::Clicked);
    mediation->Displayed(UNIT);
    // The reward arrives before the video closes, which is what turns this showing into an OK.
    mediation->Rewards(UNIT);
    mediation->Hidden(UNIT);
    harness.Frames(game::AdsManager::RESUME_WAIT_FRAMES + 1);
    EXPECT_FALSE(ui->boardShown());
    EXPECT_EQ(Take(), (Lines{"result:ok"}));
    EXPECT_TRUE(Sent("WATCH_AD_CUT_SCENE"));
}

TEST_F(CutSceneUITest, BoardTriggersTurnTheAnswerIntoTheirAction) {
    // `answer` is the button pressed, true for OK. `expected` lists the lines raised by the chosen
    // action, in order, without the answer itself.
    struct Case {
        const char* name;
        Action ok, cancel;
        bool hasToPause, answer;
        Lines expected;
    };
    const Case cases[] = {
        {"OK continues", Action::Continue, Action::Stop, true, true, {"pause:0"}},
        {"cancel stops", Action::Continue, Action::Stop, true, false, {"begin-finish"}},
        {"OK plays its branch", Action::ActiveGroup, Action::Stop, true, true, {"groups-on:ok-a;ok-b;", "pause:0"}},
        {"cancel plays its branch",
         Action::Continue,
         Action::ActiveGroup,
         true,
         false,
         {"groups-on:cancel-a;", "pause:0"}},
        {"a branch without pause runs fast", Action::ActiveGroup, Action::Stop, false, true, {"speed:3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutSceneBoardTrigger* trigger = MakeTrigger(c.ok, c.cancel, c.hasToPause);
        // An answer that arrives before OnTrigger belongs to some other board, and the trigger
        // must not act on it.
        CutSceneController::DoBoardResult(true);
        EXPECT_TRUE(TakeActions().empty()) << "no board is waiting";
        trigger->OnTrigger();
        // A trigger that does not pause still raises the pause event, with false.
        EXPECT_EQ(TakeActions(), (Lines{c.hasToPause ? "pause:1" : "pause:0"}));
        EXPECT_TRUE(ui->boardShown());
        EXPECT_EQ(
            engine::EventSystem::Press(Path(c.answer ? "board/buttons/button-ok" : "board/buttons/button-cancel")),
            engine::PressResult::Clicked);
        EXPECT_EQ(TakeActions(), c.expected);
        // Sends the opposite answer on purpose: if it were handled, the other action would run and
        // leave a line.
        CutSceneController::DoBoardResult(!c.answer);
        EXPECT_TRUE(TakeActions().empty()) << "a second answer is ignored";
        trigger->OnFastEnd();
        // The end marker has work to do only for a branch that was run fast: speed returns to 1,
        // then its groups are switched on. The groups are written out as the OK ones because the
        // one case without a pause answers OK.
        if (c.hasToPause) {
            EXPECT_TRUE(TakeActions().empty());
        } else {
            EXPECT_EQ(TakeActions(), (Lines{"speed:1", "groups-on:ok-a;ok-b;"}))
                << "the branch is unmuted at its end marker";
        }
        // Otherwise this trigger would still react in the next case and double the lines.
        engine::DestroyImmediate(&trigger->gameObject());
    }
}

TEST_F(CutSceneUITest, ABoardTriggerMutesBothBranchesOneFrameAfterItsFirst) {
    auto* trigger = engine::GameObject::Create("board-trigger").AddComponent<CutSceneBoardTrigger>();
    trigger->okGroups = {"ok"};
    trigger->cancelGroup = {"cancel"};
    // Nothing may be muted in the first frame; the second one switches off the OK groups and then
    // the cancel groups.
    harness.Frames(1);
    EXPECT_TRUE(Take().empty());
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"groups-off:ok;", "groups-off:cancel;"}));
}

TEST_F(CutSceneUITest, TheSkinMarkerGivesTheSkinAtNoPriceOrLendsIt) {
    // With no coins the skin cannot be bought, so wearing it afterwards proves that no price was
    // asked.
    MainModel::totalCoin = 0;
    auto* skin = engine::GameObject::Create("skin").AddComponent<game::CutSceneSkin>();
    skin->m_skin = 4;
    skin->m_isTry = true;
    harness.Frames(1);
    skin->OnSkin();
    EXPECT_EQ(MainModel::currentSkin(), 4);
    // Lending changes the current skin but leaves the list of owned skins alone.
    EXPECT_EQ(std::count(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), 4), 0) << "only lent";

    // Skin 4 is still worn from the lending step; without a reset the check below would pass even
    // if the second call did nothing. The coins are set to 0 again, as the reset covers the whole
    // model state.
    MainModel::ResetState();
    MainModel::totalCoin = 0;
    skin->m_isTry = false;
    // Called by name this time, which also checks that the component answers to the "OnSkin"
    // message.
    EXPECT_TRUE(skin->gameObject().SendMessage("OnSkin"));
    EXPECT_EQ(MainModel::currentSkin(), 4);
    // A count of one also rules out a duplicate entry in the owned list.
    EXPECT_EQ(std::count(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), 4), 1) << "owned";
}

}  // namespace
