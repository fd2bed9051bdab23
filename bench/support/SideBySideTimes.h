#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench_support {

/// The times of an engine frame and of a bare Box2D step of the same bodies, taken in turn in
/// one loop so both see the same machine state. Reports the mean of each ("engine_us",
/// "box2d_us") and the median over frames of engine / Box2D ("ratio").
class SideBySideTimes {
public:
    void Add(double box2dSeconds, double engineSeconds) {
        m_box2dSeconds += box2dSeconds;
        m_engineSeconds += engineSeconds;
        if (box2dSeconds > 0.0) m_ratios.push_back(engineSeconds / box2dSeconds);
    }

    void Report(benchmark::State& state) {
        const double n = static_cast<double>(state.iterations());
        state.counters["engine_us"] = m_engineSeconds / n * 1e6;
        state.counters["box2d_us"] = m_box2dSeconds / n * 1e6;
        std::nth_element(m_ratios.begin(), m_ratios.begin() + static_cast<std::ptrdiff_t>(m_ratios.size() / 2),
                         m_ratios.end());
        state.counters["ratio"] = m_ratios.empty() ? 0.0 : m_ratios[m_ratios.size() / 2];
    }

private:
    double m_box2dSeconds = 0.0;
    double m_engineSeconds = 0.0;
    std::vector<double> m_ratios;
};

}  // namespace bench_support
