#include "engine/testing/Harness.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : m_options(options) {
    Clock::SetFixed(options.clockUnixMs, options.tzOffsetSeconds);
    SettingsStore::UseMemory();
    Random::InitState(options.seed);
    Layers::Reset();
    MainThread::SetCurrentAsMain();
    MainThread::Clear();
    Engine::Boot();
}

Harness::~Harness() {
    Engine::Shutdown();
    MainThread::Clear();
    Clock::UseSystem();
}

void Harness::Frame(float seconds) {
    m_clockRemainderMs += static_cast<double>(seconds) * 1000.0;
    auto whole = static_cast<int64_t>(std::floor(m_clockRemainderMs));
    m_clockRemainderMs -= static_cast<double>(whole);
    Clock::AdvanceMs(whole);
    Engine::Tick(seconds);
}

void Harness::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame(m_options.frameSeconds);
}

void Harness::Step(double seconds) {
    int frames = static_cast<int>(std::ceil(seconds / m_options.frameSeconds - 1e-6));
    Frames(frames);
}

}  // namespace engine
