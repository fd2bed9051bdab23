/*
 * Serialises work on a shared pool by keeping at most one active drain task there. Submit queues
 * the item and posts RunPending only when none is active; RunPending then takes items until the
 * queue is empty and wakes WaitIdle. m_mutex guards the queue and m_active together.
 */
#include "engine/platform/SerialQueue.h"

#include <exception>

#include "engine/platform/Log.h"

namespace engine {

namespace {

thread_local const SerialQueue* t_queue = nullptr;

}  // namespace

SerialQueue::SerialQueue(WorkerPool& pool) : m_pool(pool) {}

SerialQueue::~SerialQueue() { WaitIdle(); }

void SerialQueue::Submit(std::function<void()> work) {
    if (!work) return;
    bool start = false;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
        start = !m_active;
        m_active = true;
    }
    if (start) m_pool.Submit([this] { RunPending(); });
}

void SerialQueue::WaitIdle() {
    if (t_queue == this) {
        Log::Error("SerialQueue: WaitIdle called from its own work; not waiting");
        return;
    }
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_active; });
}

void SerialQueue::RunPending() {
    t_queue = this;
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty()) {
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(std::string("SerialQueue: work threw: ") + e.what());
        } catch (...) {
            Log::Exception("SerialQueue: work threw a non-standard exception");
        }
        // Captures are destroyed while the lock is free, since their destructors may call Submit,
        // which takes m_mutex.
        work = nullptr;
        lock.lock();
    }
    // Cleared under the same lock that saw the queue empty, so a later Submit starts a new drain.
    m_active = false;
    t_queue = nullptr;
    // Notified under the lock: once it is released, a waiting destructor may free us.
    m_idle.notify_all();
}

}  // namespace engine
