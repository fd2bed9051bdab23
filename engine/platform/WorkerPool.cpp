/*
 * Runs queued work on a fixed set of threads that share one queue under m_mutex. Submit adds an
 * item and wakes one worker; WorkerLoop takes the oldest, runs it unlocked and reports idle once
 * nothing is queued or running. The destructor lets the workers drain the queue before joining
 * them.
 */
#include "engine/platform/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"

namespace engine {

namespace {

thread_local const WorkerPool* t_pool = nullptr;

}  // namespace

WorkerPool::WorkerPool(int threads) {
    const int count = std::max(1, threads);
    m_threads.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) m_threads.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so a worker between its check and its sleep cannot miss the wake-up.
        m_stopping = true;
    }
    m_workReady.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void WorkerPool::Submit(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_workReady.notify_one();
}

void WorkerPool::WaitIdle() {
    if (IsWorkerThread()) {
        Log::Error("WorkerPool: WaitIdle called from one of its own workers; not waiting");
        return;
    }
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

bool WorkerPool::IsWorkerThread() const { return t_pool == this; }

WorkerPool& WorkerPool::Shared() {
    // hardware_concurrency may return 0 when the count is unknown, which gives 2 threads; 16 gives
    // 8.
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8));
    return pool;
}

void WorkerPool::WorkerLoop() {
    t_pool = this;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_workReady.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) break;  // stopping, and the queue is drained
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        // Raised under the same lock that popped the item, so WaitIdle never takes the empty queue
        // for idle while this item still has to run.
        ++m_running;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(std::string("WorkerPool: work threw: ") + e.what());
        } catch (...) {
            Log::Exception("WorkerPool: work threw a non-standard exception");
        }
        work = nullptr;  // release captures outside the lock, before reporting idle
        lock.lock();
        --m_running;
        if (m_queue.empty() && m_running == 0) m_idle.notify_all();
    }
}

}  // namespace engine
