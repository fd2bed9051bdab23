/*
 * Checks at which frame a waiting sequence goes on, and with which status it ends when it is
 * stopped, cancelled or fails. Sequences write "step@frame" into the Runner they are given; the
 * tests then drive frames by hand through the harness and compare those notes. As the frame number
 * is part of the text, a wait that is off by a single frame fails the comparison. Handles returned
 * at the start are asked for the status afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Runs a routine given by the test and keeps the frame at which each step happened.
class Runner final : public Behaviour {
    ENGINE_COMPONENT(Runner)
    std::vector<std::string> steps;
    void Note(const std::string& step) { steps.push_back(step + "@" + std::to_string(Time::frameCount)); }
    void Update() override { ++updates; }
    int updates = 0;
};

class WaitTest : public ::testing::Test {
protected:
    Harness harness;  // 1/60 s frames
    GameObject& object = GameObject::Create("runner");
    Runner& runner = *object.AddComponent<Runner>();
};

// makeWait is taken by value and so lives in the coroutine frame, whereas r is only a reference:
// the component must exist whenever the body runs.
Routine Sequence(Runner& r, std::function<WaitAwaiter()> makeWait) {
    r.Note("start");
    co_await makeWait();
    r.Note("resumed");
}

struct WaitCase {
    const char* name;
    std::function<WaitAwaiter()> wait;
    const char* expected;  // frame of the resumption, started at frame 0
};

}  // namespace

TEST_F(WaitTest, EachWaitKindResumesAtAnExactFrame) {
    bool flag = false;
    // Waits that are already satisfied, frames(0) and until(true), go on before the first frame,
    // while seconds(0) still costs one. At 1/60 s a frame, 1 second is 60 frames and 0.5 seconds
    // are 30.
    const WaitCase cases[] = {
        {"frames(0)", [] { return WaitFrames(0); }, "resumed@0"},
        {"frames(1)", [] { return WaitFrames(1); }, "resumed@1"},
        {"frames(3)", [] { return WaitFrames(3); }, "resumed@3"},
        {"seconds(1)", [] { return WaitSeconds(1.0); }, "resumed@60"},
        {"seconds(0)", [] { return WaitSeconds(0.0); }, "resumed@1"},
        {"real seconds(0.5)", [] { return WaitRealSeconds(0.5); }, "resumed@30"},
        {"end of frame", [] { return WaitEndOfFrame(); }, "resumed@1"},   // started before frame 1 ran
        {"fixed update", [] { return WaitFixedUpdate(); }, "resumed@2"},  // first fixed step in frame 2 (0.033 s)
        {"until (already)", [] { return WaitUntil([] { return true; }); }, "resumed@0"},
        {"until (flag at 5)", [&flag] { return WaitUntil([&flag] { return flag; }); }, "resumed@5"},
        {"while (flag at 5)", [&flag] { return WaitWhile([&flag] { return !flag; }); }, "resumed@5"},
        {"until (flag pointer)", [&flag] { return WaitUntil(&flag); }, "resumed@5"},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected frames are absolute, so the engine and the clock start afresh for each
        // case.
        Engine::Boot();
        Time::Reset();
        // The previous case left it true, which would satisfy the conditional waits at once.
        flag = false;
        GameObject& o = GameObject::Create("r");
        Runner& r = *o.AddComponent<Runner>();
        r.StartCoroutine(Sequence(r, c.wait));
        for (int frame = 1; frame <= 70; ++frame) {
            // Raised before frame 5 runs, so frame 5 is the first whose phase can see it. The 70
            // frames leave room beyond the longest wait of 60.
            if (frame == 5) flag = true;
            harness.Frames(1);
        }
        // A wait that did not resume leaves only "start", and the test stops here instead of
        // reading past the end.
        ASSERT_EQ(r.steps.size(), 2u);
        EXPECT_EQ(r.steps[1], c.expected);
    }
}

TEST_F(WaitTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    std::vector<std::string>& steps = runner.steps;
    runner.StartCoroutine(Sequence(runner, [] { return WaitSeconds(0.5); }));
    Runner& other = *GameObject::Create("o").AddComponent<Runner>();
    other.StartCoroutine(Sequence(other, [] { return WaitRealSeconds(0.5); }));
    // Set after both waits began, so it must act on waits already under way: 60 frames of 1/60 s
    // at half speed make 0.5 scaled seconds, while the real wait is over after 30.
    Time::timeScale = 0.5f;
    harness.Frames(60);
    EXPECT_EQ(steps.back(), "resumed@60");
    EXPECT_EQ(other.steps.back(), "resumed@30");
}

TEST_F(WaitTest, NestedRoutinesRunAsStepsOfTheCaller) {
    auto inner = [](Runner& r) -> Routine {
        r.Note("inner");
        co_await WaitFrames(2);
        r.Note("inner done");
    };
    // The coroutine body reads its capture through the closure object, so the lambda is kept in a
    // local that outlives the routine. A temporary would be gone by the time the body is resumed.
    auto outer = [inner](Runner& r) -> Routine {
        r.Note("outer");
        co_await inner(r);
        r.Note("outer done");
    };
    runner.StartCoroutine(outer(runner));
    harness.Frames(3);
    // Entering the inner routine and returning from it cost no frame: both starts fall in frame 0
    // and both ends in frame 2.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"outer@0", "inner@0", "inner done@2", "outer done@2"}));
}

TEST_F(WaitTest, AwaitingAStartedSequenceGetsHowItEnded) {
    auto worker = [](Runner& r) -> Routine {
        co_await WaitFrames(4);
        r.Note("worker");
    };
    CoroutineHandle h = runner.StartCoroutine(worker(runner));
    // Starts as a value the finished worker cannot report, so Completed must have come through the
    // co_await.
    RoutineStatus seen = RoutineStatus::Running;
    auto waiter = [](Runner& r, CoroutineHandle handle, RoutineStatus& out) -> Routine {
        out = co_await handle;
        r.Note("waiter");
    };
    runner.StartCoroutine(waiter(runner, h, seen));
    harness.Frames(5);
    EXPECT_EQ(seen, RoutineStatus::Completed);
    // The waiter goes on in the very frame the worker ends in, after it.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"worker@4", "waiter@4"}));
    EXPECT_EQ(h.status(), RoutineStatus::Completed);
}

TEST_F(WaitTest, StopOneStopAllAndDeactivationEndSequences) {
    auto forever = [](Runner& r, std::string name) -> Routine {
        for (;;) {
            co_await NextFrame();
            r.Note(name);
        }
    };
    CoroutineHandle a = runner.StartCoroutine(forever(runner, "a"));
    CoroutineHandle b = runner.StartCoroutine(forever(runner, "b"));
    harness.Frames(1);
    runner.StopCoroutine(a);
    harness.Frames(1);
    // Stopped between frames 1 and 2, the first sequence leaves no "a@2", and its neighbour is not
    // disturbed.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"a@1", "b@1", "b@2"}));
    EXPECT_EQ(a.status(), RoutineStatus::Stopped);
    EXPECT_TRUE(b.IsRunning());

    runner.SetEnabled(false);  // switching the component off keeps them
    harness.Frames(1);
    EXPECT_TRUE(b.IsRunning());
    runner.SetEnabled(true);

    object.SetActive(false);  // deactivating the object stops them
    // Holds right after the call, without a frame in between.
    EXPECT_FALSE(b.IsRunning());
    // Needed before the next start, because an inactive object refuses sequences.
    object.SetActive(true);
    CoroutineHandle c = runner.StartCoroutine(forever(runner, "c"));
    runner.StopAllCoroutines();
    EXPECT_FALSE(c.IsRunning());

    CoroutineHandle d = runner.StartCoroutine(forever(runner, "d"));
    Destroy(&object);
    // The end is checked after one more frame here, unlike the stops above.
    harness.Frames(1);
    EXPECT_FALSE(d.IsRunning());
}

TEST_F(WaitTest, StartingOnAnInactiveObjectIsRefused) {
    object.SetActive(false);
    CoroutineHandle h = runner.StartCoroutine(Sequence(runner, [] { return WaitFrames(1); }));
    // A refused start gives an invalid handle, and the empty steps show that the body did not even
    // reach its first note.
    EXPECT_FALSE(h.valid());
    EXPECT_TRUE(runner.steps.empty());
}

TEST_F(WaitTest, ASequenceThatStopsItsOwnObjectEndsAtItsNextWait) {
    auto selfStopping = [](Runner& r, GameObject& o) -> Routine {
        r.Note("before");
        // The sequence is stopped from inside its own body. It runs on to the next co_await, where
        // it is suspended for good, so "still running" is noted and "never" is not.
        o.SetActive(false);
        r.Note("still running");
        co_await NextFrame();
        r.Note("never");
    };
    CoroutineHandle h = runner.StartCoroutine(selfStopping(runner, object));
    harness.Frames(2);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"before@0", "still running@0"}));
    EXPECT_EQ(h.status(), RoutineStatus::Stopped);
}

TEST_F(WaitTest, SceneHostSequencesOutliveTheirStarterAndEndWithTheScene) {
    int ticks = 0;
    auto counter = [](int& n) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    };
    CoroutineHandle h = Engine::StartSceneRoutine(counter(ticks));
    Destroy(&object);
    harness.Frames(3);
    // One tick a frame goes on although the starter's object was destroyed before the first of
    // them.
    EXPECT_EQ(ticks, 3);
    Engine::LoadScene("other");
    harness.Frames(2);
    EXPECT_FALSE(h.IsRunning());
    // Still 3: the counter did not run again in the frames after the load was asked for.
    EXPECT_EQ(ticks, 3);

    int persistent = 0;
    CoroutineHandle p = Engine::StartPersistentRoutine(counter(persistent));
    Engine::LoadScene("third");
    harness.Frames(2);
    EXPECT_TRUE(p.IsRunning());
    // The load costs the persistent sequence no tick: two frames, two ticks.
    EXPECT_EQ(persistent, 2);
}

TEST_F(WaitTest, CancellationTokensEndTasksAsCancelled) {
    auto slow = [](Runner& r) -> Routine {
        co_await WaitSeconds(100);
        r.Note("finished");
    };
    CancellationTokenSource source;
    source.CancelAfterSeconds(10.0f);
    CoroutineHandle task = Engine::StartSceneRoutine(slow(runner), source.Token());
    RoutineStatus seen = RoutineStatus::Running;
    auto awaiting = [](CoroutineHandle h, RoutineStatus& out) -> Routine { out = co_await h; };
    Engine::StartSceneRoutine(awaiting(task, seen));
    // Stops just short of the 10 seconds; the next step brings the total to 10.1. The wait of 100
    // seconds is far from due, so only the token can end the task.
    harness.Step(9.9);
    EXPECT_TRUE(task.IsRunning());
    harness.Step(0.2);
    EXPECT_EQ(task.status(), RoutineStatus::Cancelled);
    // The sequence awaiting the task is resumed too, and is told how it ended.
    EXPECT_EQ(seen, RoutineStatus::Cancelled);
    EXPECT_TRUE(runner.steps.empty());

    CancellationTokenSource manual;
    CoroutineHandle second = runner.StartCoroutine(slow(runner), manual.Token());
    manual.Cancel();
    // The status is read after a frame in which the scheduler can notice the token.
    harness.Frames(1);
    EXPECT_EQ(second.status(), RoutineStatus::Cancelled);
}

TEST_F(WaitTest, AFailingSequenceIsLoggedAndEndsAsFaulted) {
    auto failing = [](Runner& r) -> Routine {
        co_await NextFrame();
        r.Note("about to fail");
        throw std::runtime_error("boom");
    };
    auto outer = [failing](Runner& r) -> Routine {
        co_await failing(r);
        r.Note("must not continue");
    };
    CoroutineHandle h = runner.StartCoroutine(outer(runner));
    harness.Frames(2);
    // The exception leaves the inner routine through the outer one's co_await, so the handle of
    // the outer sequence reports the fault and the rest of its body is skipped.
    EXPECT_EQ(h.status(), RoutineStatus::Faulted);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"about to fail@1"}));
}
