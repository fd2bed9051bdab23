#pragma once

#include <ctime>

namespace bench_support {

/// A cheap monotonic clock for intervals of a few microseconds: one read costs tens of
/// nanoseconds (no system call), where the thread CPU clock costs about a microsecond and
/// would weigh on short intervals. It counts wall time, so a run measured with it repeats
/// the same frames and keeps, per frame, the fastest repetition (what was not preempted).
class FrameClock {
public:
    FrameClock() = delete;

    static double Seconds() {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
};

}  // namespace bench_support
