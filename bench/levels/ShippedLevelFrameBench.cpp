// Frames of shipped levels played as the game plays them, each beside raw Box2D stepping a copy
// of the same world in the same run.
//
// Each benchmark boots the game as the executable runs it headless (UI, input, render, physics
// and audio modules; the loading scene; the level's written playthrough replayed at 1/60 s
// frames), plays up to frame 700 and then measures frames 701-1900 of the playthrough. After
// every measured frame the engine's world is copied into a plain b2World (bodies with their mass
// data and damping, fixtures, joints; the layer table as contact filter; outside the timing) and
// the copy takes as many steps as the engine's frame took. One iteration is one such run; the
// run is repeated and every frame keeps its fastest time on each side. Reported: engine_us (a
// whole frame), box2d_us (a raw step), ratio (engine time over raw Box2D time over the window),
// steps_per_frame, alike (1 when every repetition stepped alike), bodies, walked (how far the
// player went in the window, units).
//
// BM_Playthrough plays city-2 and forest-boss-1. BM_Stress plays city-2 with a crowd dropped
// ahead of the player at frame 700: 25, 50, 100 or 200 ground walkers and three bullets for
// every five walkers.
//
// Instructions: run under callgrind with collection off at the start; only the engine frames
// of the window in the first repetition are collected, so the report holds the frames alone:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/levels/bench_levels
//       --benchmark_filter='BM_Playthrough/city_2'   (one command line)
//   callgrind_annotate --inclusive=yes callgrind.out.PID | grep -E 'TOTAL|b2World::Step'
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/levels/PlayedGame.h"
#include "bench/levels/RawWorldCopy.h"
#include "bench/levels/StressLoad.h"
#include "bench/levels/WindowTimes.h"
#include "bench/support/CollectToggle.h"
#include "bench/support/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using bench_levels::PlayedGame;
using bench_levels::RawWorldCopy;
using bench_levels::StressLoad;
using bench_levels::WindowTimes;
using bench_support::FrameClock;

constexpr int WINDOW_FIRST = 700;  // frame 701 of the playthrough, counting from 1
constexpr int WINDOW_END = 1900;
constexpr int WINDOW_FRAMES = WINDOW_END - WINDOW_FIRST;
constexpr int REPETITIONS = 5;
constexpr const char* STRESS_LEVEL = "city-2";

float PlayerX(const PlayedGame& game) {
    const engine::GameObject* player = game.player();
    return player ? player->transform().position().x : 0.0f;
}

/// Plays the window once, timing each engine frame and the raw steps of its world.
void PlayWindow(PlayedGame& game, StressLoad* load, bool collect, WindowTimes& times) {
    RawWorldCopy raw;
    for (int frame = 0; frame < WINDOW_FRAMES; ++frame) {
        game.PressesBeforeFrame();
        const uint64_t stepsBefore = game.physicsSteps();
        const double t0 = FrameClock::Seconds();
        if (collect) BENCH_COLLECT_TOGGLE();
        game.Tick();
        if (collect) BENCH_COLLECT_TOGGLE();
        const double t1 = FrameClock::Seconds();
        const int steps = static_cast<int>(game.physicsSteps() - stepsBefore);
        double rawSeconds = 0.0;
        if (steps > 0) {
            raw.CopyFrom(game.world(), engine::Time::fixedDeltaTime);
            const double r0 = FrameClock::Seconds();
            for (int s = 0; s < steps; ++s) raw.Step(engine::Time::fixedDeltaTime);
            rawSeconds = FrameClock::Seconds() - r0;
        }
        times.Add(frame, t1 - t0, rawSeconds, steps);
        if (load) load->Refill();
    }
}

void RunLevel(benchmark::State& state, const std::string& level, int walkers) {
    WindowTimes times(WINDOW_FRAMES);
    int repetition = 0, bodies = 0;
    float walked = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        PlayedGame game(level);
        if (!game.ok()) return state.SkipWithError(game.error().c_str());
        game.RunTo(WINDOW_FIRST);
        std::unique_ptr<StressLoad> load;
        if (walkers > 0) load = std::make_unique<StressLoad>(game, walkers);
        const float startX = PlayerX(game);
        const double start = FrameClock::Seconds();
        state.ResumeTiming();
        PlayWindow(game, load.get(), repetition++ == 0, times);
        state.SetIterationTime(FrameClock::Seconds() - start);
        walked = PlayerX(game) - startX;
        bodies = game.world().GetBodyCount();
    }
    times.Report(state);
    state.counters["bodies"] = bodies;
    state.counters["walked"] = walked;
    state.SetLabel(walkers > 0 ? level + " + " + std::to_string(walkers) + " walkers" : level);
}

void BM_Playthrough(benchmark::State& state, const char* level) { RunLevel(state, level, 0); }
// Target: ratio at most 4 (a whole frame at most four raw Box2D steps of its world).
BENCHMARK_CAPTURE(BM_Playthrough, city_2, "city-2")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(REPETITIONS);
BENCHMARK_CAPTURE(BM_Playthrough, forest_boss_1, "forest-boss-1")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(REPETITIONS);

void BM_Stress(benchmark::State& state) { RunLevel(state, STRESS_LEVEL, static_cast<int>(state.range(0))); }
// Target: the ratio flat in the crowd's size (at 200 walkers at most 10% above its value at 25).
BENCHMARK(BM_Stress)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(REPETITIONS);

}  // namespace
