// The cutscene trigger: what starts it, the order of its calls through the four states, the
// skip with its reset list, and the track groups of board branches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/core/LockCutscene.h"
#include "game/core/ObjectActions.h"
#include "game/core/Player.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/services/TrackingManager.h"

namespace {

using game::CutSceneController;
using game::CutsceneResetData;
using game::CutsceneResetType;
using game::GameController;
using game::MainModel;
using game::ObjectActions;
using Lines = std::vector<std::string>;

// The clips run the full four seconds, so an inactive prop during play means its track is muted.
// The marker at 3 starts the closing phase and the one at 4 ends the cutscene, which leaves one
// second of timeline between them. "extra" sits outside both groups, so that group calls can be
// shown to pass it by.
constexpr const char* TIMELINE = R"({
  "duration": 4,
  "markers": [ {"time": 3, "method": "OnBeginFinish"}, {"time": 4, "method": "OnFinish"} ],
  "tracks": [
    {"type": "group", "name": "ok", "children": [
      {"type": "activation", "name": "ok-prop", "binding": "ok-prop", "clips": [{"start": 0, "end": 4}]} ]},
    {"type": "group", "name": "cancel", "children": [
      {"type": "activation", "name": "cancel-prop", "binding": "cancel-prop", "clips": [{"start": 0, "end": 4}]} ]},
    {"type": "activation", "name": "extra", "binding": "extra", "clips": [{"start": 0, "end": 4}]} ] })";

// Builds a plain reset entry, whose resetType applies whatever a board chose. A null target leaves
// entry.target unset, which is how the skip test makes an entry that has to be passed over.
CutsceneResetData Entry(CutsceneResetType type, engine::GameObject* target) {
    CutsceneResetData entry;
    entry.resetType = type;
    if (target) entry.target = target->transform();
    return entry;
}

// Builds a reset entry that depends on a board's choice: okResetType applies once okKey was
// activated, otherwise cancelResetType. The plain resetType keeps its default.
CutsceneResetData GroupEntry(engine::GameObject& target, std::string okKey, CutsceneResetType okType,
                             std::string cancelKey, CutsceneResetType cancelType) {
    CutsceneResetData entry;
    entry.target = target.transform();
    entry.isActiveGroup = true;
    entry.okKey = std::move(okKey);
    entry.okResetType = okType;
    entry.cancelKey = std::move(cancelKey);
    entry.cancelResetType = cancelType;
    return entry;
}

