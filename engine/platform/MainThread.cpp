#include "engine/platform/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The queue is never destroyed: threads of other subsystems (a network transfer finishing
// while the program exits) may post after static destruction has begun. Once the program is
// exiting, Post drops the work instead of queueing it.
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    bool closed = false;
};

Queue& TheQueue() {
    static Queue* queue = new Queue;
    return *queue;
}

// Closes the queue when static destruction reaches this file.
struct CloseAtExit {
    CloseAtExit() { TheQueue(); }
    ~CloseAtExit() {
        std::deque<std::function<void()>> dropped;
        Queue& q = TheQueue();
        {
            std::lock_guard lock(q.mutex);
            q.closed = true;
            dropped.swap(q.items);
        }
    }
} g_closeAtExit;

// Static initialisation runs on the thread that starts the program.
std::atomic<std::thread::id> g_mainId{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    Queue& q = TheQueue();
    std::unique_lock lock(q.mutex);
    if (q.closed) {
        lock.unlock();
        work = nullptr;  // dropped outside the lock: its captures may post in their destructors
        return;
    }
    q.items.push_back(std::move(work));
}

int MainThread::Drain() {
    Queue& q = TheQueue();
    {
        // The usual frame: nothing posted, and no batch to make.
        std::lock_guard lock(q.mutex);
        if (q.items.empty()) return 0;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        batch.swap(q.items);
    }
    for (std::function<void()>& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(std::string("MainThread: posted work threw: ") + e.what());
        } catch (...) {
            Log::Exception("MainThread: posted work threw a non-standard exception");
        }
    }
    return static_cast<int>(batch.size());
}

int MainThread::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.items.size());
}

void MainThread::Clear() {
    std::deque<std::function<void()>> dropped;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    dropped.swap(q.items);
}

bool MainThread::IsMainThread() { return g_mainId.load() == std::this_thread::get_id(); }

void MainThread::SetCurrentAsMain() { g_mainId.store(std::this_thread::get_id()); }

}  // namespace engine
