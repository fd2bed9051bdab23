/*
 * Boots and drives the engine for tests on a fixed clock, in-memory settings and a seeded random
 * generator. Step turns a duration into whole frames for Frames, which calls Frame; that moves the
 * clock before it ticks the engine. Destruction shuts the engine down before the system clock
 * comes back.
 */
#include "engine/testing/Harness.h"

#include <cmath>

#include "engine/anim/AnimationAssets.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/ImpulseManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : m_options(options) {
    Clock::SetFixed(options.clockUnixMs, options.tzOffsetSeconds);
    SettingsStore::UseMemory();
    Random::InitState(options.seed);
    Layers::Reset();
    MainThread::SetCurrentAsMain();
    MainThread::Clear();
    // Last, so that whatever booting reads of the clock, settings or random state is already the
    // test's.
    Engine::Boot();
}

Harness::~Harness() {
    Engine::Shutdown();
    MainThread::Clear();
    Clock::UseSystem();
}

void Harness::ResetStatics() {
    Object::ResetSlotOrder();
    MainThread::Clear();
    Clock::UseSystem();
    SettingsStore::UseMemory();
    Time::Reset();
    Layers::Reset();
    LayerCollisionMatrix::Reset();
    Physics2D::ResetSettings();
    SortingLayers::Reset();
    AssetCatalog::Main().Clear();
    AudioClipTable::Main().Clear();
    AudioBackend::SetCurrent(nullptr);
    SpriteTable::Clear();
    AnimationAssets::Clear();
    ImpulseManager::Clear();
    Device::Reset();
    Application::Reset();
    Input::Reset();
    EventSystem::Reset();
    HttpClient::Reset();
}

void Harness::Frame(float seconds) {
    // The clock takes whole milliseconds, so the fraction is carried over: three frames of 1/60 s
    // move it 16, 17 and 17 ms, 50 in all.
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
    // The small allowance stops rounding from adding a frame: 0.1 s in 0.02 s frames divides to
    // just over 5 and still gives 5.
    int frames = static_cast<int>(std::ceil(seconds / m_options.frameSeconds - 1e-6));
    Frames(frames);
}

}  // namespace engine
