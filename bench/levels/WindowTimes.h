#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench_levels {

/// The times of a window of frames played several times over: per frame the whole engine
/// frame, the raw Box2D steps of the same world and how many steps the frame took. A
/// repetition plays the same frames again (same seed, same input), so each frame keeps its
/// fastest time on either side, which leaves out what preemption by other programs added.
class WindowTimes {
public:
    explicit WindowTimes(int frames) : m_engine(frames, -1.0), m_raw(frames, -1.0), m_steps(frames, -1) {}

    void Add(int frame, double engineSeconds, double rawSeconds, int steps);
    /// Reports engine_us (a frame), box2d_us (a raw step), ratio (engine time over raw time
    /// for the whole window), steps_per_frame and whether every repetition stepped alike.
    void Report(benchmark::State& state) const;
    double ratio() const;

private:
    std::vector<double> m_engine;
    std::vector<double> m_raw;
    std::vector<int> m_steps;
    bool m_alike = true;
};

}  // namespace bench_levels