// Drives one cutscene by hand and writes down every hub call as a short line, so a test can
// compare whole sequences in order. A start request takes effect on the next frame. After that
// CutSceneController::NextCutSceneAction() stands for "the bars have finished moving" and carries
// the cutscene on: the first call starts the timeline, the second lets it finish, the third cleans
// up.
class ObjectActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        listener = &engine::GameObject::Create("listener");
        Record(GameController::activeInputEvent, [this](bool on) { Note(on ? "input:on" : "input:off"); });
        Record(GameController::activeUIEvent, [this](bool on) { Note(on ? "ui:on" : "ui:off"); });
        Record(GameController::stopPlayerEvent, [this](bool finish) { Note(finish ? "stop:1" : "stop:0"); });
        Record(GameController::resumePlayerEvent, [this] { Note("resume"); });
        Record(CutSceneController::showSkipCutsceneEvent, [this] { Note("show-skip"); });
        Record(CutSceneController::pauseEvent, [this](bool pause) { Note(pause ? "pause:1" : "pause:0"); });
        // Notes whether the cutscene flag was still set when the event fired, so a plain "finish"
        // proves that the flag was cleared beforehand.
        Record(CutSceneController::finishEvent,
               [this] { Note(MainModel::inCutscene ? "finish(in cutscene)" : "finish"); });
        // Stands in for the scene transition: every bar move is answered once it is asked for.
        Record(CutSceneController::transitionEvent, [this](bool full, float duration, bool finish) {
            // Only writes the request down. The cutscene stays where it is until the test itself
            // calls NextCutSceneAction(), which lets it look at the state between two bar moves.
            // The duration is cut to whole seconds.
            Note(std::string("bars:") + (full ? "full," : "part,") + std::to_string(static_cast<int>(duration)) +
                 (finish ? ",close" : ",open"));
        });
        // Made after the recorders are in place, so calls sent during its first frame would land
        // in the first Take() of a test and break the expected sequence.
        cutscene = MakeCutscene("cutscene-1");
    }

    // type_identity_t keeps the handler out of template deduction: A... comes from the event
    // alone, and a lambda can then convert to the matching std::function. Without it deduction
    // would fail for a lambda argument.
    template <class... A>
    void Record(engine::Event<A...>& event, std::type_identity_t<std::function<void(A...)>> handler) {
        event.AddCallback(listener, std::move(handler));
    }
    void Note(std::string what) { calls.push_back(std::move(what)); }
    // Returns the recorded lines and empties the list, so each comparison covers just the calls
    // made since the previous Take().
    Lines Take() { return std::exchange(calls, {}); }

    ObjectActions* MakeCutscene(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto* zone = object.AddComponent<engine::BoxCollider2D>();
        zone->SetIsTrigger(true);
        auto* director = object.AddComponent<engine::PlayableDirector>();
        EXPECT_TRUE(director->SetTimeline(engine::TimelineAsset::Parse(TIMELINE, "test-cutscene")));
        for (const char* key : {"ok-prop", "cancel-prop", "extra"}) {
            engine::GameObject& prop = engine::GameObject::Create(name + "-" + key);
            // The props start inactive, so one found active later was switched on by its track.
            prop.SetActive(false);
            director->SetBinding(key, &prop);
        }
        auto* actions = object.AddComponent<ObjectActions>();
        harness.Frames(1);  // its first frame: it finds its timeline and listens to the hubs
        return actions;
    }
    // The tag and the Player component are set separately, because the zone asks for both and the
    // start rules test each combination that matters. The tests hand the collider straight to
    // OnTriggerEnter2D instead of moving a body into the zone.
    engine::Collider2D* MakeBody(const char* tag, bool player) {
        engine::GameObject& body = engine::GameObject::Create(std::string("body-") + tag);
        body.tag = tag;
        auto* collider = body.AddComponent<engine::BoxCollider2D>();
        if (player) body.AddComponent<game::Player>();
        return collider;
    }
    int Tracked(const std::string& event) const {
        int count = 0;
        for (const auto& entry : log.Entries()) {
            // The space after the name keeps a longer event name with the same beginning from
            // being counted.
            if (entry.message.find("Log: " + event + " ") != std::string::npos) ++count;
        }
        return count;
    }
    engine::Collider2D* Zone() const { return cutscene->GetComponent<engine::BoxCollider2D>(); }

    engine::Harness harness;
    engine::LogCapture log;
    engine::GameObject* listener = nullptr;
    ObjectActions* cutscene = nullptr;
    Lines calls;
};

