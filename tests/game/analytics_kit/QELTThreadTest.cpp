// Events recorded from several threads while the main thread pumps frames, goes to the
// background and back, and the writer saves on a pool. Also built with ThreadSanitizer as
// a test of its own.
#include <atomic>
#include <thread>
#include <vector>

#include "KitTestSupport.h"
#include "engine/platform/WorkerPool.h"

using namespace kit_test;

// Order is checked per thread, since the interleaving between threads is left to the scheduler.
TEST(QELTThreads, EventsFromSeveralThreadsAreRecordedOnceInOrder) {
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 300;
    engine::Clock::UseSystem();
    engine::LogCapture quiet;
    TempDir dir;
    engine::WorkerPool pool(2);
    QELTHost host = TestHost(dir.Path(), nullptr, std::make_shared<RecordingUplink>());
    // The lambda holds the local pool by reference, so the host has to be replaced before the pool
    // goes out of scope.
    host.executor = [&pool](std::function<void()> work) { pool.Submit(std::move(work)); };
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(host);
    QELTTracking::Init();
    QELTOptions options;
    // Far above the 4 * 300 = 1200 worker events plus the rest, so the cap drops nothing and each
    // number can be demanded back.
    options.MaxQueue = 100000;
    options.FlushInterval = 0.001f;
    QELTTracking::Configure("", "", options);

    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t, &finished] {
            QELTMap params{{"thread", t}, {"nested", QELTMap{{"list", QELTList{1, "two", 3.5}}}}};
            for (int n = 0; n < PER_THREAD; ++n) {
                // The same map is changed and passed again on each round, so a record that shared
                // it with the caller would show a later n.
                params.Set("n", n);
                QELTTracking::LogEvent("worker", params);
                // True for n = 0, 50, 100, 150, 200 and 250, which is why the property ends as
                // "250".
                if (n % 50 == 0) {
                    QELTTracking::SetUserProperty("thread_" + std::to_string(t), std::to_string(n));
                    QELTTracking::ScreenView("screen-" + std::to_string(t));
                }
            }
            finished.fetch_add(1);
        });
    }
    int frames = 0;
    // Finished workers are not enough: their last calls may still be queued, so frames go on until
    // that queue is empty too.
    while (finished.load() < THREADS || QELTTracking::PendingCallCount() > 0) {
        QELTTracking::LogEvent("main", QELTMap{{"frame", frames}});
        QELTTracking::RunFrame();
        if (++frames % 20 == 0) {
            QELTTracking::ApplicationPause(true);
            QELTTracking::ApplicationPause(false);
        }
        std::this_thread::yield();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    QELTTracking::RunFrame();
    QELTTracking::ApplicationQuit();

    std::vector<int> next(THREADS, 0);
    int mainEvents = 0;
    for (const QELTEvent& e : QELTTracking::Core()->Queue()) {
        const QELTMap& record = e->AsMap();
        const std::string& name = record.Find("event_name")->AsString();
        if (name == "worker") {
            const QELTMap& p = record.Find("params")->AsMap();
            int t = static_cast<int>(p.Find("thread")->AsInt());
            // next[t] is the number this thread must show now: 0, then 1, and so on. A lost,
            // repeated or swapped event breaks the match.
            EXPECT_EQ(p.Find("n")->AsInt(), next[t]) << "thread " << t;
            next[t] = static_cast<int>(p.Find("n")->AsInt()) + 1;
            EXPECT_EQ(QELTJson::Serialize(*p.Find("nested")), "{\"list\":[1,\"two\",3.5]}");
        } else if (name == "main") {
            ++mainEvents;
        }
    }
    EXPECT_EQ(next, std::vector<int>(THREADS, PER_THREAD));
    EXPECT_EQ(mainEvents, frames);
    EXPECT_EQ(QELTTracking::UserProps().Find("thread_0")->AsString(), "250");

    // The quit save may still be running on the pool, so the file is read after the pool is idle.
    pool.WaitIdle();
    QELTValue file = QELTJson::Parse(ReadText(dir.File(TrackingImpl::QueueFile)));
    EXPECT_EQ(file.AsList().size(), QELTTracking::Core()->Queue().size()) << "the quit save holds every event";
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(std::nullopt);
}
