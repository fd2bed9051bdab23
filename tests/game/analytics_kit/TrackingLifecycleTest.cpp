/*
 * Takes the kit through launch, pause, resume, quit and relaunch on a controlled clock, and checks
 * what is saved, when a session changes and when the uplink is called. The helpers build the
 * expected JSON as text, so files are compared byte for byte, key order included, once MaskGuids
 * has replaced the random ids. Advance takes seconds and brings timers due; a background save
 * reaches the disk when executor.RunAll() runs after that, so the order of the two matters.
 */
#include "KitTestSupport.h"

using namespace kit_test;

namespace {

// Begins with a comma because Record appends it after user_props and adds the closing brace
// itself.
const std::string COMMON =
    ",\"app_version\":\"2.3.4\",\"platform\":\"Linux\",\"os_version\":\"Debian 12\",\"device_model\":\"TestBox\","
    "\"locale\":\"en_US\",\"debug\":false,\"sdk_version\":\"native-1.4.0\"";

// Builds one event as the queue file holds it. The params and props arguments go in as ready JSON.
std::string Record(const std::string& name, int session, std::int64_t ts, const std::string& params = "{}",
                   const std::string& props = "{}") {
    return "{\"event_id\":\"<guid>\",\"event_name\":\"" + name +
           "\",\"user_id\":\"u-1\",\"session_id\":\"<guid>\",\"session_number\":" + std::to_string(session) +
           ",\"client_ts\":" + std::to_string(ts) + ",\"params\":" + params + ",\"user_props\":" + props + COMMON + "}";
}

// The p value is JSON text inside a JSON string, so the caller must pass its inner quotes already
// escaped.
std::string Crumb(const std::string& name, std::int64_t ts, const std::string& p) {
    return "{\"e\":\"" + name + "\",\"t\":" + std::to_string(ts) + ",\"p\":\"" + p + "\"}";
}

// Builds the run marker. The alive argument is the time the marker was made, not that of the last
// event, and crumbs must already be joined with commas.
std::string Marker(bool fg, int session, std::int64_t alive, const std::string& crumbs) {
    return std::string("{\"fg\":") + (fg ? "true" : "false") +
           ",\"engine_crash\":false,\"session_id\":\"<guid>\",\"session_number\":" + std::to_string(session) +
           ",\"app_version\":\"2.3.4\",\"alive\":" + std::to_string(alive) + ",\"screen\":\"\",\"crumbs\":[" + crumbs +
           "]}";
}

std::string State(int session) {
    return "{\"user_id\":\"u-1\",\"session_number\":" + std::to_string(session) +
           ",\"user_props\":{},\"enabled\":true}";
}

}  // namespace