TEST_F(ObjectActionsTest, StartRulesOfTheZoneAndTheTriggerKey) {
    struct Case {
        const char* name;
        const char* tag;
        bool playerComponent;
        std::string triggerKey;
        std::string firedKey;  // empty: the body enters the zone
        bool firstLevelHidden;
        bool starts;
    };
    // The remote flag on level 0 blocks a start through the zone but not one through the trigger
    // key, which is why the fourth case stays at None and the fifth starts.
    const Case cases[] = {
        {"the player", "Player", true, "", "", false, true},
        {"a box", "object-box", false, "", "", false, false},
        {"a Player tag without the player", "Player", false, "", "", false, false},
        {"the player on level 0 with the remote flag", "Player", true, "", "", true, false},
        {"the key on level 0 with the remote flag", "", false, "lever-1", "lever-1", true, true},
        {"another key", "", false, "lever-1", "lever-2", false, false},
        {"no key of its own", "", false, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that started leaves this flag set, since its cutscene is destroyed before it can
        // finish. It is cleared so that the next case begins outside a cutscene.
        MainModel::inCutscene = false;
        ObjectActions* actions = MakeCutscene(std::string("cutscene-") + c.name);
        actions->triggerKey = c.triggerKey;
        game::RemoteConfig::hideCutsceneLevel0 = c.firstLevelHidden;
        MainModel::levelResult = game::LevelResult{};
        MainModel::levelResult->mapLevel = 0;
        // With both the fired key and the tag empty, as in "no key of its own", the case goes to
        // the else branch and fires an empty key. That must not match an empty triggerKey, or
        // cutscenes without a key would all start together.
        if (c.firedKey.empty() && c.tag[0] != '\0') {
            actions->OnTriggerEnter2D(*MakeBody(c.tag, c.playerComponent));
        } else {
            GameController::DoTrigger(c.firedKey, false);  // the key's state does not matter
        }
        EXPECT_EQ(actions->state(), ObjectActions::State::None) << "it starts one frame later";
        harness.Frames(1);
        EXPECT_EQ(actions->state(), c.starts ? ObjectActions::State::Begin : ObjectActions::State::None);
        EXPECT_EQ(MainModel::inCutscene, c.starts);
        // Removed at once, so this cutscene no longer hears the keys fired by later cases.
        engine::DestroyImmediate(&actions->gameObject());
    }
}

TEST_F(ObjectActionsTest, ACutscenePlaysThroughItsStatesInOrderAndDestroysItself) {
    // Ref turns null once its object is destroyed, so it can be asked at the end of the test, when
    // a plain reference would dangle.
    engine::Ref<engine::GameObject> object(cutscene->gameObject());
    engine::GameObject& props = engine::GameObject::Create("props");
    engine::Ref<engine::GameObject> propsRef(props);
    cutscene->cutsceneObject = props;
    engine::GameObject& target = engine::GameObject::Create("door");
    cutscene->resetList.push_back(Entry(CutsceneResetType::Disable, &target));

    cutscene->OnTriggerEnter2D(*MakeBody("Player", true));
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"input:off", "stop:0", "bars:full,2,open"}));
    EXPECT_EQ(Tracked("CUTSCENE_START"), 1);
    EXPECT_TRUE(MainModel::inCutscene);
    EXPECT_FALSE(Zone()->enabled()) << "the zone cannot start it again";

    CutSceneController::NextCutSceneAction();  // the bars have closed
    EXPECT_EQ(Take(), (Lines{"show-skip"}));
    EXPECT_EQ(cutscene->playable()->state(), engine::PlayableDirector::PlayState::Playing);

    // Play began at time 0, so three seconds reach the OnBeginFinish marker. The timeline is then
    // held while the bars close; otherwise it could run into its end marker at 4 before the screen
    // is covered.
    harness.Step(3.0);  // the timeline's closing marker
    EXPECT_EQ(cutscene->state(), ObjectActions::State::BeginFinish);
    EXPECT_EQ(Take(), (Lines{"pause:1", "bars:full,2,close"}));
    EXPECT_TRUE(cutscene->playable()->isRootPaused());

    CutSceneController::NextCutSceneAction();  // closed: the timeline runs on to its end marker
    EXPECT_EQ(Take(), (Lines{"pause:0"}));
    // The timeline resumes at 3, so one more second brings it to the OnFinish marker at 4.
    harness.Step(1.0);
    EXPECT_EQ(cutscene->state(), ObjectActions::State::Finish);
    EXPECT_EQ(Take(), (Lines{"input:on", "resume", "finish"})) << "the run leaves its cutscene before the finish";
    EXPECT_EQ(Tracked("CUTSCENE_END"), 1);
    EXPECT_FALSE(MainModel::inCutscene);

    CutSceneController::NextCutSceneAction();  // the bars have opened
    // Input is switched on a second time here, together with the UI, which stays off until the
    // bars have opened again.
    EXPECT_EQ(Take(), (Lines{"input:on", "ui:on"}));
    // The objects go away with the next frame, not inside the call above.
    harness.Frames(1);
    EXPECT_FALSE(object.Get());
    EXPECT_FALSE(propsRef.Get());
    EXPECT_TRUE(target.activeSelf()) << "without a skip the reset list is never applied";
    // With the cutscene gone, a further step must reach nobody and so record nothing.
    CutSceneController::NextCutSceneAction();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ObjectActionsTest, AKeyFiredWhilePlayingDoesNotRestartTheCutscene) {
    cutscene->triggerKey = "lever-1";
    GameController::DoTrigger("lever-1", true);
    // Two keys before the frame and one during play still give a single start: one bar request,
    // one tracking line, and the state remains at Begin.
    GameController::DoTrigger("lever-1", false);  // pending: ignored too
    harness.Frames(1);
    CutSceneController::NextCutSceneAction();
    GameController::DoTrigger("lever-1", true);
    harness.Frames(2);
    EXPECT_EQ(Take(), (Lines{"input:off", "stop:0", "bars:full,2,open", "show-skip"}));
    EXPECT_EQ(Tracked("CUTSCENE_START"), 1);
    EXPECT_EQ(cutscene->state(), ObjectActions::State::Begin);
}

