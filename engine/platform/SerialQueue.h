#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/platform/WorkerPool.h"

namespace engine {

/// Runs submitted work one item at a time, in submission order, on the threads of a
/// WorkerPool. Thread-safe. Work that throws is logged with Log::Exception; the queue
/// carries on with the next item.
class SerialQueue {
public:
    /// A queue on `pool`, which must outlive it.
    explicit SerialQueue(WorkerPool& pool = WorkerPool::Shared());
    /// Waits for the work still queued to finish.
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    /// Queues work to run after everything submitted before it.
    void Submit(std::function<void()> work);
    /// Blocks until every submitted item has run. Called from an item of this queue it
    /// would wait for itself: it logs an error and returns at once.
    void WaitIdle();

private:
    void RunPending();

    WorkerPool& m_pool;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    bool m_active = false;  // an item of this queue is queued on the pool or running
};

}  // namespace engine
