/*
 * Runs an Animator through whole frames, or direct steps, and compares the states it enters with
 * the expected order. The recorder behaviours write lines to one static journal, which the fixture
 * empties before each test and each Take() drains, so an expectation sees just what happened since
 * the last drain. Most cases use the "soldier" controller and skeleton from the content folder;
 * those that need odd data parse small controllers from inline JSON. Parameters are set between
 * frames and take effect at the next update, so each check follows a frame or a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnimTestContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Stands in for the game's bridge behaviour: records every state entry it is told about.
class EntryRecorder final : public StateMachineBehaviour {
public:
    // Static because the controller data names the behaviour and the registry supplies it: a test
    // never holds the instance, so every recorder writes to this one list.
    static Lines& Journal() {
        static Lines journal;
        return journal;
    }
    // State info carries a hash, not text, so this maps hashes back to readable names. Entries
    // stay for the rest of the process; a state whose name was not added shows as "?" in the
    // journal.
    static std::map<int, std::string>& Names() {
        static std::map<int, std::string> names;
        return names;
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        auto it = Names().find(info.shortNameHash);
        Journal().push_back("L" + std::to_string(layer) + " " + (it == Names().end() ? "?" : it->second));
    }
};

// A behaviour with an update of its own: notes each update as "update <state> <passes played>".
class UpdateRecorder final : public StateMachineBehaviour {
public:
    // Shares the journal and names of EntryRecorder, so entries and updates appear in one list in
    // the order they happened.
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        auto it = EntryRecorder::Names().find(info.shortNameHash);
        EntryRecorder::Journal().push_back("update " + (it == EntryRecorder::Names().end() ? "?" : it->second) + " " +
                                           std::to_string(info.normalizedTime));
    }
};

// Gives each test a "soldier" object with an initialized skeleton and a controller set, but with
// no frame run yet: the journal is empty and no state has been entered.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before any asset is asked for by name, since the skeleton and controller below are
        // looked up under this root.
        UseRepositoryContent();
        // Must be registered under the name the state data uses, or the entries of the states
        // would not reach the journal.
        StateMachineBehaviourRegistry::Register<EntryRecorder>("StateMachineHandler");
        for (const char* n : {"idle", "run", "hit", "dead", "win", "empty", "fire"}) {
            EntryRecorder::Names()[Animator::StringToHash(n)] = n;
        }
        EntryRecorder::Journal().clear();
        GameObject& object = GameObject::Create("soldier");
        skeleton = object.AddComponent<SkeletonAnimation>();
        skeleton->m_skeletonDataName = "soldier";
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(skeleton->Initialize());
        animator = object.AddComponent<Animator>();
        ASSERT_TRUE(animator->SetController("soldier"));
    }
    // The time scale is static and one test sets it to 0. gtest runs TearDown after a failed
    // assertion too, so the scale is put back even when that test stops early.
    void TearDown() override { Time::timeScale = 1.0f; }
    // Returns the lines so far and leaves the journal empty. Calling it without using the result
    // discards entries a test does not care about.
    Lines Take() { return std::exchange(EntryRecorder::Journal(), {}); }

    // An eighth of a second is exact in binary, so frame times add up without rounding: 4 frames
    // are exactly one pass of a 0.5 s animation. The frame counts in the tests depend on this
    // value.
    Harness harness{Harness::Options{.frameSeconds = 0.125f}};
    SkeletonAnimation* skeleton = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, DefaultStatesFirstThenTransitionsFollowParameters) {
    // Setting the controller enters nothing by itself; the default states are entered by the first
    // update, layer 0 before layer 1.
    EXPECT_TRUE(Take().empty());
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 idle", "L1 empty"}));
    animator->SetFloat("SpeedX", 1.0f);
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 run"}));
    harness.Frames(3);
    EXPECT_TRUE(Take().empty());  // conditions still hold: no re-entry
    animator->SetFloat("SpeedX", 0.0f);
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 idle"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // A state answers to its short name and to the name with its layer in front.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.idle"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).shortNameHash, Animator::StringToHash("empty"));
}

TEST_F(AnimatorTest, TriggersAreConsumedAndExitTimesUseTheAnimationLength) {
    harness.Frames(1);
    Take();
    animator->SetTrigger("Hit");
    // A trigger reads as true from the moment it is set until a transition uses it.
    EXPECT_TRUE(animator->GetBool("Hit"));
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 hit"}));
    EXPECT_FALSE(animator->GetBool("Hit"));  // used by the transition
    // "hit" is 0.4 s long (from the skeleton): exit time 1 is reached on the 4th frame (0.5 s).
    harness.Frames(3);
    EXPECT_TRUE(Take().empty());
    // Three frames after entry: 3 x 0.125 / 0.4 = 0.9375 passes, just short of the exit time. The
    // next frame makes 1.25 and leaves.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9375f, 1e-5f);
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 idle"}));

    // Any-state transitions: Hit may re-enter itself, IsDead may not.
    animator->SetTrigger("Hit");
    harness.Frames(1);
    animator->SetTrigger("Hit");
    // Re-entry starts "hit" again from 0, so the way back to idle takes four more frames from
    // here.
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 hit", "L0 hit"}));
    animator->SetTrigger("Hit");
    animator->ResetTrigger("Hit");
    harness.Frames(5);  // back to idle from the second hit, and the reset trigger does nothing
    EXPECT_EQ(Take(), (Lines{"L0 idle"}));
    animator->SetBool("IsDead", true);
    // The condition holds for all five frames, yet a single entry is expected: "dead" is not
    // entered again from itself.
    harness.Frames(5);
    EXPECT_EQ(Take(), (Lines{"L0 dead"}));
    // Switched off before reviving, as the any-state transition could otherwise take the machine
    // back to "dead".
    animator->SetBool("IsDead", false);
    animator->SetTrigger("Revive");
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 idle"}));
}

TEST_F(AnimatorTest, ExitTimeOnALoopWaitsForThatPointOfAPass) {
    harness.Frames(1);
    animator->SetBool("IsFire", true);
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 idle", "L1 empty", "L1 fire"}));
    // fire loops "fight_1_mix" (0.5 s); leaving needs IsFire off as a pass crosses 0.9.
    harness.Frames(4);  // 1.0 passes: crossed 0.9 with IsFire on
    animator->SetBool("IsFire", false);
    // IsFire is already off, but no pass crosses 0.9 between 1.0 and 1.75, so the state must stay
    // although the condition holds.
    harness.Frames(3);  // 1.75
    EXPECT_TRUE(Take().empty());
    harness.Frames(1);  // 2.0: crosses 1.9
    EXPECT_EQ(Take(), (Lines{"L1 empty"}));
    // IsReload blocks firing again.
    animator->SetBool("IsReload", true);
    animator->SetBool("IsFire", true);
    harness.Frames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimatorTest, DrivenSkeletonPlaysEachStatesAnimationOnTheLayersTrack) {
    animator->m_driveSkeleton = true;
    harness.Frames(1);
    // Layer index and track index are the same: layer 0 plays on track 0, the fire layer on track
    // 1.
    ASSERT_NE(skeleton->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(skeleton->state()->GetCurrent(1), nullptr);  // "empty" names no animation
    animator->SetBool("IsFire", true);
    harness.Frames(1);
    ASSERT_NE(skeleton->state()->GetCurrent(1), nullptr);
    EXPECT_EQ(skeleton->state()->GetCurrent(1)->animationName(), "fight_1_mix");
    EXPECT_TRUE(skeleton->state()->GetCurrent(1)->loop);
}

TEST_F(AnimatorTest, PlayJumpsAtTheNextUpdateAndParametersReadBack) {
    harness.Frames(1);
    Take();
    animator->Play("win");
    // Play only leaves a request: the current state is still the old one until the machine
    // updates.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 win"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("win"));
    animator->SetFloat("SpeedY", -2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedY"), -2.5f);
    EXPECT_TRUE(animator->GetBool("IsGrounded"));  // data default
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Fire Layer"), 1);

    LogCapture capture;
    animator->SetFloat("Nope", 1.0f);
    animator->SetFloat("Nope", 2.0f);
    // IsFire is a bool, so this is the second distinct problem. Three bad calls give two warnings,
    // as the repeated "Nope" is not reported again.
    animator->SetFloat("IsFire", 1.0f);
    EXPECT_EQ(capture.Count(LogType::Warning), 2);  // each problem once
    EXPECT_TRUE(capture.Contains("'Nope' does not exist"));
    EXPECT_TRUE(capture.Contains("'IsFire' is of another type"));
}

TEST_F(AnimatorTest, UpdateModesAndDisableResetTheMachine) {
    harness.Frames(1);
    Take();
    Time::timeScale = 0.0f;
    animator->SetFloat("SpeedX", 1.0f);
    harness.Frames(1);  // scaled update: time stands still but transitions are still evaluated
    EXPECT_EQ(Take(), (Lines{"L0 run"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Unscaled time ignores the scale, which is still 0 here, so "run" now advances.
    animator->m_updateMode = Animator::UpdateMode::UnscaledTime;
    harness.Frames(2);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    // Read before any frame runs: the reset happens with the switching off and on, not at the next
    // update.
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedX"), 0.0f);  // parameters back to their defaults
    harness.Frames(1);
    EXPECT_EQ(Take(), (Lines{"L0 idle", "L1 empty"}));
}

TEST_F(AnimatorTest, StatesUpdateTheBehavioursThatHaveAnUpdateOfTheirOwn) {
    // Builds the expected lines with std::to_string as the recorder does, so both sides have the
    // same six decimals: 0.0625 becomes "update a 0.062500".
    auto updates = [](const std::string& state, std::initializer_list<double> passes) {
        Lines lines;
        for (double p : passes) lines.push_back("update " + state + " " + std::to_string(static_cast<float>(p)));
        return lines;
    };
    // From the data: "b" holds only a behaviour without an update; "a" also an updater.
    StateMachineBehaviourRegistry::Register<UpdateRecorder>("UpdateRecorder");
    EntryRecorder::Names()[Animator::StringToHash("a")] = "a";
    EntryRecorder::Names()[Animator::StringToHash("b")] = "b";
    auto controller = AnimatorController::Parse(R"({
        "parameters": [{"name": "Go", "type": "bool"}],
        "layers": [{"name": "Base", "defaultState": "a",
          "states": [{"name": "a", "length": 2, "behaviours": ["StateMachineHandler", "UpdateRecorder"]},
                     {"name": "b", "length": 2, "behaviours": ["StateMachineHandler"]}],
          "transitions": [{"from": "a", "to": "b", "conditions": [{"parameter": "Go", "mode": "if"}]}]}]})",
                                                "updates");
    ASSERT_NE(controller, nullptr);
    // Replaces the fixture's controller before any frame has run, so no soldier state shows up in
    // the journal.
    ASSERT_TRUE(animator->SetController(controller));
    harness.Frames(1);  // entering is no update
    EXPECT_EQ(Take(), (Lines{"L0 a"}));
    harness.Frames(2);
    // Both states are 2 s long, so a frame is 0.125 / 2 = 0.0625 passes.
    EXPECT_EQ(Take(), updates("a", {0.0625, 0.125}));
    animator->SetBool("Go", true);
    // The first frame moves from "a" to "b" and the other two bring "b" to 0.125 passes.
    harness.Frames(3);  // the step that leaves updates nothing; "b" has no updater
    EXPECT_EQ(Take(), (Lines{"L0 b"}));

    // Added in code to a state whose data behaviour has no update.
    animator->AddBehaviour(0, "b", std::make_unique<UpdateRecorder>());
    harness.Frames(1);
    // "b" was not entered again when the behaviour was added: its time runs on from 0.125 to
    // 0.1875.
    EXPECT_EQ(Take(), updates("b", {0.1875}));
}

TEST_F(AnimatorTest, StateLengthsFollowTheSkeletonFoundUnderTheAnimator) {
    // "run" takes its length from the skeleton on the animator's object, else below it, else 1 s.
    auto soldier = AnimationAssets::Skeleton("soldier");
    auto longer =
        SkeletonData::Parse(R"({"bones": [{"name": "root"}], "animations": {"run": {"duration": 0.9}}})", "longer");
    ASSERT_NE(longer, nullptr);
    const float soldierRun = soldier->FindAnimation("run")->duration();
    const float longerRun = longer->FindAnimation("run")->duration();
    // If the two lengths were equal, the table below could not tell which skeleton was used.
    ASSERT_NE(soldierRun, longerRun);

    GameObject& holder = GameObject::Create("holder");
    auto* machine = holder.AddComponent<Animator>();
    ASSERT_TRUE(machine->SetController("soldier"));
    machine->SetFloat("SpeedX", 1.0f);  // runs from the first update on
    harness.Frames(2);
    ASSERT_TRUE(machine->GetCurrentAnimatorStateInfo(0).IsName("run"));
    GameObject& child = GameObject::Create("child", &holder.transform());
    SkeletonAnimation* own = nullptr;
    SkeletonAnimation* below = nullptr;
    // One step of a running story: each change acts on the hierarchy the rows before it left. The
    // order matters, as later rows use the pointers that earlier ones fill in.
    struct Change {
        const char* what;
        std::function<void()> apply;
        float length;
    };
    const Change changes[] = {
        {"no skeleton", [] {}, 1.0f},
        {"a skeleton below",
         [&] {
             below = child.AddComponent<SkeletonAnimation>();
             below->Initialize(soldier);
         },
         soldierRun},
        {"the one below rebuilt from other data", [&] { below->Initialize(longer); }, longerRun},
        {"a skeleton on the object itself",
         [&] {
             own = holder.AddComponent<SkeletonAnimation>();
             own->Initialize(soldier);
         },
         soldierRun},
        {"the object's own one gone", [&] { Destroy(own); }, longerRun},
        {"the child taken out", [&] { child.transform().SetParent(nullptr); }, 1.0f},
        {"the child back", [&] { child.transform().SetParent(&holder.transform()); }, longerRun},
        {"the child gone", [&] { Destroy(&child); }, 1.0f},
    };
    for (const Change& change : changes) {
        change.apply();
        harness.Frames(1);
        // Compared exactly, as the length should be the animation's duration handed on unchanged.
        // The machine stays in "run" throughout, so a new length must show without entering the
        // state again.
        EXPECT_EQ(machine->GetCurrentAnimatorStateInfo(0).length, change.length) << change.what;
    }
}

TEST(AnimatorControllerTest, ParametersAreFoundByNameHashAmongMany) {
    Harness harness;
    LogCapture capture;
    std::string parameters;
    const int count = 40;
    // Each entry ends in a comma, so the duplicate added after the loop also closes the list as
    // valid JSON.
    for (int i = 0; i < count; ++i) parameters += R"({"name": "p)" + std::to_string(i) + R"(", "type": "float"}, )";
    parameters += R"({"name": "p7", "type": "int"})";  // defined twice: skipped
    auto controller = AnimatorController::Parse(
        R"({"parameters": [)" + parameters + R"(], "layers": [{"name": "Base", "states": [{"name": "a"}]}]})", "many");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->parameters().size(), static_cast<size_t>(count));
    for (size_t i = 0; i < controller->parameters().size(); ++i) {
        const std::string& name = controller->parameters()[i].name;
        // Parameters keep the order of the data, and the second "p7" neither takes an index nor
        // shifts the others.
        EXPECT_EQ(controller->FindParameter(Animator::StringToHash(name)), static_cast<int>(i)) << name;
    }
    // Many absent names are tried, as a lookup that took a wrong entry for a match could pass with
    // just one.
    for (int i = 0; i < 200; ++i) {
        const std::string unknown = "q" + std::to_string(i);
        EXPECT_EQ(controller->FindParameter(Animator::StringToHash(unknown)), -1) << unknown;
    }
    const auto empty =
        AnimatorController::Parse(R"({"layers": [{"name": "Base", "states": [{"name": "a"}]}]})", "none");
    ASSERT_NE(empty, nullptr);
    // Data without a "parameters" key is valid, and a search among no parameters gives -1 too.
    EXPECT_EQ(empty->FindParameter(Animator::StringToHash("p0")), -1);

    GameObject& object = GameObject::Create("many");
    auto* animator = object.AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController(controller));
    // All values are written before any is read, so two names sharing one slot would show as a
    // wrong value. "p7" takes a float because its first definition counts.
    for (int i = 0; i < count; ++i) animator->SetFloat("p" + std::to_string(i), static_cast<float>(i) + 0.5f);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(animator->GetFloat("p" + std::to_string(i)), static_cast<float>(i) + 0.5f);
}

TEST(AnimatorControllerTest, IntConditionsAndBadTransitionsInData) {
    Harness harness;
    LogCapture capture;
    auto controller = AnimatorController::Parse(R"({
        "parameters": [{"name": "Wave", "type": "int"}, {"name": "Go", "type": "trigger"}],
        "layers": [{"name": "Base", "states": [{"name": "a"}, {"name": "b"}, {"name": "c"}],
          "transitions": [
            {"from": "a", "to": "b", "conditions": [{"parameter": "Wave", "mode": "equals", "threshold": 2}]},
            {"from": "b", "to": "c"},
            {"from": "b", "to": "zz", "conditions": [{"parameter": "Go", "mode": "if"}]},
            {"from": "b", "to": "c", "conditions": [{"parameter": "Wave", "mode": "if"}]},
            {"from": "b", "to": "a", "conditions": [{"parameter": "Wave", "mode": "notEqual", "threshold": 2}]}
          ]}]})",
                                                "waves");
    ASSERT_NE(controller, nullptr);
    // Dropped are the one without conditions, the one to the unknown state "zz", and the one
    // testing an int with "if". "a" to "b" at Wave 2 and "b" to "a" at any other value remain.
    EXPECT_EQ(controller->layers()[0].transitions.size(), 2u);  // three bad ones dropped
    EXPECT_GE(capture.Count(LogType::Warning), 3);
    // An array is valid JSON but no controller, and the next text is not JSON at all; both give
    // null.
    EXPECT_EQ(AnimatorController::Parse("[]", "x"), nullptr);
    EXPECT_EQ(AnimatorController::Parse("{", "x"), nullptr);

    GameObject& object = GameObject::Create("waves");
    auto* animator = object.AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController(controller));
    // Step drives the machine directly with a time of its own, so no harness frames are needed
    // here.
    animator->Step(0.1f);  // enters "a"
    animator->SetInteger("Wave", 2);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("b"));
    // 3 differs from 2, so notEqual holds and the machine returns to "a", where equals 2 no longer
    // does.
    animator->SetInteger("Wave", 3);
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("a"));
}