// Every file after each step of a life: first launch, an event, pause, resume after a long
// background stay, quit, and the next launch.
TEST_F(KitTest, FilesAfterEachLifeCycleStep) {
    const std::int64_t t0 = START_MS;
    QELTOptions options;
    // A given user id replaces the random one, so the state file can be compared without masking.
    options.UserId = "u-1";

    // First launch.
    QELTTracking::Init();
    QELTTracking::Configure(" https://collect.example/v1/events/ ", "secret-key", options);
    EXPECT_EQ(QELTTracking::ServerUrl(), "https://collect.example");
    EXPECT_FALSE(engine::File::Exists(dir.File(TrackingImpl::StateFile))) << "ordinary saves run in the background";
    executor.RunAll();
    EXPECT_EQ(FileText(TrackingImpl::StateFile), State(1));
    const std::string launchCrumbs = Crumb("first_open", t0, "{}") + "," + Crumb("session_start", t0, "{}");
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::RunFile)), Marker(true, 1, t0, launchCrumbs));
    // The queue with the session's first events is saved with (before) the state that counts it.
    const std::string launchEvents = Record("first_open", 1, t0) + "," + Record("session_start", 1, t0);
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::QueueFile)), "[" + launchEvents + "]");
    Advance(2);
    executor.RunAll();
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::QueueFile)), "[" + launchEvents + "]");

    // An event, saved two seconds later with the marker.
    Advance(1);
    const std::int64_t t3 = t0 + 3000;
    QELTTracking::LogEvent("level_start", QELTMap{{"level", 3}, {"mode", "normal"}});
    // At t0 + 4 s the save is not yet due; the next second brings it. The executor runs at both
    // points, so a save queued too early would show in the file.
    Advance(1);
    executor.RunAll();
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::QueueFile)), "[" + launchEvents + "]") << "saved only 2 s later";
    Advance(1);
    executor.RunAll();
    const std::string levelEvent = Record("level_start", 1, t3, "{\"level\":3,\"mode\":\"normal\"}");
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::QueueFile)), "[" + launchEvents + "," + levelEvent + "]");
    const std::string levelCrumbs =
        launchCrumbs + "," + Crumb("level_start", t3, "{\\\"level\\\":3,\\\"mode\\\":\\\"normal\\\"}");
    // The marker carries the time of the save, t0 + 5 s, while the crumb keeps the event's own
    // time, t0 + 3 s.
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::RunFile)), Marker(true, 1, t0 + 5000, levelCrumbs));

    // Pause: engagement recorded, both files written before the call returns.
    Advance(5);
    // The steps so far add up to 2 + 1 + 1 + 1 + 5 = 10 seconds, all in the foreground, hence the
    // engagement of 10000 ms.
    const std::int64_t tPause = t0 + 10000;
    QELTTracking::ApplicationPause(true);
    const std::string pauseEvent = Record("user_engagement", 1, tPause, "{\"engagement_time_msec\":10000}");
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::QueueFile)),
              "[" + launchEvents + "," + levelEvent + "," + pauseEvent + "]");
    const std::string pauseCrumbs =
        levelCrumbs + "," + Crumb("user_engagement", tPause, "{\\\"engagement_time_msec\\\":10000}");
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::RunFile)), Marker(false, 1, tPause, pauseCrumbs));
    // The check before this call proves the synchronous write; the one after it proves that work
    // still pending leaves the newer marker alone.
    executor.RunAll();
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::RunFile)), Marker(false, 1, tPause, pauseCrumbs))
        << "an older background snapshot must not replace the pause marker";

    // Resume after 31 minutes: a new session.
    const std::string firstSession = Core().SessionId;
    engine::Clock::AdvanceMs(31 * 60 * 1000);
    const std::int64_t tResume = tPause + 31 * 60 * 1000;
    QELTTracking::ApplicationPause(false);
    EXPECT_NE(Core().SessionId, firstSession);
    executor.RunAll();
    EXPECT_EQ(FileText(TrackingImpl::StateFile), State(2));
    // The state already counts session 2 while this marker names session 1 with the old crumbs; it
    // catches up with the save 2 s later.
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::RunFile)), Marker(true, 1, tResume, pauseCrumbs))
        << "the marker is rewritten on return, before the session check";
    Advance(2);
    executor.RunAll();
    const std::string resumeCrumbs = pauseCrumbs + "," + Crumb("session_start", tResume, "{}");
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::RunFile)), Marker(true, 2, tResume + 2000, resumeCrumbs));
    const std::string resumeEvent = Record("session_start", 2, tResume);
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::QueueFile)),
              "[" + launchEvents + "," + levelEvent + "," + pauseEvent + "," + resumeEvent + "]");

    // Quit: engagement of the last stretch, synchronous saves, the marker says background.
    Advance(4);
    // Two seconds and then four since the return. Engagement starts afresh on resume, so the 31
    // minutes in the background are not counted.
    const std::int64_t tQuit = tResume + 6000;
    QELTTracking::ApplicationQuit();
    const std::string quitEvent = Record("user_engagement", 2, tQuit, "{\"engagement_time_msec\":6000}");
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::QueueFile)),
              "[" + launchEvents + "," + levelEvent + "," + pauseEvent + "," + resumeEvent + "," + quitEvent + "]");
    const std::string quitCrumbs =
        resumeCrumbs + "," + Crumb("user_engagement", tQuit, "{\\\"engagement_time_msec\\\":6000}");
    EXPECT_EQ(MaskGuids(FileText(TrackingImpl::RunFile)), Marker(false, 2, tQuit, quitCrumbs));

    // Next launch: the queue comes back, only "session_start" with the next number.
    Restart();
    EXPECT_EQ(Core().Queue().size(), 6u);
    QELTTracking::Configure("https://collect.example", "secret-key", options);
    EXPECT_EQ(QELTTracking::SessionNumber(), 3);
    std::vector<std::string> names = QueuedNames();
    // A relaunch on a folder with saved files must not log first_open again.
    EXPECT_EQ(std::count(names.begin(), names.end(), "first_open"), 1);
    EXPECT_EQ(names.back(), "session_start");
    executor.RunAll();
    EXPECT_EQ(FileText(TrackingImpl::StateFile), State(3));
    // The key given to Configure must stay out of the log and the files, which are searched after
    // the saves have run.
    EXPECT_FALSE(log.Contains("secret-key"));
    for (const char* file : {TrackingImpl::StateFile, TrackingImpl::QueueFile, TrackingImpl::RunFile}) {
        EXPECT_EQ(FileText(file).find("secret-key"), std::string::npos) << file;
    }
}

