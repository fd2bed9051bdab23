#pragma once

#include <coroutine>
#include <cstdint>

namespace engine {

/// How a started sequence ended (or that it has not yet).
enum class RoutineStatus { Running, Completed, Stopped, Cancelled, Faulted };

/// Names a started sequence: to stop it, ask how it ended, or wait for it from another routine
/// (`RoutineStatus s = co_await handle;`).
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(uint64_t id) : m_id(id) {}

    uint64_t id() const { return m_id; }
    bool valid() const { return m_id != 0; }
    /// Still running (started and not ended).
    bool IsRunning() const;
    /// How it ended; Running while it runs. An unknown or empty handle reads as Stopped.
    RoutineStatus status() const;

    struct Awaiter {
        uint64_t id;
        bool await_ready() const;
        template <class P>
        void await_suspend(std::coroutine_handle<P> waiting) {
            Suspend(waiting.promise().task, waiting);
        }
        RoutineStatus await_resume() const;
        void Suspend(struct CoroutineTask* task, std::coroutine_handle<> waiting);
    };
    Awaiter operator co_await() const { return {m_id}; }

    bool operator==(const CoroutineHandle&) const = default;

private:
    uint64_t m_id = 0;
};

}  // namespace engine
