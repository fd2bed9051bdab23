// The order and the moment in which a phase resumes or ends sequences, whatever list or queue
// their waits were filed in: a sequence that ends, or becomes due, during a phase must be seen
// there exactly as a look at every sequence in start order would see it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// "what@frame", marked "(fixed)" when it happened in a fixed step.
void Note(Log& log, const std::string& what) {
    log.push_back(what + "@" + std::to_string(Time::frameCount) + (Time::inFixedTimeStep ? "(fixed)" : ""));
}

// An owner that is neither a component nor a scene: nothing stops its sequences when it goes.
class PlainOwner final : public Object {};

CoroutineScheduler& Scheduler() { return EngineLoop::Current()->scheduler(); }

CoroutineHandle Launch(Routine routine, ObjectId owner = {}) { return Scheduler().Start(std::move(routine), owner); }

Routine AfterWait(Log& log, std::string name, WaitAwaiter wait) {
    co_await wait;
    Note(log, name);
}

Routine NextFrameThenWait(Log& log, std::string name, WaitAwaiter wait) {
    co_await NextFrame();
    co_await wait;
    Note(log, name);
}

Routine NextFrameThen(std::function<void()> action) {
    co_await NextFrame();
    action();
}

std::string StatusName(RoutineStatus s) {
    switch (s) {
        case RoutineStatus::Running:
            return "running";
        case RoutineStatus::Completed:
            return "completed";
        case RoutineStatus::Stopped:
            return "stopped";
        case RoutineStatus::Cancelled:
            return "cancelled";
        case RoutineStatus::Faulted:
            return "faulted";
    }
    return "?";
}

Routine NoteStatusNextFrame(Log& log, CoroutineHandle watched) {
    co_await NextFrame();
    Note(log, "saw " + StatusName(watched.status()));
}

Routine NoteHowItEnded(Log& log, CoroutineHandle awaited) {
    RoutineStatus status = co_await awaited;
    Note(log, "awaited " + StatusName(status));
}

class PhaseOrderTest : public ::testing::Test {
protected:
    Harness harness;  // 1/60 s frames, 0.02 s fixed steps
    Log log;
};

}  // namespace

TEST_F(PhaseOrderTest, DueSequencesResumeInStartOrderWhateverTheyWaitFor) {
    bool flag = false;
    // All due in frame 2, started in an order that no single list or queue keeps.
    Launch(AfterWait(log, "seconds", WaitSeconds(0.025)));
    Launch(AfterWait(log, "until", WaitUntil(&flag)));
    Launch(AfterWait(log, "frames", WaitFrames(2)));
    Launch(AfterWait(log, "real seconds", WaitRealSeconds(0.025)));
    Launch(AfterWait(log, "while", WaitWhile([&flag] { return !flag; })));
    harness.Frames(1);
    flag = true;
    harness.Frames(1);
    EXPECT_EQ(log, (Log{"seconds@2", "until@2", "frames@2", "real seconds@2", "while@2"}));

    // In both the first begins its wait a frame after the second, which was started later.
    // Frame 3 is too short for a fixed step; frame 4 has one.
    log.clear();
    Launch(NextFrameThenWait(log, "first", WaitFixedUpdate()));
    Launch(AfterWait(log, "second", WaitFixedUpdate()));
    harness.Frame(0.001f);
    harness.Frame(0.01f);
    EXPECT_EQ(log, (Log{"first@4(fixed)", "second@4(fixed)"}));

    log.clear();
    Launch(NextFrameThenWait(log, "first", WaitEndOfFrame()));
    Launch(AfterWait(log, "second", WaitEndOfFrame()));
    harness.Frames(1);
    EXPECT_EQ(log, (Log{"first@5", "second@5"}));
}

TEST_F(PhaseOrderTest, ASequenceStartedDuringAPhaseWaitsForTheNextOne) {
    struct Case {
        const char* name;
        WaitAwaiter (*wait)();
        const char* expected;  // started from a NextFrame resume in frame 1
    };
    const Case cases[] = {
        {"next frame", [] { return NextFrame(); }, "inner@2"},
        {"frames(1)", [] { return WaitFrames(1); }, "inner@2"},
        {"seconds(0)", [] { return WaitSeconds(0.0); }, "inner@2"},
        {"end of frame", [] { return WaitEndOfFrame(); }, "inner@1"},
        // False when awaited, true when asked again: not asked again in the phase it began in.
        {"until (second call)",
         [] {
             return WaitUntil([] {
                 static int calls = 0;
                 return ++calls > 1;
             });
         },
         "inner@2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const int start = Time::frameCount;
        Launch(NextFrameThen([this, &c] { Launch(AfterWait(log, "inner", c.wait())); }));
        harness.Frames(3);
        ASSERT_EQ(log.size(), 1u);
        // Frames counted from this case's start.
        const std::string at = log[0].substr(log[0].find('@') + 1);
        EXPECT_EQ("inner@" + std::to_string(std::stoi(at) - start), c.expected);
    }
}

TEST_F(PhaseOrderTest, AnOwnerGoneDuringAPhaseEndsItsSequencesBeforeLaterOnesRun) {
    auto owner = std::make_unique<PlainOwner>();
    Launch(NextFrameThen([&owner] { owner.reset(); }));
    CoroutineHandle owned = Launch(AfterWait(log, "owned", WaitSeconds(100.0)), owner->id());
    Launch(NoteHowItEnded(log, owned));
    Launch(NoteStatusNextFrame(log, owned));
    harness.Frames(1);
    EXPECT_EQ(owned.status(), RoutineStatus::Stopped);
    EXPECT_EQ(log, (Log{"awaited stopped@1", "saw stopped@1"}));

    // Gone between frames: ended by the next phase, a fixed one when it comes first.
    log.clear();
    auto second = std::make_unique<PlainOwner>();
    CoroutineHandle waiting = Launch(AfterWait(log, "waiting", WaitFrames(50)), second->id());
    Launch(NoteHowItEnded(log, waiting));
    harness.Frames(2);
    second.reset();
    const int next = Time::frameCount + 1;
    harness.Frame(0.02f);  // a fixed step comes before the frame's own phase
    EXPECT_EQ(waiting.status(), RoutineStatus::Stopped);
    EXPECT_EQ(log, (Log{"awaited stopped@" + std::to_string(next) + "(fixed)"}));
}

TEST_F(PhaseOrderTest, ATokenCancelledOrASequenceStoppedDuringAPhaseIsSeenThere) {
    CancellationTokenSource source;
    CoroutineHandle slow;
    Launch(NextFrameThen([&source] { source.Cancel(); }));
    slow = Scheduler().Start(AfterWait(log, "slow", WaitSeconds(100.0)), {}, source.Token());
    Launch(NoteStatusNextFrame(log, slow));
    harness.Frames(1);
    EXPECT_EQ(slow.status(), RoutineStatus::Cancelled);
    EXPECT_EQ(log, (Log{"saw cancelled@1"}));

    // Stopped by an earlier sequence of the same phase while due: never resumed.
    log.clear();
    CoroutineHandle later;
    Launch(NextFrameThen([&later] { Scheduler().Stop(later); }));
    later = Launch(AfterWait(log, "later", NextFrame()));
    Launch(NoteStatusNextFrame(log, later));
    harness.Frames(2);
    EXPECT_EQ(later.status(), RoutineStatus::Stopped);
    EXPECT_EQ(log, (Log{"saw stopped@2"}));
}
