// Cost of recording analytics events on the main thread. Targets: at least 100,000 events a
// second logged from the main thread, and at most 5 us of frame time per event; file writes
// run on the worker pool and show up here only as the snapshot handed to it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/WorkerPool.h"
#include "game/analytics_kit/QELTJson.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"

using namespace game::analytics;

namespace {

// The kit on a temporary folder, writing on the engine's shared pool, never uploading.
class KitOnTempFolder {
public:
    KitOnTempFolder() {
        engine::Log::SetQuiet(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "qelt-bench-XXXXXX").string();
        m_dir = mkdtemp(pattern.data());
        QELTHost host = QELTHost::FromEngine();
        host.dataDir = m_dir;
        QELTTracking::ResetStatics();
        QELTTracking::UseHost(host);
        QELTTracking::Init();
        QELTTracking::Configure("", "", QELTOptions{});
    }
    ~KitOnTempFolder() {
        QELTTracking::ApplicationQuit();
        engine::WorkerPool::Shared().WaitIdle();
        QELTTracking::ResetStatics();
        QELTTracking::UseHost(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

private:
    std::string m_dir;
};

QELTMap TypicalParams(std::int64_t n) {
    return QELTMap{{"level", n % 40}, {"mode", "normal"}, {"coins", 1250}, {"duration", 37.5}};
}

// Recording calls on the main thread, with a frame every 100 events.
void BM_LogEventMainThread(benchmark::State& state) {
    KitOnTempFolder kit;
    std::int64_t n = 0;
    for (auto _ : state) {
        QELTTracking::LogEvent("LEVEL_START", TypicalParams(n));
        if (++n % 100 == 0) {
            QELTTracking::RunFrame();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogEventMainThread);

// One frame that records 20 events; "frame_time_per_event" is the whole frame's main-thread
// time divided by the events in it, in seconds (5u = 5 us is the limit).
void BM_FrameWith20Events(benchmark::State& state) {
    KitOnTempFolder kit;
    std::int64_t n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            QELTTracking::LogEvent("RESOURCE_EARN", TypicalParams(n++));
        }
        QELTTracking::RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 20);
    state.counters["frame_time_per_event"] = benchmark::Counter(
        static_cast<double>(state.iterations() * 20), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith20Events);

// Events queued from a worker thread and recorded by the main thread's frames.
void BM_LogEventFromWorker(benchmark::State& state) {
    KitOnTempFolder kit;
    for (auto _ : state) {
        std::thread worker([] {
            for (int i = 0; i < 1000; ++i) {
                QELTTracking::LogEvent("WORKER", QELTMap{{"i", i}});
            }
        });
        worker.join();
        QELTTracking::RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LogEventFromWorker);

// Main-thread cost of a queue save with a full queue (2000 events): the snapshot handed to
// the pool, not the write.
void BM_SaveQueueSnapshotFullQueue(benchmark::State& state) {
    KitOnTempFolder kit;
    for (int i = 0; i < 2000; ++i) {
        QELTTracking::LogEvent("FILL", TypicalParams(i));
    }
    TrackingImpl& core = *QELTTracking::Core();
    for (auto _ : state) {
        core.SaveQueue(false);
    }
}
BENCHMARK(BM_SaveQueueSnapshotFullQueue);

// Serialising a full queue file, as the pool thread does.
void BM_SerializeFullQueue(benchmark::State& state) {
    KitOnTempFolder kit;
    for (int i = 0; i < 2000; ++i) {
        QELTTracking::LogEvent("FILL", TypicalParams(i));
    }
    std::vector<QELTEvent> queue = QELTTracking::Core()->Queue();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = "[";
        for (const QELTEvent& e : queue) {
            QELTJson::Write(out, *e, 1);
            out += ',';
        }
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SerializeFullQueue);

// Reading a full queue file back.
void BM_ParseFullQueue(benchmark::State& state) {
    KitOnTempFolder kit;
    for (int i = 0; i < 2000; ++i) {
        QELTTracking::LogEvent("FILL", TypicalParams(i));
    }
    std::string text = "[";
    for (const QELTEvent& e : QELTTracking::Core()->Queue()) {
        if (text.size() > 1) {
            text += ',';
        }
        QELTJson::Write(text, *e, 1);
    }
    text += ']';
    for (auto _ : state) {
        benchmark::DoNotOptimize(QELTJson::Parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseFullQueue);

}  // namespace