TEST_F(KitTest, BackgroundLongerThanTheTimeoutStartsANewSession) {
    struct Case {
        int minutes;
        int sessionAfter;
    };
    // Each case gets reset statics and an empty folder, or the second would carry on from the
    // first one's session number.
    for (Case c : {Case{29, 1}, Case{31, 2}}) {
        QELTTracking::ResetStatics();
        TempDir fresh;
        QELTTracking::UseHost(TestHost(fresh.Path(), nullptr, uplink));
        QELTTracking::Init();
        QELTTracking::Configure("", "");
        QELTTracking::ApplicationPause(true);
        engine::Clock::AdvanceMs(c.minutes * 60 * 1000);
        QELTTracking::ApplicationPause(false);
        EXPECT_EQ(QELTTracking::SessionNumber(), c.sessionAfter) << c.minutes << " minutes";
        std::vector<std::string> names = QueuedNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "session_start"), c.sessionAfter) << c.minutes;
    }
}

TEST_F(KitTest, TheBackgroundStayIsMeasuredOnTheMonotonicClock) {
    QELTTracking::Init();
    QELTTracking::Configure("", "");
    QELTTracking::ApplicationPause(true);
    // The wall clock ends where it began, so a stay worked out from it would be 0 ms and keep
    // session 1.
    engine::Clock::AdvanceMs(31 * 60 * 1000);
    engine::Clock::AdvanceMs(-31 * 60 * 1000);  // the device clock is set back meanwhile
    QELTTracking::ApplicationPause(false);
    EXPECT_EQ(QELTTracking::SessionNumber(), 2) << "31 minutes passed, whatever the wall clock says";
}

TEST_F(KitTest, TimersDriveFlushPingAndSaves) {
    QELTOptions options;
    // The values keep the triggers apart: the first flush tick falls at 5 s, the first ping at 10
    // s, and first_open, session_start and one logged event fill the batch of 3.
    options.FlushInterval = 5;
    options.PingInterval = 10;
    options.BatchSize = 3;
    QELTTracking::Init();
    QELTTracking::Configure("https://collect.example", "k", options);
    EXPECT_EQ(uplink->flushes, 1) << "Configure tries an upload";
    Advance(4.9);
    EXPECT_EQ(uplink->flushes, 1);
    Advance(0.1);
    EXPECT_EQ(uplink->flushes, 2) << "flush tick";
    QELTTracking::LogEvent("a");
    EXPECT_EQ(uplink->flushes, 3) << "the queue reached BatchSize";
    Advance(5);
    // Ten seconds have passed since Configure, 4.9 + 0.1 + 5, so one ping is due. Its value is
    // false here and true for the ping sent on pausing.
    EXPECT_EQ(uplink->pings, std::vector<bool>{false});
    QELTTracking::ApplicationPause(true);
    EXPECT_EQ(uplink->pings, (std::vector<bool>{false, true}));
    // Sixty seconds would hold six ping intervals, so a timer left running would show.
    Advance(60);
    EXPECT_EQ(uplink->pings.size(), 2u) << "no pings in the background";
    QELTTracking::ApplicationPause(false);
    EXPECT_EQ(uplink->pings, (std::vector<bool>{false, true, false}));
}

TEST_F(KitTest, NotConfiguredQueuesAndSavesButNeverCallsTheServer) {
    QELTTracking::Init();
    QELTTracking::LogEvent("early", QELTMap{{"n", 1}});
    Advance(2);
    executor.RunAll();
    QELTValue queue = FileJson(TrackingImpl::QueueFile);
    // The events first_open and session_start wait for Configure, but saving does not, so early is
    // alone in the file.
    ASSERT_EQ(queue.AsList().size(), 1u);
    EXPECT_EQ(queue.AsList()[0].AsMap().Find("event_name")->AsString(), "early");
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    QELTTracking::Flush();
    EXPECT_EQ(uplink->flushes, 0);
    EXPECT_TRUE(uplink->pings.empty());
    EXPECT_FALSE(QELTTracking::IsConfigured());
}
