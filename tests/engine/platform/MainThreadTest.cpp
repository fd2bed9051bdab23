#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/platform/MainThread.h"

using namespace engine;

namespace {

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::SetCurrentAsMain();
        MainThread::Clear();
    }
    void TearDown() override { MainThread::Clear(); }
};

TEST_F(MainThreadTest, WorkPostedFromManyThreadsRunsInPostOrder) {
    constexpr int THREADS = 4;
    constexpr int ITEMS = 250;
    std::vector<std::pair<int, int>> ran;  // touched only by Drain on this thread
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t, &ran] {
            for (int i = 0; i < ITEMS; ++i) MainThread::Post([t, i, &ran] { ran.emplace_back(t, i); });
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_TRUE(ran.empty());  // nothing runs before the drain
    EXPECT_EQ(MainThread::PendingCount(), THREADS * ITEMS);

    EXPECT_EQ(MainThread::Drain(), THREADS * ITEMS);
    ASSERT_EQ(ran.size(), static_cast<size_t>(THREADS * ITEMS));
    std::map<int, int> next;
    for (const auto& [thread, item] : ran) EXPECT_EQ(item, next[thread]++);
    EXPECT_EQ(MainThread::Drain(), 0);
}

TEST_F(MainThreadTest, WorkPostedWhileDrainingRunsAtTheNextDrain) {
    std::vector<std::string> ran;
    MainThread::Post([&] {
        ran.push_back("first");
        MainThread::Post([&] { ran.push_back("posted while draining"); });
    });
    MainThread::Post([&] { ran.push_back("second"); });
    EXPECT_EQ(MainThread::Drain(), 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThread::Drain(), 1);
    EXPECT_EQ(ran.back(), "posted while draining");
}

TEST_F(MainThreadTest, ThrowingWorkIsLoggedAndTheRestRuns) {
    LogCapture log;
    int after = 0;
    MainThread::Post([] { throw std::runtime_error("posted failure"); });
    MainThread::Post([&] { ++after; });
    EXPECT_EQ(MainThread::Drain(), 2);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "posted failure"));
}

TEST_F(MainThreadTest, ClearDropsWorkWithoutRunningIt) {
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    MainThread::Clear();
    EXPECT_EQ(MainThread::Drain(), 0);
    EXPECT_EQ(ran, 0);
}

TEST_F(MainThreadTest, KnowsWhichThreadIsMain) {
    EXPECT_TRUE(MainThread::IsMainThread());
    bool otherIsMain = true;
    std::thread([&] { otherIsMain = MainThread::IsMainThread(); }).join();
    EXPECT_FALSE(otherIsMain);

    std::thread([] { MainThread::SetCurrentAsMain(); }).join();
    EXPECT_FALSE(MainThread::IsMainThread());
    MainThread::SetCurrentAsMain();
    EXPECT_TRUE(MainThread::IsMainThread());
}

}  // namespace

// At exit, work posted from another thread after the queue is closed is dropped, not a crash.
// The exiting program is this test program started anew on this test alone: a forked copy of a
// program that ran other tests first inherits their statics (a worker pool whose threads the
// copy does not have, and whose destructor would wait on them for ever).
TEST(MainThreadExitTest, WorkPostedWhileTheProgramExitsIsDroppedSafely) {
    static constexpr const char* CHILD = "MAIN_THREAD_EXIT_CHILD";
    if (std::getenv(CHILD) != nullptr) {
        std::thread poster([] {
            for (;;) MainThread::Post([payload = std::string(64, 'x')] { (void)payload; });
        });
        poster.detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::exit(0);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv(CHILD, "1", 1);
        const char* argv[] = {"/proc/self/exe", "--gtest_filter=MainThreadExitTest.*", nullptr};
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
