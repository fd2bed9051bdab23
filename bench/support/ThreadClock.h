#pragma once

#include <ctime>

namespace bench_support {

/// The processor time the calling thread has used, so a frame's time leaves out what other
/// programs on the machine take.
class ThreadClock {
public:
    ThreadClock() = delete;

    static double Seconds() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    static double Micros() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
    }
};

}  // namespace bench_support
