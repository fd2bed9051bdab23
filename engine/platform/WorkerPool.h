#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A fixed set of worker threads that run submitted work in any order. Thread-safe.
/// Work that throws is logged with Log::Exception; the worker carries on.
class WorkerPool {
public:
    /// Starts `threads` workers (at least one).
    explicit WorkerPool(int threads);
    /// Runs the work still queued, then joins the workers.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues work to run on a worker.
    void Submit(std::function<void()> work);
    /// Blocks until the queue is empty and no work is running. Called from one of this
    /// pool's own workers it would wait for itself: it logs an error and returns at once.
    void WaitIdle();
    /// Number of worker threads.
    int ThreadCount() const { return static_cast<int>(m_threads.size()); }
    /// True when the calling thread is one of this pool's workers.
    bool IsWorkerThread() const;

    /// The engine-wide pool (2 to 8 workers, after the machine's cores), made on first use.
    static WorkerPool& Shared();

private:
    void WorkerLoop();

    mutable std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    std::vector<std::thread> m_threads;
    int m_running = 0;
    bool m_stopping = false;
};

}  // namespace engine
