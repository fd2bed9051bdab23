/*
 * Keeps the fastest engine and raw time of each frame over repeated runs and turns them into
 * benchmark counters. Entries start at -1, meaning not measured, and the sums skip such frames.
 */
#include "bench/levels/WindowTimes.h"

#include <algorithm>

namespace bench_levels {

namespace {

// From -1, a first time of 0.004 is kept as it is; a later 0.003 replaces it.
double Fastest(double kept, double now) { return kept < 0.0 ? now : std::min(kept, now); }

}  // namespace

void WindowTimes::Add(int frame, double engineSeconds, double rawSeconds, int steps) {
    const auto i = static_cast<size_t>(frame);
    // A negative frame becomes a huge index in the cast, so it is dropped here too.
    if (i >= m_engine.size()) return;
    if (m_steps[i] >= 0 && m_steps[i] != steps) m_alike = false;
    m_steps[i] = steps;
    m_engine[i] = Fastest(m_engine[i], engineSeconds);
    m_raw[i] = Fastest(m_raw[i], rawSeconds);
}

double WindowTimes::ratio() const {
    double engine = 0.0, raw = 0.0;
    for (size_t i = 0; i < m_engine.size(); ++i) {
        if (m_steps[i] < 0) continue;
        engine += m_engine[i];
        raw += m_raw[i];
    }
    // Divides the totals, so long frames weigh more: engine 6 and 2 over raw 1 and 3 gives 2.
    return raw > 0.0 ? engine / raw : 0.0;
}

void WindowTimes::Report(benchmark::State& state) const {
    double engine = 0.0, raw = 0.0;
    int frames = 0, steps = 0;
    for (size_t i = 0; i < m_engine.size(); ++i) {
        if (m_steps[i] < 0) continue;
        ++frames;
        steps += m_steps[i];
        engine += m_engine[i];
        raw += m_raw[i];
    }
    state.counters["engine_us"] = frames ? engine / frames * 1e6 : 0.0;
    state.counters["box2d_us"] = steps ? raw / steps * 1e6 : 0.0;
    state.counters["ratio"] = ratio();
    state.counters["steps_per_frame"] = frames ? static_cast<double>(steps) / frames : 0.0;
    state.counters["alike"] = m_alike ? 1 : 0;
}

}  // namespace bench_levels
