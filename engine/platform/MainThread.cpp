#include "engine/platform/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
// Static initialisation runs on the thread that starts the program.
std::atomic<std::thread::id> g_mainId{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

int MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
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
    std::lock_guard lock(g_mutex);
    return static_cast<int>(g_queue.size());
}

void MainThread::Clear() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(g_mutex);
    dropped.swap(g_queue);
}

bool MainThread::IsMainThread() { return g_mainId.load() == std::this_thread::get_id(); }

void MainThread::SetCurrentAsMain() { g_mainId.store(std::this_thread::get_id()); }

}  // namespace engine
