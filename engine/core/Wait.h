#pragma once

#include <coroutine>
#include <functional>

namespace engine {

struct CoroutineTask;

/// What a routine waits for. Made by the helpers below and awaited with co_await.
struct WaitSpec {
    enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Until, While };
    Kind kind = Kind::Frames;
    int frames = 1;
    double seconds = 0.0;
    std::function<bool()> predicate;
};

/// The awaitable of a wait; registers the wait with the engine's scheduler.
struct WaitAwaiter {
    WaitSpec wait;
    bool await_ready() const;
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        Suspend(waiting.promise().task, waiting);
    }
    void await_resume() const {}
    void Suspend(CoroutineTask* task, std::coroutine_handle<> waiting);
};

/// Resumes in the sequence phase of the frame `frames` frames from now (0: no wait).
WaitAwaiter WaitFrames(int frames);
/// Resumes in the next frame's sequence phase.
WaitAwaiter NextFrame();
/// Resumes at the first frame whose game time (following the time scale) is `seconds` later; never in the same frame.
WaitAwaiter WaitSeconds(double seconds);
/// Like WaitSeconds, in real time (ignores the time scale).
WaitAwaiter WaitRealSeconds(double seconds);
/// Resumes at the end of this frame (after LateUpdate, before destruction and drawing).
WaitAwaiter WaitEndOfFrame();
/// Resumes after the next fixed step (after its physics).
WaitAwaiter WaitFixedUpdate();
/// Goes on at once if `condition` holds, else checks it in every frame's sequence phase.
///
/// g++ 12 destroys a lambda written inside a co_await expression twice when its captures have
/// destructors (a shared_ptr, a string...). Name such a lambda first, or use the forms below;
/// a test scans the sources for the pattern.
WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Goes on at once unless `condition` holds, else checks it in every frame's sequence phase.
WaitAwaiter WaitWhile(std::function<bool()> condition);
/// Waits until the flag reads true (the flag must outlive the wait: a static or member field).
WaitAwaiter WaitUntil(const bool* flag);
/// Waits while the flag reads true.
WaitAwaiter WaitWhile(const bool* flag);
/// Waits until object->test() is true.
template <class C>
WaitAwaiter WaitUntil(const C* object, bool (C::*test)() const) {
    return WaitUntil(std::function<bool()>([object, test] { return (object->*test)(); }));
}

}  // namespace engine
