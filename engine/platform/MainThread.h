#pragma once

#include <functional>

namespace engine {

/// Hands work from any thread to the main thread. The engine loop calls Drain() once a
/// frame; work runs there in the order it was posted.
class MainThread {
public:
    /// Queues work for the next Drain(). Thread-safe.
    static void Post(std::function<void()> work);
    /// Runs the work queued so far, in order; work posted meanwhile waits for the next
    /// Drain(). Work that throws is logged with Log::Exception. Returns how many ran.
    static int Drain();
    /// Number of items waiting. Thread-safe.
    static int PendingCount();
    /// Drops the queued work without running it.
    static void Clear();
    /// True on the main thread (the thread that started the program, unless changed).
    static bool IsMainThread();
    /// Makes the calling thread the main thread.
    static void SetCurrentAsMain();
};

}  // namespace engine
