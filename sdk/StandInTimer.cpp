#include "sdk/StandInTimer.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/MainThread.h"

namespace sdk {

namespace {

// Work posted while the queue drains waits for the next drain, so re-posting polls once a frame.
void PostWhenDue(double due, std::function<void()> work) {
    engine::MainThread::Post([due, work = std::move(work)]() mutable {
        if (StandInTimer::Now() + 1e-9 >= due) {
            work();
        } else {
            PostWhenDue(due, std::move(work));
        }
    });
}

}  // namespace

void StandInTimer::Post(std::function<void()> work) { engine::MainThread::Post(std::move(work)); }

void StandInTimer::After(double seconds, std::function<void()> work) {
    PostWhenDue(Now() + (seconds > 0.0 ? seconds : 0.0), std::move(work));
}

void StandInTimer::EveryFrame(std::function<bool()> tick) {
    engine::MainThread::Post([tick = std::move(tick)]() mutable {
        if (tick()) EveryFrame(std::move(tick));
    });
}

double StandInTimer::Now() { return engine::Time::unscaledTimeAsDouble; }

}  // namespace sdk
