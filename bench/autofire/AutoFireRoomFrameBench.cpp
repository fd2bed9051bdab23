// Frames of the busiest auto-fire room played as the game plays it, beside raw Box2D stepping a
// copy of the same world in the same run, measured as bench/levels measures a level.
//
// The benchmark boots the game as the executable runs it headless and replays the factory
// world's written playthrough from the home screen (the world card, then room after room);
// the window is the fight of the world's third room: two slimes and a ground shooter, then a
// laser gunner under a fire flyer, with their bullets and beams. After every measured frame
// the engine's world is copied into a plain b2World (outside the timing) and the copy takes as
// many steps as the engine's frame took. One iteration is one such run; every frame keeps its
// fastest time on each side. Reported as in bench/levels: engine_us, box2d_us, ratio,
// steps_per_frame, alike, bodies, and monsters (the most auto-fire monsters alive at once in
// the window, 0 meaning it missed the fight).
//
// Target: ratio at most 4 (a whole frame at most four raw Box2D steps of its world).
//
// Instructions: as in bench/levels, run under callgrind with collection off at the start; only
// the engine frames of the window in the first repetition are collected:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/autofire/bench_autofire
//   callgrind_annotate --inclusive=yes callgrind.out.PID | grep -E 'TOTAL|b2World::Step'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/levels/PlayedGame.h"
#include "bench/levels/RawWorldCopy.h"
#include "bench/levels/WindowTimes.h"
#include "bench/support/CollectToggle.h"
#include "bench/support/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/modes/play/ObjectMonsterBase.h"

namespace {

using bench_levels::PlayedGame;
using bench_levels::RawWorldCopy;
using bench_levels::WindowTimes;
using bench_support::FrameClock;

constexpr const char* PLAYTHROUGH = "auto-fire-factory";
/// Every world open: past the last world's unlock level.
constexpr int MAP_LEVEL = 24;
/// The third room's fight in the factory playthrough: from its supply station to its gate.
constexpr int WINDOW_FIRST = 8100;
constexpr int WINDOW_END = 10500;
constexpr int WINDOW_FRAMES = WINDOW_END - WINDOW_FIRST;
constexpr int REPETITIONS = 3;

int LiveMonsters() {
    int n = 0;
    for (game::ObjectMonsterBase* monster : engine::GameObject::FindObjectsOfType<game::ObjectMonsterBase>())
        n += monster->isDead() ? 0 : 1;
    return n;
}

void PlayWindow(PlayedGame& game, bool collect, WindowTimes& times, int& busiest) {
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
        if (frame % 60 == 0) busiest = std::max(busiest, LiveMonsters());
    }
}

void BM_BusiestAutoFireRoom(benchmark::State& state) {
    WindowTimes times(WINDOW_FRAMES);
    int repetition = 0, bodies = 0, busiest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayedGame game(PLAYTHROUGH, MAP_LEVEL);
        if (!game.ok()) return state.SkipWithError(game.error().c_str());
        game.RunTo(WINDOW_FIRST);
        const double start = FrameClock::Seconds();
        state.ResumeTiming();
        PlayWindow(game, repetition++ == 0, times, busiest);
        state.SetIterationTime(FrameClock::Seconds() - start);
        bodies = game.world().GetBodyCount();
    }
    times.Report(state);
    state.counters["bodies"] = bodies;
    state.counters["monsters"] = busiest;
    state.SetLabel("factory-3");
}
BENCHMARK(BM_BusiestAutoFireRoom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(REPETITIONS);

}  // namespace
