// Cost of the upload side on the main thread: building and compressing a batch, a whole
// upload round (cut, body, gzip, request, answer) through the engine's fake transport, and the
// log handler of error capture, which runs on whatever thread logs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/net/FakeHttpTransport.h"
#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "game/analytics_kit/QELTErrorCapture.h"
#include "game/analytics_kit/QELTHttpUplink.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"

using namespace game::analytics;

namespace {

QELTMap Params(std::int64_t n) {
    return QELTMap{{"level", n % 40}, {"mode", "normal"}, {"coins", 1250}, {"duration", 37.5}};
}

// The kit on a temporary folder, configured for an https server that the fake transport plays.
class KitWithFakeServer {
public:
    KitWithFakeServer() {
        engine::Log::SetQuiet(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "qelt-bench-XXXXXX").string();
        m_dir = mkdtemp(pattern.data());
        engine::MainThread::SetCurrentAsMain();
        fake = std::make_shared<engine::FakeHttpTransport>();
        engine::HttpClient::UseTransport(fake);
        QELTHost host = QELTHost::FromEngine();
        host.dataDir = m_dir;
        host.executor = nullptr;
        QELTTracking::ResetStatics();
        QELTTracking::UseHost(host);
        QELTTracking::Init();
        QELTOptions options;
        options.PingInterval = 0;
        options.FlushInterval = 1e6f;
        QELTTracking::Configure("https://bench.example", "key", options);
        AnswerAll();
    }
    ~KitWithFakeServer() {
        QELTTracking::ResetStatics();
        QELTTracking::UseHost(std::nullopt);
        engine::HttpClient::Reset();
        engine::MainThread::Clear();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    void AnswerAll() {
        engine::HttpResponse ok;
        ok.status = 200;
        ok.body = "{\"values\":{}}";
        while (fake->RespondNext(ok)) {
        }
        engine::MainThread::Drain();
    }

    std::shared_ptr<engine::FakeHttpTransport> fake;

private:
    std::string m_dir;
};

// One batch of 50 typical events: its JSON body and the gzip stream of it.
void BM_BatchBodyAndGzip50(benchmark::State& state) {
    KitWithFakeServer kit;
    std::vector<QELTEvent> batch;
    for (int i = 0; i < 50; ++i) {
        QELTTracking::LogEvent("LEVEL_END", Params(i));
    }
    batch = QELTTracking::Core()->Inflight();
    std::size_t raw = 0;
    std::size_t packed = 0;
    for (auto _ : state) {
        std::string body = QELTHttpUplink::BatchBody(1'700'000'000'000, batch);
        std::string gz = engine::Gzip::Compress(body);
        raw += body.size();
        packed += gz.size();
        benchmark::DoNotOptimize(gz);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(raw));
    state.counters["gzip_ratio"] = raw ? static_cast<double>(packed) / static_cast<double>(raw) : 0;
}
BENCHMARK(BM_BatchBodyAndGzip50);

// 50 events recorded, uploaded as one batch and answered: main-thread time per event.
void BM_UploadRound50Events(benchmark::State& state) {
    KitWithFakeServer kit;
    std::int64_t n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            QELTTracking::LogEvent("RESOURCE_EARN", Params(n++));
        }
        kit.AnswerAll();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_UploadRound50Events);

// The log handler of error capture: top-frame search and the captured record.
void BM_ErrorCaptureLogHandler(benchmark::State& state) {
    QELTErrorCapture capture;
    const std::string stack =
        "std::__throw_out_of_range_fmt(char const*, ...) [libstdc++.so.6]\n"
        "game::Inventory::Take(int) [run-and-gun]\n"
        "game::ShopPopup::OnBuy() [run-and-gun]\n"
        "engine::Button::Click() [run-and-gun]\n"
        "engine::EngineLoop::Tick(float) [run-and-gun]\n"
        "main [run-and-gun]\n";
    for (auto _ : state) {
        capture.OnLog("index 12 out of range (size 4)", stack, engine::LogType::Exception);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ErrorCaptureLogHandler);

}  // namespace