TEST_F(ObjectActionsTest, ASkipEndsAtOnceAndAppliesTheResetListByTypeAndBranch) {
    engine::GameObject& props = engine::GameObject::Create("props");
    cutscene->cutsceneObject = props;
    engine::GameObject& shown = engine::GameObject::Create("shown");
    shown.SetActive(false);
    engine::GameObject& hidden = engine::GameObject::Create("hidden");
    engine::GameObject& removed = engine::GameObject::Create("removed");
    engine::GameObject& okChosen = engine::GameObject::Create("ok-chosen");
    engine::GameObject& noChoice = engine::GameObject::Create("no-choice");
    // Only the objects that are expected to be destroyed need a Ref; the others outlive the test's
    // checks and are read directly.
    engine::Ref<engine::GameObject> removedRef(removed), okChosenRef(okChosen), propsRef(props);
    auto& list = cutscene->resetList;
    list.push_back(Entry(CutsceneResetType::Active, &shown));
    list.push_back(Entry(CutsceneResetType::Disable, &hidden));
    list.push_back(Entry(CutsceneResetType::Destroy, &removed));
    list.push_back(Entry(CutsceneResetType::Disable, nullptr));  // no target: left out
    // The two group entries differ only in their keys. "ok" is activated below, so okChosen takes
    // its OK type, Destroy. Nothing ever names "other-ok", so noChoice falls back to its cancel
    // type, Disable.
    list.push_back(GroupEntry(okChosen, "ok", CutsceneResetType::Destroy, "cancel", CutsceneResetType::Disable));
    list.push_back(
        GroupEntry(noChoice, "other-ok", CutsceneResetType::Destroy, "other-cancel", CutsceneResetType::Disable));

    GameController::DoTrigger("", true);  // an empty key never starts it
    cutscene->OnTriggerEnter2D(*MakeBody("Player", true));
    harness.Frames(1);
    CutSceneController::NextCutSceneAction();
    CutSceneController::ActiveGroups(true, {"ok"});  // a board chose OK
    // Stops at about one second, well before the marker at 3, so the move to BeginFinish below can
    // only come from the skip.
    harness.Step(1.0);
    const double stoppedAt = cutscene->playable()->time();
    Take();

    CutSceneController::SkipCutscene();
    EXPECT_TRUE(cutscene->isSkip());
    EXPECT_EQ(cutscene->state(), ObjectActions::State::BeginFinish);
    // A skip asks for the same pause and closing bars as the timeline's own closing marker.
    EXPECT_EQ(Take(), (Lines{"pause:1", "bars:full,2,close"}));
    harness.Step(0.5);
    EXPECT_DOUBLE_EQ(cutscene->playable()->time(), stoppedAt) << "the timeline stops where it is";
    EXPECT_TRUE(shown.activeSelf() == false);

    // No time is stepped around this call, so the end marker at 4 cannot be what ends the
    // cutscene. "pause:0" and "finish" arrive together here, whereas in normal play a second of
    // timeline lies between them.
    CutSceneController::NextCutSceneAction();  // closed: ends without waiting for the timeline
    EXPECT_EQ(cutscene->state(), ObjectActions::State::Finish);
    EXPECT_EQ(Take(), (Lines{"pause:0", "input:on", "resume", "finish"}));
    EXPECT_FALSE(shown.activeSelf()) << "the reset list waits for the bars to open";

    // This step applies the reset list. The frame after it lets the Destroy entries and the
    // cutscene's own props really disappear before the Refs are read.
    CutSceneController::NextCutSceneAction();
    harness.Frames(1);
    EXPECT_FALSE(propsRef.Get());
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_FALSE(removedRef.Get());
    EXPECT_FALSE(okChosenRef.Get()) << "the OK branch's type";
    EXPECT_FALSE(noChoice.activeSelf()) << "no choice named: the cancel type";
}

