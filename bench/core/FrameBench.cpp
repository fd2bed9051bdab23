#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace {

// A typical light script: moves a little every frame and runs a looping timed sequence.
class Walker final : public engine::Behaviour {
    ENGINE_COMPONENT(Walker)
    float phase = 0;
    int ticks = 0;
    void Start() override { StartCoroutine(Loop()); }
    void Update() override { phase += engine::Time::deltaTime; }
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame();
            ++ticks;
        }
    }
};

// One frame of N objects, each with an Update and a running sequence. Target: at most 100 us a
// frame for 1,000 objects on one core (the engine's own cost; the scripts here do almost nothing).
void BM_FrameOfObjects(benchmark::State& state) {
    engine::Harness harness;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("walker").AddComponent<Walker>();
    harness.Frames(2);
    for (auto _ : state) engine::Engine::Tick(1.0f / 60.0f);
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfObjects)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
