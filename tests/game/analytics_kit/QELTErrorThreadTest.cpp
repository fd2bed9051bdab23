// Errors logged on several threads while the main thread pumps frames and reports them. Also
// built with ThreadSanitizer as part of a test of its own.
#include <atomic>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "KitTestSupport.h"
#include "engine/platform/Log.h"
#include "game/analytics_kit/QELTErrorCapture.h"

using namespace kit_test;

// Four workers log 40 errors each while this thread keeps calling RunFrame, which turns what the
// capture holds into app_error events. The queue is then read back and grouped by worker.
TEST(QELTErrorThreads, ErrorsLoggedOnAnyThreadAreReportedOnTheMainThread) {
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 40;
    engine::Clock::UseSystem();
    engine::LogCapture quiet;
    TempDir dir;
    QELTHost host = TestHost(dir.Path(), nullptr, std::make_shared<RecordingUplink>());
    auto capture = std::make_shared<QELTErrorCapture>();
    host.errors = capture;
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(host);
    QELTTracking::Init();
    QELTOptions options;
    // Far above the 160 errors logged here, so the queue's limit can't drop a report that is
    // counted below.
    options.MaxQueue = 100000;
    QELTTracking::Configure("", "", options);

    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t, &finished] {
            for (int n = 0; n < PER_THREAD; ++n) {
                // A distinct text per thread (digits are normalised, letters are not).
                engine::Log::Error(std::string("worker failure ") + static_cast<char>('a' + t) + " #" +
                                   std::to_string(n));
                // Warnings are mixed in at n = 0, 10, 20 and 30. If one were captured, its text
                // would add a fifth group and fail the size check.
                if (n % 10 == 0) {
                    engine::Log::Warning("not an error");
                }
            }
            finished.fetch_add(1);
        });
    }
    int frames = 0;
    // The frame cap ends the loop even if a worker never finishes its count.
    while (finished.load() < THREADS && frames < 100000) {
        QELTTracking::RunFrame();
        ++frames;
        std::this_thread::yield();
    }
    // Joining comes before the last frame, so each worker's last error is already captured when
    // that frame reports.
    for (std::thread& thread : threads) {
        thread.join();
    }
    QELTTracking::RunFrame();
    EXPECT_EQ(capture->PendingCount(), 0u);

    std::map<std::string, std::vector<std::int64_t>> occurrences;
    for (const QELTEvent& e : QELTTracking::Core()->Queue()) {
        const QELTMap& record = e->AsMap();
        if (record.Find("event_name")->AsString() != "app_error") {
            continue;
        }
        const QELTMap& p = record.Find("params")->AsMap();
        EXPECT_EQ(p.Find("kind")->AsString(), "error");
        // 16 characters reach exactly to the worker's letter, as in "worker failure a", and cut
        // off the number, so a worker's reports share one key.
        occurrences[p.Find("message")->AsString().substr(0, 16)].push_back(p.Find("occurrence")->AsInt());
    }
    ASSERT_EQ(occurrences.size(), static_cast<std::size_t>(THREADS)) << "one fingerprint per thread";
    for (const auto& [text, seen] : occurrences) {
        EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3})) << text << ": at most 3 per fingerprint";
    }

    QELTTracking::ApplicationQuit();
    // The join makes sure the late error has been logged before the count is read.
    std::thread([] { engine::Log::Error("after quit"); }).join();
    EXPECT_EQ(capture->PendingCount(), 0u) << "capture ends at quit";
    EXPECT_FALSE(capture->Capturing());
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(std::nullopt);
}