// Group calls change the timelines of all listening cutscenes, even idle ones, while pause, speed
// and skip act only on the one that is playing. The idle second cutscene is there to show that
// difference.
TEST_F(ObjectActionsTest, GroupCallsMuteTracksOfEveryCutsceneButOnlyTheRunningOneIsPaused) {
    ObjectActions* idle = MakeCutscene("cutscene-2");
    cutscene->OnTriggerEnter2D(*MakeBody("Player", true));
    harness.Frames(1);
    CutSceneController::NextCutSceneAction();

    auto muted = [](ObjectActions* actions, const char* track) {
        return actions->playable()->timeline()->FindTrack(track)->muted;
    };
    CutSceneController::ActiveGroups(false, {"ok", "cancel"});
    for (ObjectActions* actions : {cutscene, idle}) {
        EXPECT_TRUE(muted(actions, "ok-prop"));
        EXPECT_TRUE(muted(actions, "cancel-prop"));
        EXPECT_FALSE(muted(actions, "extra")) << "outside the groups";
    }
    harness.Frames(2);
    engine::GameObject* okProp =
        cutscene->playable()->GetBinding(*cutscene->playable()->timeline()->FindTrack("ok-prop"));
    ASSERT_NE(okProp, nullptr);
    EXPECT_FALSE(okProp->activeSelf()) << "a muted track leaves its object alone";
    const double time = cutscene->playable()->time();
    // Unmuting one group leaves the other as it was, so "cancel-prop" stays muted. No frame runs
    // before the checks: the prop must come on within this call, at the time the timeline had
    // already reached.
    CutSceneController::ActiveGroups(true, {"ok"});
    EXPECT_FALSE(muted(cutscene, "ok-prop"));
    EXPECT_TRUE(muted(cutscene, "cancel-prop"));
    EXPECT_DOUBLE_EQ(cutscene->playable()->time(), time) << "the rebuilt graph keeps its time";
    EXPECT_TRUE(okProp->activeSelf());

    CutSceneController::PauseCutScene(true);
    EXPECT_TRUE(cutscene->playable()->isRootPaused());
    EXPECT_FALSE(idle->playable()->isRootPaused()) << "an idle cutscene ignores the pause";
    CutSceneController::UpdateCutsceneSpeed(3.0f);
    EXPECT_DOUBLE_EQ(cutscene->playable()->rootSpeed(), 3.0);
    EXPECT_DOUBLE_EQ(idle->playable()->rootSpeed(), 1.0);
    CutSceneController::SkipCutscene();
    EXPECT_FALSE(idle->isSkip());
    EXPECT_EQ(idle->state(), ObjectActions::State::None);
}

