// A child process records events and is killed at random moments, many times over one data
// folder. After every kill the files must load, and no event the kit had made durable may be
// lost or duplicated.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>
#include <set>

#include "KitTestSupport.h"
#include "engine/platform/Log.h"
#include "engine/platform/WorkerPool.h"

using namespace kit_test;

namespace {

constexpr int RUNS = 36;
constexpr int TICKS_PER_RUN = 30;
constexpr const char* USER = "crash-user";
constexpr int READY = -2;

// Records "tick" events; after each pause (which writes the queue before returning) it
// reports the last tick that is on disk.
[[noreturn]] void ChildMain(const std::string& dir, int run, int reportFd) {
    engine::Log::SetQuiet(true);
    engine::WorkerPool pool(2);
    QELTHost host = TestHost(dir, nullptr, std::make_shared<RecordingUplink>());
    host.executor = [&pool](std::function<void()> work) { pool.Submit(std::move(work)); };
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(host);
    QELTTracking::Init();
    QELTOptions options;
    options.UserId = USER;
    options.FlushInterval = 0.001f;  // save the queue in the background nearly every frame
    QELTTracking::Configure("", "", options);
    int ready = READY;
    ssize_t sent = write(reportFd, &ready, sizeof ready);
    (void)sent;
    for (int n = 0; n < TICKS_PER_RUN; ++n) {
        QELTTracking::LogEvent("tick", QELTMap{{"run", run}, {"n", n}});
        QELTTracking::RunFrame();
        if (n % 5 == 4) {
            QELTTracking::ApplicationPause(true);
            ssize_t written = write(reportFd, &n, sizeof n);
            (void)written;
            QELTTracking::ApplicationPause(false);
        }
        usleep(150);
    }
    for (;;) {
        pause();
    }
}

// Reads `count` reports of the child (bounded in time); returns the last tick reported.
int AwaitReports(int fd, int count, int last) {
    for (int i = 0; i < count; ++i) {
        pollfd p{fd, POLLIN, 0};
        int n = 0;
        if (poll(&p, 1, 5000) != 1 || read(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
            break;
        }
        if (n != READY) {
            last = n;
        }
    }
    return last;
}

int LastReported(int fd, int last) {
    int n = 0;
    while (read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
        if (n != READY) {
            last = n;
        }
    }
    return last;
}

struct Observed {
    std::map<int, int> lastTick;  // run -> last tick on disk
    int sessionStarts = 0;
    int firstOpens = 0;
    int maxSessionNumber = 0;
};

// Checks the folder after a kill; returns what the queue file holds.
Observed CheckFiles(const TempDir& dir) {
    Observed seen;
    // A child killed during its first start-up may leave no state file yet; one that exists
    // must load.
    std::int64_t stateSession = 0;
    if (engine::File::Exists(dir.File(TrackingImpl::StateFile))) {
        QELTValue state = QELTJson::Parse(ReadText(dir.File(TrackingImpl::StateFile)));
        EXPECT_TRUE(state.IsMap()) << "state file must always load";
        // The identity made at first start-up may be on disk before the configured one.
        EXPECT_FALSE(TrackingImpl::Str(state.AsMap(), "user_id").empty());
        stateSession = state.AsMap().Find("session_number") ? state.AsMap().Find("session_number")->AsInt() : -1;
        EXPECT_GE(stateSession, 0) << "the state always counts its sessions";
    }

    if (!engine::File::Exists(dir.File(TrackingImpl::QueueFile))) {
        return seen;
    }
    QELTValue queue = QELTJson::Parse(ReadText(dir.File(TrackingImpl::QueueFile)));
    EXPECT_TRUE(queue.IsList()) << "queue file must always load";
    std::set<std::string> ids;
    std::set<int> startedSessions;
    int lastSession = 0;
    for (const QELTValue& event : queue.AsList()) {
        const QELTMap& e = event.AsMap();
        EXPECT_TRUE(ids.insert(e.Find("event_id")->AsString()).second) << "duplicated event";
        const std::string& name = e.Find("event_name")->AsString();
        EXPECT_EQ(TrackingImpl::Str(e, "user_id"), USER);
        int session = static_cast<int>(e.Find("session_number")->AsInt());
        EXPECT_GE(session, lastSession) << "events out of order";
        lastSession = session;
        seen.maxSessionNumber = std::max(seen.maxSessionNumber, session);
        if (name == "first_open") {
            ++seen.firstOpens;
        } else if (name == "session_start") {
            ++seen.sessionStarts;
            // The queue with a session's first events is saved before the state that counts it,
            // so after a kill between the two the queue runs ahead of the state; the next start
            // catches up from the queue and never counts a session twice.
            EXPECT_TRUE(startedSessions.insert(session).second) << "session " << session << " started twice";
        } else if (name == "tick") {
            const QELTMap& p = e.Find("params")->AsMap();
            int run = static_cast<int>(p.Find("run")->AsInt());
            int n = static_cast<int>(p.Find("n")->AsInt());
            auto [it, fresh] = seen.lastTick.try_emplace(run, -1);
            EXPECT_EQ(n, it->second + 1) << "run " << run << ": ticks must be a gapless prefix";
            it->second = n;
        }
    }
    if (engine::File::Exists(dir.File(TrackingImpl::RunFile))) {
        EXPECT_TRUE(QELTJson::Parse(ReadText(dir.File(TrackingImpl::RunFile))).IsMap()) << "marker must always load";
    }
    return seen;
}

}  // namespace

TEST(QELTCrash, KilledAtRandomMomentsTheFilesLoadAndNothingDurableIsLost) {
    engine::Clock::UseSystem();
    TempDir dir;
    std::mt19937 random(20240611);
    std::map<int, int> durable;    // run -> last tick the child reported on disk
    std::map<int, int> finalTick;  // run -> last tick found after that run was killed
    for (int run = 0; run < RUNS; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            ChildMain(dir.Path(), run, fds[1]);
        }
        close(fds[1]);
        // Every fourth child dies during start-up; the others after a random number of their
        // durable points plus a random fraction of the next stretch, whatever the speed of
        // the machine (sanitizer builds are many times slower).
        int last = -1;
        if (run % 4 == 0) {
            usleep(random() % 5000);
        } else {
            last = AwaitReports(fds[0], 1 + static_cast<int>(random() % 6), last);
            usleep(random() % 3000);
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        durable[run] = LastReported(fds[0], last);
        close(fds[0]);

        Observed seen = CheckFiles(dir);
        EXPECT_LE(seen.firstOpens, 1);
        for (const auto& [done, tick] : finalTick) {
            EXPECT_EQ(seen.lastTick.count(done) ? seen.lastTick[done] : -1, tick) << "run " << done << " changed later";
        }
        int tick = seen.lastTick.count(run) ? seen.lastTick[run] : -1;
        EXPECT_GE(tick, durable[run]) << "run " << run << " lost ticks it had reported durable";
        finalTick[run] = tick;
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // A last, orderly start loads everything and cleans the temporary files left by kills.
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(TestHost(dir.Path(), nullptr, std::make_shared<RecordingUplink>()));
    QELTTracking::Init();
    std::size_t ticks = 0;
    std::int64_t queuedSession = 0;
    for (const QELTEvent& e : QELTTracking::Core()->Queue()) {
        ticks += e->AsMap().Find("event_name")->AsString() == "tick";
        queuedSession = std::max(queuedSession, e->AsMap().Find("session_number")->AsInt());
    }
    EXPECT_GE(QELTTracking::Core()->SessionNumber, queuedSession) << "a reload never counts a session twice";
    std::size_t expected = 0;
    for (const auto& [run, tick] : finalTick) {
        expected += static_cast<std::size_t>(tick + 1);
    }
    EXPECT_EQ(ticks, expected);
    int temps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        temps += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    EXPECT_EQ(temps, 0);
    int reported = 0;
    for (const auto& [run, tick] : durable) {
        reported += tick >= 0;
    }
    EXPECT_GT(reported, RUNS / 3) << "too few kills came after a durable point to test anything";
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(std::nullopt);
}
