// Readers of stored and outside texts at sizes a hostile or long-played file reaches: each must
// grow linearly (or n log n) with its input, never with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/LevelSource.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/SettingsExtension.h"
#include "sdk/StandInSettings.h"

namespace {

// A stored challenge map ("challenge-data") of n entries.
void BM_StoredMapText(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += (i ? "," : "") + std::to_string(i) + ":" + std::to_string(i % 3);
    for (auto _ : state) benchmark::DoNotOptimize(game::SettingsExtension::ParseMap(text, ',', ':'));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StoredMapText)->RangeMultiplier(10)->Range(1000, 300000)->Complexity();

// A remote-configuration file of n keys.
void BM_RemoteConfigFile(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i)
        text += (i ? ",\"K" : "\"K") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    for (auto _ : state) {
        sdk::StandInSettings settings;
        benchmark::DoNotOptimize(sdk::StandInSettings::ApplyRemoteConfigText(settings, text, "bench"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoteConfigFile)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

// A settings file of n keys.
void BM_SettingsFile(benchmark::State& state) {
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    for (auto _ : state) benchmark::DoNotOptimize(engine::SettingsStore::ReadableKeys(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SettingsFile)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

// A replay of n presses on one frame (each press releases on the next: a sorted insert per
// event made this the square of n).
void BM_ReplayPressesOnOneFrame(benchmark::State& state) {
    std::string text = "{\"events\": [";
    for (int i = 0; i < state.range(0); ++i) text += (i ? ",[0,\"press\",\"A\"]" : "[0,\"press\",\"A\"]");
    text += "]}";
    for (auto _ : state) {
        engine::InputScript script;
        std::string error;
        benchmark::DoNotOptimize(engine::InputScript::Parse(text, "bench.json", script, error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplayPressesOnOneFrame)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

// A level source whose top object holds n keys (each passes through to the template).
void BM_LevelSourceKeys(benchmark::State& state) {
    std::string text = R"({"legend": {"#": {"tile": {"name": "g", "components": [{"type": "BoxCollider2D"}]}}},
                            "rows": ["###"])";
    for (int i = 0; i < state.range(0); ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    for (auto _ : state) {
        std::string level, error;
        benchmark::DoNotOptimize(engine::LevelSource::ToTemplate(text, level, error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LevelSourceKeys)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

}  // namespace