// Neither case has a marker to report the end, so the cutscene has to reach Finish by itself. If
// it did not, input, UI and the player would stay switched off for good.
TEST_F(ObjectActionsTest, ACutsceneWithoutATimelineOrItsEndMarkersEndsCleanly) {
    struct Case {
        const char* name;
        bool timeline;
    };
    for (const Case c : {Case{"no timeline", false}, Case{"no end markers", true}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = engine::GameObject::Create(c.name);
        engine::Ref<engine::GameObject> ref(object);
        auto* director = object.AddComponent<engine::PlayableDirector>();
        if (c.timeline) {
            director->SetTimeline(engine::TimelineAsset::Parse(R"({"duration": 1, "tracks": []})", "short"));
        }
        auto* actions = object.AddComponent<ObjectActions>();
        actions->triggerKey = "go";
        harness.Frames(1);
        // Drops whatever was recorded up to here, so the counts below belong to this case alone.
        Take();
        GameController::DoTrigger("go", true);
        harness.Frames(1);
        CutSceneController::NextCutSceneAction();
        // Goes past the end of the one-second timeline, which has no marker to announce it. The
        // case without a timeline takes the same steps.
        harness.Step(1.5);
        CutSceneController::NextCutSceneAction();  // the closing bars
        EXPECT_EQ(actions->state(), ObjectActions::State::Finish);
        EXPECT_FALSE(MainModel::inCutscene);
        CutSceneController::NextCutSceneAction();  // the bars have opened
        harness.Frames(1);
        EXPECT_FALSE(ref.Get());
        const Lines lines = Take();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "ui:on"), lines.end());
        // Exactly one resume: none would leave the player stopped, and two would mean the end was
        // handled twice.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "resume"), 1);
        int errors = 0;
        for (const auto& entry : log.Entries()) errors += entry.type == engine::LogType::Error;
        EXPECT_EQ(errors, 1) << "logged once";
        // The capture is shared by both cases, so it is emptied to let the next one count its own
        // single error.
        log.Clear();
    }
}

TEST_F(ObjectActionsTest, LockCutsceneKeepsItsObjectOnlyOnTheFirstMapLevel) {
    for (int level : {0, 1, 5}) {
        SCOPED_TRACE(level);
        MainModel::mapLevel = level;
        engine::GameObject& object = engine::GameObject::Create("locked");
        object.AddComponent<game::LockCutscene>();
        // The level is set before this frame because the component decides then: at level 0 the
        // object stays active, at 1 and 5 it is switched off.
        harness.Frames(1);
        EXPECT_EQ(object.activeSelf(), level == 0);
        engine::DestroyImmediate(&object);
    }
}

TEST_F(ObjectActionsTest, TheMusicIsSilencedForTheCutsceneOnlyWhenItAsksForIt) {
    // The null backend lets the sound manager run without an audio device.
    engine::AudioModule::Install(std::make_shared<engine::NullAudioBackend>());
    engine::GameObject::Create("sound-manager").AddComponent<game::SoundManager>();
    ASSERT_TRUE(game::SoundManager::IsMusicOn());
    for (bool stopMusic : {true, false}) {
        SCOPED_TRACE(stopMusic);
        ObjectActions* actions = MakeCutscene(stopMusic ? "silenced" : "with-music");
        actions->stopMusic = stopMusic;
        actions->triggerKey = "go";
        GameController::DoTrigger("go", true);
        harness.Frames(1);
        EXPECT_EQ(game::SoundManager::IsMusicOn(), !stopMusic);
        CutSceneController::NextCutSceneAction();
        // Skipping right after the start shortens the run: the next step ends the cutscene and the
        // one after it opens the bars, with no timeline time needed.
        CutSceneController::SkipCutscene();
        CutSceneController::NextCutSceneAction();
        CutSceneController::NextCutSceneAction();
        EXPECT_TRUE(game::SoundManager::IsMusicOn()) << "the stored setting is back";
        // Gives the finished cutscene a frame to be destroyed, as the next pass makes another one
        // listening to the same key "go".
        harness.Frames(1);
    }
}

}  // namespace
