/*
 * Plays a six-second cutscene through a PlayableDirector and checks when its markers, activation
 * clips and animation clips take effect. Markers call methods by name on MarkerTarget components,
 * which write the method and frame into one shared journal. The fixture builds the objects, loads
 * the timeline and binds the hostage before each test; a test then plays, steps the harness and
 * compares the journal. Because the journal and its hook are static, they are cleared between
 * tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnimTestContent.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Answers the operations the sample cutscene's markers call and writes "name@frame".
class MarkerTarget final : public Behaviour {
    ENGINE_COMPONENT(MarkerTarget)

    static Lines& Journal() {
        // One journal for all targets, so the order of calls across different objects is kept too.
        static Lines journal;
        return journal;
    }
    // Lets a test act from within a marker's call, for instance to pause the director in the
    // middle of a frame.
    static inline std::function<void(const std::string&)> onCall;

    void Awake() override {
        // Markers carry the method as text, so each handler is registered under the name the
        // timeline uses.
        Messages("OnTrigger", &MarkerTarget::OnTrigger);
        Messages("OnSkin", &MarkerTarget::OnSkin);
        Messages("OnFastEnd", &MarkerTarget::OnFastEnd);
        Messages("OnRescue", &MarkerTarget::OnRescue);
        Messages("OnBeginFinish", &MarkerTarget::OnBeginFinish);
        Messages("OnFinish", &MarkerTarget::OnFinish);
    }
    void OnTrigger() { Note("OnTrigger"); }
    void OnSkin() { Note("OnSkin"); }
    void OnFastEnd() { Note("OnFastEnd"); }
    void OnRescue() { Note("OnRescue"); }
    void OnBeginFinish() { Note("OnBeginFinish"); }
    void OnFinish() { Note("OnFinish"); }

private:
    void Note(const std::string& what) {
        Journal().push_back(what + "@" + std::to_string(Time::frameCount));
        // Runs after the entry is written, so a call that pauses the director is still in the
        // journal.
        if (onCall) onCall(what);
    }
};

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseRepositoryContent();
        MarkerTarget::Journal().clear();
        MarkerTarget::onCall = {};
        GameObject& root = GameObject::Create("cutscene");
        root.AddComponent<MarkerTarget>();
        for (const char* child : {"board", "skin", "rescue"}) {
            GameObject::Create(child, &root.transform()).AddComponent<MarkerTarget>();
        }
        hostage = &GameObject::Create("hostage");
        // Starts inactive, so that being active later is the work of the activation track.
        hostage->SetActive(false);
        GameObject& heroObject = GameObject::Create("hero");
        hero = heroObject.AddComponent<SkeletonAnimation>();
        hero->m_skeletonDataName = "soldier";
        ASSERT_TRUE(hero->Initialize());
        director = root.AddComponent<PlayableDirector>();
        ASSERT_TRUE(director->SetTimeline("cutscene-rescue"));
        director->SetBinding("hostage", hostage);
    }
    // A hook may capture the fixture, which is destroyed after this, so it must not stay in the
    // static.
    void TearDown() override { MarkerTarget::onCall = {}; }
    // Hands over the journal and leaves it empty, so each check sees just the calls since the one
    // before.
    Lines Take() { return std::exchange(MarkerTarget::Journal(), {}); }

    // 0.125 has an exact binary form, so times add up without error and a marker at 1.0 falls in
    // frame 8, one at 6.0 in frame 48.
    Harness harness{Harness::Options{.frameSeconds = 0.125f}};
    PlayableDirector* director = nullptr;
    GameObject* hostage = nullptr;
    SkeletonAnimation* hero = nullptr;
};

}  // namespace

TEST_F(TimelineTest, MarkersCallOperationsInOrderAtSpeedOneAndThree) {
    EXPECT_DOUBLE_EQ(director->duration(), 6.0);
    director->PlayFromStart();
    harness.Frames(50);
    EXPECT_EQ(Take(), (Lines{"OnTrigger@8", "OnSkin@16", "OnRescue@16", "OnFastEnd@24", "OnFastEnd@24",
                             "OnBeginFinish@40", "OnFinish@48"}));
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Playing);  // Hold: stays at the end
    EXPECT_DOUBLE_EQ(director->time(), 6.0);

    director->Stop();
    director->SetRootSpeed(3.0);
    director->PlayFromStart();
    // Frames go on counting from the first run, so the second run's are measured from here.
    const int start = Time::frameCount;
    harness.Frames(20);
    auto at = [start](const char* what, int frame) { return std::string(what) + "@" + std::to_string(start + frame); };
    // 0.375 s a frame: 1.0 in frame 3, 2.0 in frame 6, 3.0 in frame 8, 5.0 in frame 14, 6.0 in frame 16.
    EXPECT_EQ(Take(), (Lines{at("OnTrigger", 3), at("OnSkin", 6), at("OnRescue", 6), at("OnFastEnd", 8),
                             at("OnFastEnd", 8), at("OnBeginFinish", 14), at("OnFinish", 16)}));
}

TEST_F(TimelineTest, MutedGroupsStaySilentAndRebuildKeepsTheTime) {
    // Mute the cancel branch through its group, as the cutscene runner does by group name.
    director->timeline()->FindTrack("cancel")->muted = true;
    // The flag is set on the group alone; its child tracks count as muted through their parent.
    for (TimelineTrack* track : director->GetOutputTracks()) {
        bool inCancel = track->parent() && track->parent()->name() == "cancel";
        EXPECT_EQ(track->IsMutedInHierarchy(), inCancel) << track->name();
    }
    // Follows each change of `muted`, before the director plays on.
    director->RebuildGraph();
    director->PlayFromStart();
    harness.Frames(20);  // 2.5 s
    // "OnRescue" at 2.0 is absent because it belongs to the muted branch.
    EXPECT_EQ(Take(), (Lines{"OnTrigger@8", "OnSkin@16"}));
    EXPECT_TRUE(hostage->activeSelf());  // ok group's activation clip 2..4

    director->timeline()->FindTrack("cancel")->muted = false;
    director->timeline()->FindTrack("ok")->muted = true;
    director->RebuildGraph();
    EXPECT_DOUBLE_EQ(director->time(), 2.5);
    // 2.5 + 4 x 0.125 = 3.0. Both branches have an "OnFastEnd" there, and one of them is now
    // muted.
    harness.Frames(4);  // 3.0: only the cancel branch's end marker
    EXPECT_EQ(Take(), (Lines{"OnFastEnd@24"}));
    EXPECT_TRUE(hostage->activeSelf());  // a muted activation track leaves its object alone
}

TEST_F(TimelineTest, ActivationAndAnimationTracksDriveTheirObjects) {
    director->PlayFromStart();
    harness.Frames(1);
    ASSERT_NE(hero->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(hero->state()->GetCurrent(0)->animationName(), "run");  // clip at 0 starts at once
    EXPECT_FALSE(hostage->activeSelf());
    harness.Frames(15);  // 2.0
    EXPECT_TRUE(hostage->activeSelf());
    // The clip's end is exclusive: the hostage is active in the frame that reaches 2.0 and
    // inactive again in the one that reaches 4.0.
    harness.Frames(16);  // 4.0
    EXPECT_FALSE(hostage->activeSelf());
    EXPECT_EQ(hero->state()->GetCurrent(0)->animationName(), "win1");
}

TEST_F(TimelineTest, AMarkerThatPausesHoldsTheRestOfItsFrame) {
    MarkerTarget::onCall = [this](const std::string& what) {
        if (what == "OnSkin") director->PauseRoot();
    };
    director->PlayFromStart();
    harness.Frames(18);
    // "OnRescue" also sits at 2.0, but the pause came first, so it waits, and the two further
    // frames add nothing.
    EXPECT_EQ(Take(), (Lines{"OnTrigger@8", "OnSkin@16"}));
    EXPECT_DOUBLE_EQ(director->time(), 2.0);  // held where it paused
    EXPECT_TRUE(director->isRootPaused());
    // Pausing the root holds the clock without changing the play state.
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Playing);
    director->PlayRoot();
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"OnRescue@19"}));  // the marker of the same time goes first
    EXPECT_DOUBLE_EQ(director->time(), 2.125);
}

TEST_F(TimelineTest, PauseTimeWrapModesAndStop) {
    int stops = 0;
    director->stopped.AddCallback(this, std::function<void(PlayableDirector&)>([&](PlayableDirector&) { ++stops; }));
    director->Play();
    harness.Frames(4);
    director->Pause();
    harness.Frames(4);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    director->SetTime(2.5);  // jumps over the markers at 1 and 2
    director->Resume();
    harness.Frames(4);
    EXPECT_EQ(Take(), (Lines{"OnFastEnd@12", "OnFastEnd@12"}));

    director->m_wrapMode = PlayableDirector::WrapMode::None;
    // Jumps past "OnBeginFinish" at 5.0, which is therefore not called. Four frames then bring the
    // clock to 6.0 in frame 16.
    director->SetTime(5.5);
    harness.Frames(4);
    EXPECT_EQ(Take(), (Lines{"OnFinish@16"}));
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Stopped);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // The earlier Pause did not count as a stop; reaching the end without a wrap mode did.
    EXPECT_EQ(stops, 1);

    director->m_wrapMode = PlayableDirector::WrapMode::Loop;
    director->SetTime(5.5);
    director->Play();  // from stopped: starts at the initial time
    // Set again because Play from stopped has just put the clock back to the initial time.
    director->SetTime(5.5);
    harness.Frame(1.0f);  // scaled frames are cut to Time::maximumDeltaTime
    EXPECT_EQ(Take(), (Lines{}));
    director->m_updateMode = PlayableDirector::UpdateMode::Manual;
    director->Step(1.75);  // 5.5 -> 7.25 through the end: OnFinish, then from 0 again
    EXPECT_EQ(Take(), (Lines{"OnFinish@17", "OnTrigger@17"}));
    // The cut frame had already added 1/3 s: 5.5 + 1/3 + 1.75 - 6 = 1.25 + 1/3.
    EXPECT_NEAR(director->time(), 1.25 + 1.0 / 3.0, 1e-4);
}

TEST_F(TimelineTest, UnboundTracksAndUnknownOperationsAreReportedNotFatal) {
    LogCapture capture;
    // Removed before playing, so the track has no object by the time its marker at 1.0 comes up in
    // frame 8.
    DestroyImmediate(&director->transform().Find("board")->gameObject());
    director->PlayFromStart();
    harness.Frames(9);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "track 'board' is bound to nothing"));
    // The unknown track type is reported while parsing. The unknown method passes the parser and
    // is reported when its marker at time 0 is reached in the first frame.
    auto broken =
        TimelineAsset::Parse(R"({"tracks": [{"type": "marker", "markers": [{"time": 0, "method": "NoSuchOperation"}]},
                                            {"type": "wobble"}]})",
                             "broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "unknown type 'wobble'"));
    ASSERT_TRUE(director->SetTimeline(broken));
    director->PlayFromStart();
    harness.Frames(1);
    EXPECT_TRUE(capture.Contains("NoSuchOperation"));
    EXPECT_EQ(TimelineAsset::Parse("nope", "x"), nullptr);
}

// A player made from a template loads its timeline by its own name field when it wakes (a name
// too long for the string's inline buffer).
TEST_F(TimelineTest, APlayerWakingWithATimelineNameLoadsThatTimeline) {
    GameObject& object = GameObject::Create("from-template");
    // An inactive object does not wake its components, which leaves time to set the name before
    // the player reads it.
    object.SetActive(false);
    auto* loaded = object.AddComponent<PlayableDirector>();
    loaded->m_timelineName = "cutscene-forest-2";
    object.SetActive(true);
    ASSERT_NE(loaded->timeline(), nullptr);
    EXPECT_EQ(loaded->m_timelineName, "cutscene-forest-2");
    EXPECT_GT(loaded->duration(), 0.0);
}
