#include "engine/core/Behaviour.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

CoroutineHandle Behaviour::StartCoroutine(Routine routine) { return StartCoroutine(std::move(routine), {}); }

CoroutineHandle Behaviour::StartCoroutine(Routine routine, CancellationToken token) {
    CoroutineScheduler* scheduler = CoroutineScheduler::Current();
    if (!scheduler) {
        Log::Error("Coroutine couldn't be started because the engine is not running");
        return {};
    }
    if (!gameObject().activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + gameObject().name + "' is inactive!");
        return {};
    }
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
