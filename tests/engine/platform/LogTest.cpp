/*
 * Checks how a written line travels through the log hub: the minimum level may drop it, error
 * kinds gain a stack trace, and then the callbacks and stderr receive it. LogCapture is the usual
 * receiver, and some tests add a callback of their own to watch removal, recursion and threads.
 * The level, the quiet flag and the callback list are shared by the whole process, so a test that
 * lowers or replaces one must think of the tests after it. JSON depth counting and the privacy of
 * stack traces are checked near the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "engine/platform/JsonDepth.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"
#include "support/Wait.h"

using namespace engine;

namespace platform_tests {

// Exported and never inlined, so a stack trace can name it.
[[gnu::noinline]] void WriteFromANamedCaller(LogType type, const std::string& message) {
    Log::Write(type, message);
    asm volatile("");  // keeps the call from becoming a tail jump
}

}  // namespace platform_tests

namespace {

struct KindCase {
    LogType type;
    bool hasTrace;
};

TEST(LogTest, CallbackGetsMessageKindAndATraceOnlyForErrorKinds) {
    const KindCase cases[] = {{LogType::Error, true},
                              {LogType::Assert, true},
                              {LogType::Exception, true},
                              {LogType::Warning, false},
                              {LogType::Log, false}};
    for (const KindCase& c : cases) {
        // A new capture for each kind, so exactly one entry is expected and index 0 is the line
        // just written.
        LogCapture log;
        platform_tests::WriteFromANamedCaller(c.type, "line of kind " + std::to_string(static_cast<int>(c.type)));
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].type, c.type);
        EXPECT_EQ(entries[0].message, "line of kind " + std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(!entries[0].stackTrace.empty(), c.hasTrace) << static_cast<int>(c.type);
        // rfind with position 0 can match only at the very start, which makes it a prefix test: a
        // trace that had the caller further down would fail.
        if (c.hasTrace) {
            // The trace starts at the caller, not inside the log hub.
            EXPECT_EQ(entries[0].stackTrace.rfind("platform_tests::WriteFromANamedCaller", 0), 0u)
                << entries[0].stackTrace;
        }
    }
}

TEST(LogTest, ShortcutsWriteTheirKinds) {
    LogCapture log;
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    Log::Assert("a");
    Log::Exception("x");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].type, LogType::Error);
    EXPECT_EQ(entries[3].type, LogType::Assert);
    EXPECT_EQ(entries[4].type, LogType::Exception);
}

TEST(LogTest, MinLevelDropsLessSevereLines) {
    LogCapture log;
    // Assert and Exception rank at least as high as Error here, so three of these five lines pass.
    // The Info after the reset makes the fourth.
    Log::SetMinLevel(LogType::Error);
    Log::Info("dropped");
    Log::Warning("dropped");
    Log::Assert("kept");
    Log::Error("kept");
    Log::Exception("kept");
    // The level is process-wide; left at Error it would silence later tests too.
    Log::SetMinLevel(LogType::Log);
    Log::Info("kept");
    EXPECT_EQ(log.Entries().size(), 4u);
    EXPECT_FALSE(log.Contains("dropped"));
}

TEST(LogTest, RemovedCallbackStopsReceivingAndUnknownIdsAreIgnored) {
    LogCapture log;
    int calls = 0;
    const int id = Log::AddLogReceived([&](const std::string&, const std::string&, LogType) { ++calls; });
    EXPECT_NE(id, 0);
    Log::Info("one");
    Log::RemoveLogReceived(id);
    // A second removal of the same id, and the removal of an id not in use, must do nothing and
    // leave the other receiver registered.
    Log::RemoveLogReceived(id);
    Log::RemoveLogReceived(123456);
    Log::Info("two");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Entries().size(), 2u);  // the other receiver still gets everything
}

TEST(LogTest, CallbackThatLogsDoesNotRecurse) {
    LogCapture log;
    std::atomic<int> calls{0};
    const int id = Log::AddLogReceived([&](const std::string&, const std::string&, LogType) {
        ++calls;
        // This nested line is dropped for every receiver, not just for this callback: the capture
        // also ends with one entry, the outer warning. Without that rule the callback would call
        // itself without end.
        Log::Error("logged from inside a callback");
    });
    Log::Warning("outer");
    Log::RemoveLogReceived(id);
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(LogTest, CallbackMayRemoveItself) {
    LogCapture log;
    int calls = 0;
    // Declared before the callback and captured by reference, so the callback sees the id that
    // AddLogReceived returns, which is assigned before the first line is logged.
    int id = 0;
    id = Log::AddLogReceived([&](const std::string&, const std::string&, LogType) {
        ++calls;
        // Removal normally waits for a running callback. Here the caller is that callback, so
        // waiting would hang for ever.
        Log::RemoveLogReceived(id);
    });
    Log::Info("first");
    Log::Info("second");
    EXPECT_EQ(calls, 1);
}

TEST(LogTest, LinesFromManyThreadsReachEveryCallbackWhole) {
    constexpr int THREADS = 8;
    constexpr int LINES = 200;
    // Two receivers, each of which must get all 8 * 200 = 1600 lines.
    LogCapture first;
    LogCapture second;
    std::atomic<bool> stop{false};
    // Receivers come and go while the threads log.
    std::thread churn([&] {
        while (!stop.load()) {
            const int id = Log::AddLogReceived([](const std::string&, const std::string&, LogType) {});
            Log::RemoveLogReceived(id);
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < LINES; ++i) {
                Log::Write(i % 10 == 0 ? LogType::Error : LogType::Log, std::to_string(t) + ":" + std::to_string(i));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Stopped only after the writers are joined, so receivers keep being added and removed for as
    // long as lines are written.
    stop = true;
    churn.join();

    for (const LogCapture* capture : {&first, &second}) {
        const auto entries = capture->Entries();
        ASSERT_EQ(entries.size(), static_cast<size_t>(THREADS * LINES));
        std::map<int, int> nextLine;  // per thread, lines arrive in the order they were written
        std::set<std::string> distinct;
        for (const auto& e : entries) {
            const auto colon = e.message.find(':');
            ASSERT_NE(colon, std::string::npos) << e.message;
            const int thread = std::stoi(e.message.substr(0, colon));
            const int line = std::stoi(e.message.substr(colon + 1));
            // A missing map entry starts at 0 and each line raises it by one, so a lost, repeated
            // or reordered line of a thread breaks the match.
            EXPECT_EQ(line, nextLine[thread]++);
            EXPECT_EQ(e.type == LogType::Error, line % 10 == 0);
            EXPECT_EQ(!e.stackTrace.empty(), line % 10 == 0);
            distinct.insert(e.message);
        }
        EXPECT_EQ(distinct.size(), static_cast<size_t>(THREADS * LINES));
    }
}

TEST(LogTest, RemoveWaitsForACallbackRunningOnAnotherThread) {
    LogCapture quiet;
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    const int id = Log::AddLogReceived([&](const std::string& message, const std::string&, LogType) {
        // Lines other than "slow" pass straight through, so only the logger thread below can be
        // held in the loop.
        if (message != "slow") return;
        entered = true;
        while (!release.load()) std::this_thread::yield();
        finished = true;
    });
    std::thread logger([] { Log::Info("slow"); });
    while (!entered.load()) std::this_thread::yield();

    std::atomic<bool> finishedWhenRemoved{false};
    std::atomic<bool> removed{false};
    std::thread remover([&] {
        Log::RemoveLogReceived(id);
        // Read straight after the removal returns: true means the callback had already ended. The
        // caller may then destroy what the callback captured.
        finishedWhenRemoved = finished.load();
        removed = true;
    });
    // A remover that does not wait returns while the callback still runs.
    EXPECT_FALSE(test_support::WaitUntil([&] { return removed.load(); }, std::chrono::milliseconds(50)));
    // Must come before the joins: the logger sits in the callback until this is set, and the
    // remover waits for the logger.
    release = true;
    remover.join();
    logger.join();
    EXPECT_TRUE(finishedWhenRemoved.load());
}

TEST(LogTest, CaptureRestoresTheQuietSetting) {
    Log::SetQuiet(false);
    {
        LogCapture capture;
        EXPECT_TRUE(Log::IsQuiet());
        {
            // Passing false leaves the current setting alone; it does not turn output back on
            // inside a quiet scope.
            LogCapture loud(false);
            EXPECT_TRUE(Log::IsQuiet());
        }
        // The inner capture puts back what it found, which was quiet, and not a fixed default.
        // Only the end of the outer one brings back false.
        EXPECT_TRUE(Log::IsQuiet());
    }
    EXPECT_FALSE(Log::IsQuiet());
}

}  // namespace

// A text from outside can neither drive the terminal nor forge a second line.
TEST(LogTest, TheStderrLineEscapesControlCharacters) {
    const bool quiet = Log::IsQuiet();
    // Quiet would keep the line off stderr, leaving nothing to compare; the old setting is put
    // back below.
    Log::SetQuiet(false);
    std::string received;
    const int id = Log::AddLogReceived([&](const std::string& m, const std::string&, LogType) { received = m; });
    testing::internal::CaptureStderr();
    Log::Warning("name \x1b[31mred\x1b[0m\r\n[E] forged\tend\x7f \xc3\xa9");
    const std::string err = testing::internal::GetCapturedStderr();
    Log::RemoveLogReceived(id);
    Log::SetQuiet(quiet);
    // Each control byte becomes visible text, so the forged "[E]" stays on the warning's own line.
    // The two bytes of the UTF-8 letter pass unchanged, and the one real newline is the closing
    // one.
    EXPECT_EQ(err, "[W] name \\x1b[31mred\\x1b[0m\\r\\n[E] forged\\tend\\x7f \xc3\xa9\n");
    EXPECT_EQ(received, "name \x1b[31mred\x1b[0m\r\n[E] forged\tend\x7f \xc3\xa9") << "callbacks get the text itself";
}

TEST(JsonDepthTest, CountsNestingOutsideStringsAndStopsPastTheLimit) {
    // The result is the deepest nesting reached: in the third text the outer array, the object and
    // its array give 3. An escaped quote does not end a string, and surplus closing brackets do
    // not push the count below zero, so "]]]][" gives 1. The last text shows that counting stops
    // one past the limit.
    const std::pair<std::string, int> cases[] = {
        {"1", 0},
        {"{}", 1},
        {"[[1], {\"a\": [2]}]", 3},
        {"{\"a\": \"[[[[\"}", 1},
        {"{\"a\": \"\\\"[[[\"}", 1},
        {"]]]][", 1},
        {std::string(100000, '['), JsonDepth::MAX_DEPTH + 1},
    };
    for (const auto& [text, depth] : cases) EXPECT_EQ(JsonDepth::Measure(text), depth) << text.substr(0, 40);
    // The limit is inclusive: 128 levels pass and 129 do not.
    EXPECT_TRUE(JsonDepth::Within(std::string(128, '[')));
    EXPECT_FALSE(JsonDepth::Within(std::string(129, '[')));
}

// Traces go into error reports: they name modules by file name, never by the install's folders.
TEST(LogTest, StackTracesNameModulesWithoutTheirFolders) {
    const std::string executable = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string trace = Log::CaptureStackTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_NE(trace.find("[engine_platform_tests]"), std::string::npos) << trace;
    EXPECT_EQ(trace.find(executable), std::string::npos) << trace;
    // The check above covers only the path of this program; this one catches an absolute path for
    // any module, shared libraries included.
    EXPECT_EQ(trace.find(" [/"), std::string::npos) << trace;
}
