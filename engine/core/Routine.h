#pragma once

#include <coroutine>
#include <utility>

namespace engine {

struct CoroutineTask;

/// A timed sequence: a C++20 coroutine that waits with `co_await WaitSeconds(1)` and friends.
/// A Routine does nothing until it is started (Behaviour::StartCoroutine) or awaited by another
/// routine (`co_await Other()` runs Other as a step of the caller and continues when it ends).
/// Its body then runs at once up to its first wait.
///
/// A member routine keeps `this`; the engine stops a component's routines before the component
/// goes, so that is safe. A lambda routine must not capture locals by reference.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        CoroutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

    /// Awaiting a routine runs it as a nested step of the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() const& noexcept { return {m_handle}; }
    NestedAwaiter operator co_await() const&& noexcept { return {m_handle}; }

private:
    friend class CoroutineScheduler;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

}  // namespace engine
