#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/CoroutineHandle.h"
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
    bool running = false;
    bool finished = false;
    bool faulted = false;
    bool stopRequested = false;
    RoutineStatus status = RoutineStatus::Running;
};

/// Runs the engine's timed sequences. The frame loop calls the phase methods; everything else
/// starts and stops sequences.
class CoroutineScheduler {
public:
    CoroutineScheduler();
    ~CoroutineScheduler();

    /// The scheduler of the booted engine (nullptr before boot).
    static CoroutineScheduler* Current() { return s_current; }

    /// Starts `routine` for `owner` (a component or a host) and runs it to its first wait.
    /// With a token, the sequence ends as Cancelled as soon as the token is cancelled.
    CoroutineHandle Start(Routine routine, ObjectId owner, CancellationToken token = {});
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

    void Resume(CoroutineTask& task);
    void Finish(CoroutineTask& task, RoutineStatus status);
    void ResumeWaitersOf(uint64_t finishedId, RoutineStatus status);
    bool Due(const CoroutineTask& task, Phase phase, uint64_t phaseSerial) const;
    bool CheckCancelled(CoroutineTask& task);
    void RunPhase(Phase phase);
    void Compact();

    static inline CoroutineScheduler* s_current = nullptr;

    std::vector<std::unique_ptr<CoroutineTask>> m_tasks;
    std::unordered_map<uint64_t, CoroutineTask*> m_byId;
    std::unordered_map<uint64_t, RoutineStatus> m_ended;  // recent endings, for handles
    std::vector<uint64_t> m_endedOrder;
    uint64_t m_lastId = 0;
    uint64_t m_serial = 0;
    int m_depth = 0;
};

}  // namespace engine
