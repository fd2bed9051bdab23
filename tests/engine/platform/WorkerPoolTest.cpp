/*
 * Exercises a thread pool and a serial queue that runs its items on such a pool. Work items bump
 * atomic counters or append to a Recorder from worker threads, while the test thread blocks in
 * WaitIdle or in a destructor and checks the results only afterwards. Items capture the test's
 * locals by reference, so each test has to drain its work before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/platform/SerialQueue.h"
#include "engine/platform/WorkerPool.h"

using namespace engine;

namespace {

TEST(WorkerPoolTest, RunsEverythingBeforeWaitIdleReturns) {
    WorkerPool pool(4);
    std::atomic<int> done{0};
    for (int i = 0; i < 1000; ++i) pool.Submit([&] { ++done; });
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 1000);
    pool.WaitIdle();  // idle already: returns at once
}

TEST(WorkerPoolTest, WorkersRunSideBySide) {
    constexpr int THREADS = 4;
    WorkerPool pool(THREADS);
    EXPECT_EQ(pool.ThreadCount(), THREADS);
    // Each item waits for all the others to start: this only finishes with 4 parallel workers.
    std::latch allStarted(THREADS);
    std::atomic<int> done{0};
    for (int i = 0; i < THREADS; ++i) {
        pool.Submit([&] {
            allStarted.arrive_and_wait();
            ++done;
        });
    }
    pool.WaitIdle();
    EXPECT_EQ(done.load(), THREADS);
}

TEST(WorkerPoolTest, DestructionRunsQueuedWorkAndJoins) {
    std::atomic<int> done{0};
    std::atomic<bool> release{false};
    {
        // The counters are declared outside this block so that they outlive the pool. The first
        // item holds the only worker until release is set, which lets the other 50 pile up behind
        // it. Release has to be set before the block ends, or the destructor would join a worker
        // that spins forever. The total is 1 + 50 = 51.
        WorkerPool pool(1);
        pool.Submit([&] {
            while (!release.load()) std::this_thread::yield();
            ++done;
        });
        for (int i = 0; i < 50; ++i) pool.Submit([&] { ++done; });
        release = true;
    }
    EXPECT_EQ(done.load(), 51);
}

TEST(WorkerPoolTest, ThrowingWorkIsLoggedAndThePoolCarriesOn) {
    LogCapture log;
    WorkerPool pool(1);
    std::atomic<int> done{0};
    // An exception leaving a thread's function would end the process, so the pool has to catch it.
    // The item after it shows that work still gets run.
    pool.Submit([] { throw std::runtime_error("boom"); });
    pool.Submit([&] { ++done; });
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
}

TEST(WorkerPoolTest, WaitIdleFromItsOwnWorkerDoesNotDeadlock) {
    LogCapture log;
    WorkerPool pool(2);
    std::atomic<bool> returned{false};
    pool.Submit([&] {
        EXPECT_TRUE(pool.IsWorkerThread());
        // This item is itself unfinished work, so a real wait here could never end. The call has
        // to return and log one error, which is counted below.
        pool.WaitIdle();
        returned = true;
    });
    pool.WaitIdle();
    EXPECT_TRUE(returned.load());
    EXPECT_FALSE(pool.IsWorkerThread());
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(WorkerPoolTest, SharedPoolIsOneInstance) {
    WorkerPool& shared = WorkerPool::Shared();
    EXPECT_EQ(&shared, &WorkerPool::Shared());
    EXPECT_GE(shared.ThreadCount(), 2);
    EXPECT_LE(shared.ThreadCount(), 8);
    std::atomic<int> done{0};
    shared.Submit([&] { ++done; });
    // The shared pool outlives this test, so the item must finish before done goes out of scope.
    shared.WaitIdle();
    EXPECT_EQ(done.load(), 1);
}

// Records the order items ran in and how many ran at the same time.
struct Recorder {
    std::vector<int> order;  // written without a lock: the queue must never overlap items
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};

    void Run(int index) {
        const int now = ++running;
        int seen = mostAtOnce.load();
        // Raises the maximum without a lock. A failed exchange reloads seen, so with now = 2 the
        // loop stops if another thread has meanwhile stored 3.
        while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
        }
        order.push_back(index);
        // Yields while still counted in running, which gives an overlapping item a better chance
        // to be noticed.
        std::this_thread::yield();
        --running;
    }
};

std::vector<int> Sequence(int count) {
    std::vector<int> expected(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) expected[static_cast<size_t>(i)] = i;
    return expected;
}

TEST(SerialQueueTest, KeepsOrderAndRunsOneItemAtATime) {
    WorkerPool pool(4);
    SerialQueue first(pool);
    SerialQueue second(pool);
    Recorder a;
    Recorder b;
    for (int i = 0; i < 500; ++i) {
        first.Submit([&a, i] { a.Run(i); });
        second.Submit([&b, i] { b.Run(i); });
    }
    first.WaitIdle();
    second.WaitIdle();
    EXPECT_EQ(a.order, Sequence(500));
    EXPECT_EQ(b.order, Sequence(500));
    EXPECT_EQ(a.mostAtOnce.load(), 1);
    EXPECT_EQ(b.mostAtOnce.load(), 1);
}

TEST(SerialQueueTest, ItemsSubmittedFromOtherThreadsAndFromItemsKeepTheirOrder) {
    WorkerPool pool(3);
    SerialQueue queue(pool);
    Recorder r;
    std::thread submitter([&] {
        for (int i = 0; i < 100; ++i) queue.Submit([&r, i] { r.Run(i); });
        // An item that queues the next one: it runs after everything already queued.
        queue.Submit([&] { queue.Submit([&r] { r.Run(100); }); });
    });
    // Join before waiting: otherwise the queue could look idle before the thread has submitted
    // anything. The nested item is queued while its parent still runs, so WaitIdle covers it too,
    // giving 0 to 99 and then 100.
    submitter.join();
    queue.WaitIdle();
    EXPECT_EQ(r.order, Sequence(101));
}

TEST(SerialQueueTest, DestructionWaitsForQueuedWork) {
    WorkerPool pool(2);
    std::atomic<int> done{0};
    {
        // The queue is destroyed before the pool it runs on, and there is no WaitIdle, so the
        // destructor alone has to account for all 100 items.
        SerialQueue queue(pool);
        for (int i = 0; i < 100; ++i) queue.Submit([&] { ++done; });
    }
    EXPECT_EQ(done.load(), 100);
}

TEST(SerialQueueTest, ThrowingItemIsLoggedAndTheNextStillRuns) {
    LogCapture log;
    WorkerPool pool(1);
    SerialQueue queue(pool);
    std::atomic<int> done{0};
    queue.Submit([] { throw std::runtime_error("bad item"); });
    queue.Submit([&] { ++done; });
    queue.Submit([&] { queue.WaitIdle(); });  // would wait for itself: refused with an error
    queue.WaitIdle();
    EXPECT_EQ(done.load(), 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "bad item"));
    // The thrown exception is logged under its own type, so the single Error comes from the
    // refused wait.
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
