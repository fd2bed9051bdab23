/*
 * Runs timed sequences as C++ coroutines, each held by a task that records what it waits for.
 * StartTask runs a routine to its first wait or its end; a wait lands in Suspend, which files the
 * task by kind of wait, or in SuspendOnTask, which leaves it for the end of another task. The
 * three phase calls go through RunPhase, which resumes what is due in start order. Finish records
 * how a task ended, destroys its coroutine frames and resumes its waiters. Ended tasks stay listed
 * until Compact sweeps them, which callers hold back while the depth counter is above zero.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/ObjectsGone.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// How many ended sequences keep their status for handles that ask later.
constexpr size_t ENDED_MEMORY = 4096;
// Slack for rounding in summed frame times. A 0.5 second wait made at 2.0 is due at 2.5 but also
// resumes at 2.49999995, not a whole frame later.
constexpr double TIME_EPSILON = 1e-7;
}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        // The source is left empty, so a coroutine frame has one owner and is destroyed once.
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// When a routine with a continuation ends, control passes straight to that continuation. Without
// one, the task is marked finished and control returns to Resume. After a fault the continuation
// is skipped too, so the outer routines do not run on and the whole task ends as Faulted.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    if (p.continuation && p.task && !p.task->faulted) return p.continuation;
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

// The coroutine calls this from inside its catch block, so the bare throw raises the same
// exception again and its message can be logged. It goes no further: the flag tells Resume to end
// the task.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Timed sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("Timed sequence failed with an unknown exception");
    }
    if (task) task->faulted = true;
}

// ---- waits ----

bool WaitAwaiter::await_ready() const {
    // True lets the routine carry on without suspending. WaitFrames(0) and a condition already met
    // do so, while a wait of zero seconds still suspends until a later frame. Without a predicate,
    // Until is never met and While is over at once.
    switch (wait.kind) {
        case WaitSpec::Kind::Frames:
            return wait.frames <= 0;
        case WaitSpec::Kind::Until:
            return wait.predicate && wait.predicate();
        case WaitSpec::Kind::While:
            return !wait.predicate || !wait.predicate();
        default:
            return false;
    }
}

void WaitAwaiter::Suspend(CoroutineTask* task, std::coroutine_handle<> waiting) {
    CoroutineScheduler::Current()->Suspend(task, waiting, wait);
}

WaitAwaiter WaitFrames(int frames) { return {{WaitSpec::Kind::Frames, frames, 0.0, {}}}; }
WaitAwaiter NextFrame() { return WaitFrames(1); }
WaitAwaiter WaitSeconds(double seconds) { return {{WaitSpec::Kind::Seconds, 0, seconds, {}}}; }
WaitAwaiter WaitRealSeconds(double seconds) { return {{WaitSpec::Kind::RealSeconds, 0, seconds, {}}}; }
WaitAwaiter WaitEndOfFrame() { return {{WaitSpec::Kind::EndOfFrame, 0, 0.0, {}}}; }
WaitAwaiter WaitFixedUpdate() { return {{WaitSpec::Kind::FixedUpdate, 0, 0.0, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{WaitSpec::Kind::Until, 0, 0.0, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {{WaitSpec::Kind::While, 0, 0.0, std::move(condition)}};
}
// Keeps the pointer, not the value: the flag is read again at each check and must outlive the
// wait.
WaitAwaiter WaitUntil(const bool* flag) {
    return WaitUntil(std::function<bool()>([flag] { return *flag; }));
}
WaitAwaiter WaitWhile(const bool* flag) {
    return WaitWhile(std::function<bool()>([flag] { return *flag; }));
}

// ---- handles ----

bool CoroutineHandle::IsRunning() const { return status() == RoutineStatus::Running; }

RoutineStatus CoroutineHandle::status() const {
    CoroutineScheduler* s = CoroutineScheduler::Current();
    if (!s || m_id == 0) return RoutineStatus::Stopped;
    return s->StatusOf(m_id);
}

bool CoroutineHandle::Awaiter::await_ready() const {
    CoroutineScheduler* s = CoroutineScheduler::Current();
    // Awaiting a sequence that has ended, or an empty handle, does not suspend; await_resume then
    // gives the status.
    return !s || s->StatusOf(id) != RoutineStatus::Running;
}

void CoroutineHandle::Awaiter::Suspend(CoroutineTask* task, std::coroutine_handle<> waiting) {
    CoroutineScheduler::Current()->SuspendOnTask(task, waiting, id);
}

RoutineStatus CoroutineHandle::Awaiter::await_resume() const {
    CoroutineScheduler* s = CoroutineScheduler::Current();
    return s ? s->StatusOf(id) : RoutineStatus::Stopped;
}

// ---- scheduler ----

CoroutineScheduler::CoroutineScheduler() : m_ownersCheckedAt(ObjectsGone::count()) { s_current = this; }

CoroutineScheduler::~CoroutineScheduler() {
    // Done while s_current still points here, because destructors in the dying frames may look up
    // the current scheduler.
    StopAll();
    m_tasks.clear();
    if (s_current == this) s_current = nullptr;
}

CoroutineHandle CoroutineScheduler::Start(Routine routine, ObjectId owner) {
    return StartTask(std::move(routine), owner, {}, false);
}

CoroutineHandle CoroutineScheduler::Start(Routine routine, ObjectId owner, CancellationToken token) {
    return StartTask(std::move(routine), owner, std::move(token), true);
}

CoroutineHandle CoroutineScheduler::StartTask(Routine routine, ObjectId owner, CancellationToken token, bool watched) {
    // An empty or already ended routine gets no task, only an empty handle.
    if (!routine.valid() || routine.done()) return {};
    auto task = std::make_unique<CoroutineTask>();
    task->id = ++m_lastId;
    task->owner = owner;
    task->token = std::move(token);
    task->watched = watched;
    task->leaf = routine.m_handle;
    routine.m_handle.promise().task = task.get();
    task->routine = std::move(routine);
    CoroutineTask* raw = task.get();
    m_tasks.push_back(std::move(task));
    // Registered before the first resume, so the routine's own code can already find the sequence
    // by id, and sequences it starts are listed after it.
    m_byId[raw->id] = raw;
    // A cancelled token notifies nobody, so tasks started with one have to be polled in the
    // phases.
    if (watched) m_watched.push_back(raw);
    // Copied out now: the sequence may end during Resume, and Compact then frees the task.
    uint64_t id = raw->id;
    if (!CheckCancelled(*raw)) Resume(*raw);
    if (m_depth == 0) Compact();
    return CoroutineHandle(id);
}

void CoroutineScheduler::Suspend(CoroutineTask* task, std::coroutine_handle<> waiting, WaitSpec wait) {
    task->leaf = waiting;
    task->waiting = true;
    task->awaitedTask = 0;
    task->waitFrame = Time::frameCount;
    // Serial of the latest phase. A fixed-update wait made inside phase 7 stores 7, and Due wants
    // a serial below the phase's own, so phase 7 cannot resume it again but the next fixed phase,
    // say 9, does.
    task->waitSerial = m_serial;
    if (wait.kind == WaitSpec::Kind::Seconds) task->waitTarget = Time::timeAsDouble + wait.seconds;
    if (wait.kind == WaitSpec::Kind::RealSeconds) task->waitTarget = Time::unscaledTimeAsDouble + wait.seconds;
    task->wait = std::move(wait);
    // A new ticket makes entries filed for earlier waits of this task stale.
    ++task->waitTicket;
    File(*task);
}

void CoroutineScheduler::SuspendOnTask(CoroutineTask* task, std::coroutine_handle<> waiting, uint64_t awaited) {
    task->leaf = waiting;
    task->waiting = true;
    task->awaitedTask = awaited;
    ++task->waitTicket;  // resumed by the awaited task's end, not by a phase
}

void CoroutineScheduler::File(CoroutineTask& task) {
    const Filed filed{&task, task.waitTicket};
    using Kind = WaitSpec::Kind;
    switch (task.wait.kind) {
        case Kind::Frames:
            // Due from the frame `frames` after the one it was made in (at least the next).
            m_frameWaits.Push(static_cast<double>(task.waitFrame) + std::max(task.wait.frames, 1), filed);
            break;
        case Kind::Seconds:
            m_timeWaits.Push(task.waitTarget, filed);
            break;
        case Kind::RealSeconds:
            m_realTimeWaits.Push(task.waitTarget, filed);
            break;
        case Kind::EndOfFrame:
            m_endOfFrameWaits.push_back(filed);
            break;
        case Kind::FixedUpdate:
            m_fixedWaits.push_back(filed);
            break;
        case Kind::Until:
        case Kind::While:
            // A condition has no due time to be sorted by, so a frame phase takes this list whole.
            m_conditionWaits.push_back(filed);
            break;
    }
}

bool CoroutineScheduler::StillFiled(const Filed& f) const {
    const CoroutineTask& t = *f.task;
    // An entry counts only while its task still sits in the very wait it was filed for.
    return t.status == RoutineStatus::Running && t.waiting && t.awaitedTask == 0 && t.waitTicket == f.ticket;
}

void CoroutineScheduler::Resume(CoroutineTask& task) {
    // Cleared first, since the routine sets it again through Suspend if it reaches another wait
    // before resume returns.
    task.waiting = false;
    task.running = true;
    ++m_depth;
    task.leaf.resume();
    --m_depth;
    // Must be cleared before Finish, which only notes a stop request for a running task. A fault
    // outranks a stop request, and a stop request outranks normal completion.
    task.running = false;
    if (task.faulted)
        Finish(task, RoutineStatus::Faulted);
    else if (task.stopRequested)
        Finish(task, RoutineStatus::Stopped);
    else if (task.finished)
        Finish(task, RoutineStatus::Completed);
}

void CoroutineScheduler::Finish(CoroutineTask& task, RoutineStatus status) {
    // Ending a task twice has no effect; the first status stands.
    if (task.status != RoutineStatus::Running) return;
    if (task.running) {  // ends itself: it goes once it suspends
        task.stopRequested = true;
        return;
    }
    task.status = status;
    task.finished = true;
    ++m_unswept;
    m_byId.erase(task.id);
    // Recorded before the frames go and the waiters run, as both may ask for this status.
    m_ended[task.id] = status;
    m_endedOrder.push_back(task.id);
    // At 4097 remembered endings the oldest is dropped, and its handle then reads as Stopped
    // however the sequence ended.
    if (m_endedOrder.size() > ENDED_MEMORY) {
        m_ended.erase(m_endedOrder.front());
        m_endedOrder.erase(m_endedOrder.begin());
    }
    // Destroying the frames may run destructors that start or stop other sequences.
    Routine dying = std::move(task.routine);
    // The assignment destroys the frames here, when the move has already emptied task.routine.
    dying = Routine();
    ResumeWaitersOf(task.id, status);
}

void CoroutineScheduler::ResumeWaitersOf(uint64_t finishedId, RoutineStatus status) {
    ++m_depth;
    // Indexed, with the size read anew each time, because a resumed waiter may start sequences and
    // so grow m_tasks. The raised depth keeps Compact from removing entries under the loop.
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        CoroutineTask& t = *m_tasks[i];
        if (t.status == RoutineStatus::Running && t.waiting && t.awaitedTask == finishedId) {
            t.awaitedTask = 0;
            t.awaitedStatus = status;
            // A waiter whose owner is gone or whose token is cancelled ends here instead of
            // running on.
            if (!CheckCancelled(t)) Resume(t);
        }
    }
    --m_depth;
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    auto it = m_byId.find(handle.id());
    // Ended, unknown and empty handles are not in m_byId, so nothing is stopped for them.
    if (it != m_byId.end()) Finish(*it->second, RoutineStatus::Stopped);
    if (m_depth == 0) Compact();
}

void CoroutineScheduler::StopAllOwnedBy(ObjectId owner) {
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        CoroutineTask& t = *m_tasks[i];
        // A sequence that stops its own owner's sequences is running at that moment, so Finish
        // only marks it and it ends at its next suspension.
        if (t.status == RoutineStatus::Running && t.owner == owner) Finish(t, RoutineStatus::Stopped);
    }
    if (m_depth == 0) Compact();
}

void CoroutineScheduler::StopAll() {
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        CoroutineTask& t = *m_tasks[i];
        if (t.status == RoutineStatus::Running) Finish(t, RoutineStatus::Stopped);
    }
    if (m_depth == 0) Compact();
}

RoutineStatus CoroutineScheduler::StatusOf(uint64_t id) const {
    if (m_byId.count(id)) return RoutineStatus::Running;
    auto it = m_ended.find(id);
    return it != m_ended.end() ? it->second : RoutineStatus::Stopped;
}

size_t CoroutineScheduler::Count() const { return m_byId.size(); }

bool CoroutineScheduler::CheckCancelled(CoroutineTask& task) {
    // Index 0 stands for no owner, so such a sequence is not stopped for a missing one. The owner
    // is checked before the token: if both apply, the status is Stopped, not Cancelled.
    bool ownerGone = task.owner.index != 0 && !Object::IsAlive(task.owner);
    if (ownerGone) {
        Finish(task, RoutineStatus::Stopped);
        return true;
    }
    if (task.token.IsCancellationRequested()) {
        Finish(task, RoutineStatus::Cancelled);
        return true;
    }
    return false;
}

bool CoroutineScheduler::Due(const CoroutineTask& t, Phase phase, uint64_t phaseSerial) const {
    if (!t.waiting || t.awaitedTask != 0) return false;
    using Kind = WaitSpec::Kind;
    switch (t.wait.kind) {
        case Kind::EndOfFrame:
            return phase == Phase::EndOfFrame && t.waitSerial < phaseSerial;
        case Kind::FixedUpdate:
            return phase == Phase::Fixed && t.waitSerial < phaseSerial;
        default:
            break;
    }
    // Frame, time and condition waits resume in a later frame than the one they were made in, even
    // if their time is already up.
    if (phase != Phase::Frame || Time::frameCount <= t.waitFrame) return false;
    switch (t.wait.kind) {
        case Kind::Frames:
            // A wait of 3 frames made in frame 10 is due from frame 13.
            return Time::frameCount >= t.waitFrame + t.wait.frames;
        case Kind::Seconds:
            return Time::timeAsDouble + TIME_EPSILON >= t.waitTarget;
        case Kind::RealSeconds:
            return Time::unscaledTimeAsDouble + TIME_EPSILON >= t.waitTarget;
        case Kind::Until:
            return t.wait.predicate && t.wait.predicate();
        case Kind::While:
            return !t.wait.predicate || !t.wait.predicate();
        default:
            return false;
    }
}

void CoroutineScheduler::RunPhase(Phase phase) {
    const uint64_t phaseSerial = ++m_serial;
    // A phase run from inside a resumed sequence takes the full walk, as the outer phase may be
    // going through m_candidates.
    const bool outermost = m_depth == 0;
    ++m_depth;
    const size_t count = m_tasks.size();  // sequences started during the phase wait for the next one
    const uint64_t goneBefore = ObjectsGone::count();
    if (outermost && goneBefore == m_ownersCheckedAt) {
        // Every owner still lives: only the tasks that may be due or cancelled need a look.
        WalkFiled(phase, phaseSerial, count);
    } else {
        // Waits resumed here leave their old entries in the filed lists; the tickets no longer
        // match, so a later filed walk drops them.
        WalkAll(phase, phaseSerial, 0, count);
        // Nothing went during the walk: every owner it found alive still is.
        if (outermost && ObjectsGone::count() == goneBefore) m_ownersCheckedAt = goneBefore;
    }
    --m_depth;
    if (m_depth == 0) Compact();
}

void CoroutineScheduler::WalkAll(Phase phase, uint64_t phaseSerial, size_t from, size_t count) {
    for (size_t i = from; i < count && i < m_tasks.size(); ++i) {
        CoroutineTask& t = *m_tasks[i];
        // A coroutine must not be resumed while it runs, which would happen when its own code
        // leads into this walk.
        if (t.status != RoutineStatus::Running || t.running) continue;
        if (CheckCancelled(t)) continue;
        if (Due(t, phase, phaseSerial)) Resume(t);
    }
}

bool CoroutineScheduler::MayHaveDue(Phase phase) const {
    // Tokens have to be polled even when no wait is due.
    if (!m_watched.empty()) return true;
    switch (phase) {
        case Phase::Fixed:
            return !m_fixedWaits.empty();
        case Phase::EndOfFrame:
            return !m_endOfFrameWaits.empty();
        case Phase::Frame:
            // Whether a condition holds is known only by calling it, so one filed condition is
            // enough to need a walk.
            return !m_conditionWaits.empty() || m_frameWaits.AnyDue(static_cast<double>(Time::frameCount)) ||
                   m_timeWaits.AnyDue(Time::timeAsDouble + TIME_EPSILON) ||
                   m_realTimeWaits.AnyDue(Time::unscaledTimeAsDouble + TIME_EPSILON);
    }
    return true;
}

void CoroutineScheduler::GatherFiled(Phase phase) {
    // The lists are taken whole (their storage swapped with the empty candidate list); whatever
    // is not resumed is filed again after the walk.
    switch (phase) {
        case Phase::Fixed:
            m_candidates.swap(m_fixedWaits);
            break;
        case Phase::EndOfFrame:
            m_candidates.swap(m_endOfFrameWaits);
            break;
        case Phase::Frame:
            m_candidates.swap(m_conditionWaits);
            m_frameWaits.TakeDue(static_cast<double>(Time::frameCount), m_candidates);
            m_timeWaits.TakeDue(Time::timeAsDouble + TIME_EPSILON, m_candidates);
            m_realTimeWaits.TakeDue(Time::unscaledTimeAsDouble + TIME_EPSILON, m_candidates);
            break;
    }
    // A watched task may now be listed twice, once from its filed wait and once from here.
    for (CoroutineTask* t : m_watched) m_candidates.push_back({t, 0});  // ticket 0: not filed
}

void CoroutineScheduler::WalkFiled(Phase phase, uint64_t phaseSerial, size_t count) {
    if (!MayHaveDue(phase)) return;
    GatherFiled(phase);
    // In start order, as a walk over every task would meet them (ids grow with the start order).
    if (m_candidates.size() > 1) {
        std::sort(m_candidates.begin(), m_candidates.end(),
                  [](const Filed& a, const Filed& b) { return a.task->id < b.task->id; });
    }
    const uint64_t lastId = count > 0 ? m_tasks[count - 1]->id : 0;
    const uint64_t gone = ObjectsGone::count();
    const CoroutineTask* previous = nullptr;
    for (const Filed& f : m_candidates) {
        CoroutineTask& t = *f.task;
        // Sorting by id put double entries side by side, so a look at the previous one is enough
        // to handle each task once.
        if (&t == previous || t.id > lastId) continue;
        previous = &t;
        if (t.status != RoutineStatus::Running || t.running) continue;
        if (!CheckCancelled(t) && Due(t, phase, phaseSerial)) Resume(t);
        // Compared after each task, as the code just resumed may have destroyed objects.
        if (ObjectsGone::count() != gone) {
            // Something went: any later task's owner may be among it, so the rest of the phase
            // looks at every task as the full walk does.
            WalkAll(phase, phaseSerial, PositionOf(t) + 1, count);
            // The full walk has covered the remaining candidates.
            break;
        }
    }
    // The waits that were not resumed stay filed.
    for (const Filed& f : m_candidates) {
        // A resumed task that waits again was already filed by Suspend under a new ticket: its
        // entry with ticket 4 is dropped once the task holds 5. Without the test it would be
        // listed twice.
        if (f.ticket != 0 && StillFiled(f)) File(*f.task);
    }
    // Must be empty for the next GatherFiled, whose swap would otherwise put old entries into a
    // wait list.
    m_candidates.clear();
}

size_t CoroutineScheduler::PositionOf(const CoroutineTask& task) const {
    // Binary search works because ids rise with each start, tasks are appended, and erase_if keeps
    // their order.
    auto it = std::lower_bound(m_tasks.begin(), m_tasks.end(), task.id,
                               [](const std::unique_ptr<CoroutineTask>& t, uint64_t id) { return t->id < id; });
    return static_cast<size_t>(it - m_tasks.begin());
}

void CoroutineScheduler::RunFrameWaits() { RunPhase(Phase::Frame); }
void CoroutineScheduler::RunFixedUpdateWaits() { RunPhase(Phase::Fixed); }
void CoroutineScheduler::RunEndOfFrameWaits() { RunPhase(Phase::EndOfFrame); }

void CoroutineScheduler::Compact() {
    // Nothing has ended since the last sweep, so the lists need no scan.
    if (m_unswept == 0) return;
    m_unswept = 0;
    // The filed waits of ended tasks go first: the tasks themselves go next.
    auto ended = [](const Filed& f) { return f.task->status != RoutineStatus::Running; };
    std::erase_if(m_fixedWaits, ended);
    std::erase_if(m_endOfFrameWaits, ended);
    std::erase_if(m_conditionWaits, ended);
    m_frameWaits.EraseIf(ended);
    m_timeWaits.EraseIf(ended);
    m_realTimeWaits.EraseIf(ended);
    std::erase_if(m_watched, [](const CoroutineTask* t) { return t->status != RoutineStatus::Running; });
    // Frees the ended tasks; Finish already took them out of m_byId.
    std::erase_if(m_tasks, [](const std::unique_ptr<CoroutineTask>& t) { return t->status != RoutineStatus::Running; });
}

}  // namespace engine
