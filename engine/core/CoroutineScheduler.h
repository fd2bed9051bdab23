#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/DueQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"

namespace engine {

/// One started sequence: its routine, who owns it and what it waits for.
struct CoroutineTask {
    uint64_t id = 0;
    Routine routine;
    ObjectId owner;
    CancellationToken token;
    std::coroutine_handle<> leaf;  // the innermost routine of the chain, the one to resume
    bool waiting = false;
    WaitSpec wait;
    int waitFrame = 0;         // frame the wait was registered in
    uint64_t waitSerial = 0;   // phase serial at registration
    double waitTarget = 0.0;   // time the wait ends (seconds kinds)
    uint64_t awaitedTask = 0;  // sequence awaited, 0 for none
    RoutineStatus awaitedStatus = RoutineStatus::Completed;
    uint64_t waitTicket = 0;  // counts the waits: a phase list entry of an older wait is stale
    bool watched = false;     // started with a token: looked at in every phase
    bool running = false;
    bool finished = false;
    bool faulted = false;
    bool stopRequested = false;
    RoutineStatus status = RoutineStatus::Running;
};

/// Runs the engine's timed sequences. The frame loop calls the phase methods; everything else
/// starts and stops sequences.
///
/// A phase resumes its due sequences in the order they were started, and ends there any
/// sequence whose owner went or whose token was cancelled. Each wait is filed where its phase
/// finds it (waits on a frame or a time in queues by due mark, the rest in one list a phase),
/// so a phase looks only at the waits that may be due and at the sequences started with a
/// token. Owners are looked at one by one only once some object went since they last were.
class CoroutineScheduler {
public:
    CoroutineScheduler();
    ~CoroutineScheduler();

    /// The scheduler of the booted engine (nullptr before boot).
    static CoroutineScheduler* Current() { return s_current; }

    /// Starts `routine` for `owner` (a component or a host) and runs it to its first wait.
    CoroutineHandle Start(Routine routine, ObjectId owner);
    /// The same with a token: the sequence ends as Cancelled as soon as the token is cancelled.
    CoroutineHandle Start(Routine routine, ObjectId owner, CancellationToken token);
    /// Stops a sequence; a sequence that stops itself ends at its next wait.
    void Stop(CoroutineHandle handle);
    /// Stops every sequence `owner` started.
    void StopAllOwnedBy(ObjectId owner);
    void StopAll();
    RoutineStatus StatusOf(uint64_t id) const;
    /// Sequences still running.
    size_t Count() const;

    // Phases, called by the frame loop.
    void RunFrameWaits();
    void RunFixedUpdateWaits();
    void RunEndOfFrameWaits();

    // Called by the awaiters.
    void Suspend(CoroutineTask* task, std::coroutine_handle<> waiting, WaitSpec wait);
    void SuspendOnTask(CoroutineTask* task, std::coroutine_handle<> waiting, uint64_t awaited);

private:
    enum class Phase { Frame, Fixed, EndOfFrame };
    /// A wait filed for a phase: stale once the task resumed (its ticket moved on) or ended.
    struct Filed {
        CoroutineTask* task;
        uint64_t ticket;
    };

    CoroutineHandle StartTask(Routine routine, ObjectId owner, CancellationToken token, bool watched);
    void Resume(CoroutineTask& task);
    void Finish(CoroutineTask& task, RoutineStatus status);
    void ResumeWaitersOf(uint64_t finishedId, RoutineStatus status);
    bool Due(const CoroutineTask& task, Phase phase, uint64_t phaseSerial) const;
    bool CheckCancelled(CoroutineTask& task);
    void RunPhase(Phase phase);
    /// Looks at the tasks from `from` on in start order, as a phase does (`count`: the tasks
    /// that existed when the phase began).
    void WalkAll(Phase phase, uint64_t phaseSerial, size_t from, size_t count);
    /// The phase over the filed waits that may be due and the watched tasks only.
    void WalkFiled(Phase phase, uint64_t phaseSerial, size_t count);
    /// False when no filed wait of `phase` can be due and no task is watched.
    bool MayHaveDue(Phase phase) const;
    /// Moves the filed waits that may be due in `phase`, and the watched tasks, to m_candidates.
    void GatherFiled(Phase phase);
    /// Files the wait `task` has just begun.
    void File(CoroutineTask& task);
    bool StillFiled(const Filed& f) const;
    size_t PositionOf(const CoroutineTask& task) const;
    void Compact();

    static inline CoroutineScheduler* s_current = nullptr;

    std::vector<std::unique_ptr<CoroutineTask>> m_tasks;
    std::unordered_map<uint64_t, CoroutineTask*> m_byId;
    std::unordered_map<uint64_t, RoutineStatus> m_ended;  // recent endings, for handles
    std::vector<uint64_t> m_endedOrder;
    uint64_t m_lastId = 0;
    uint64_t m_serial = 0;
    int m_depth = 0;
    size_t m_unswept = 0;  // ended tasks still in m_tasks

    // The filed waits.
    std::vector<Filed> m_fixedWaits;
    std::vector<Filed> m_endOfFrameWaits;
    std::vector<Filed> m_conditionWaits;  // WaitUntil / WaitWhile: asked every frame
    DueQueue<Filed> m_frameWaits;         // by the frame count they are due at
    DueQueue<Filed> m_timeWaits;          // by game time
    DueQueue<Filed> m_realTimeWaits;      // by real time
    std::vector<CoroutineTask*> m_watched;
    std::vector<Filed> m_candidates;  // the current phase's, kept for its storage
    // ObjectsGone::count() when every task's owner was last found alive.
    uint64_t m_ownersCheckedAt = 0;
};

}  // namespace engine
