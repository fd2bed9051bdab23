#include "engine/core/Behaviour.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The scheduler to start a sequence of `self` with, or nullptr (the reason logged).
CoroutineScheduler* SchedulerFor(const Behaviour& self) {
    CoroutineScheduler* scheduler = CoroutineScheduler::Current();
    if (!scheduler) {
        Log::Error("Coroutine couldn't be started because the engine is not running");
        return nullptr;
    }
    if (!self.gameObject().activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + self.gameObject().name +
                   "' is inactive!");
        return nullptr;
    }
    return scheduler;
}

}  // namespace

// Without a token the scheduler never has to ask the sequence for one in its phases.
CoroutineHandle Behaviour::StartCoroutine(Routine routine) {
    CoroutineScheduler* scheduler = SchedulerFor(*this);
    if (!scheduler) return {};
    m_startedRoutines = true;
    return scheduler->Start(std::move(routine), id());
}

CoroutineHandle Behaviour::StartCoroutine(Routine routine, CancellationToken token) {
    CoroutineScheduler* scheduler = SchedulerFor(*this);
    if (!scheduler) return {};
    m_startedRoutines = true;
    return scheduler->Start(std::move(routine), id(), std::move(token));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
    if (CoroutineScheduler* scheduler = CoroutineScheduler::Current()) scheduler->Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (CoroutineScheduler* scheduler = CoroutineScheduler::Current()) scheduler->StopAllOwnedBy(id());
}

}  // namespace engine
