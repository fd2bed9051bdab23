// The kit against a collection server of the test's own on 127.0.0.1, through the engine's
// real HTTP client (libcurl). The kit's clocks are fixed and stepped by the test; only the
// network runs in real time, and every wait for it is bounded.
#include <cstdlib>

#include "UplinkTestSupport.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "game/analytics_kit/QELTErrorCapture.h"
#include "game/analytics_kit/QELTHttpUplink.h"
#include "game/analytics_kit/QELTRemoteConfig.h"

using namespace kit_test;

namespace {

constexpr const char* KEY = "0123456789abcdefghijklmnopqrstuv";
constexpr const char* EVENTS = "/v1/events";
constexpr const char* PING = "/v1/ping";
constexpr const char* CONFIG = "/v1/config";

// Joins the kit's real uplink, error capture and remote configuration to a loopback server. The
// server records what arrived, the transport wrapper records what was started, aborted and put on
// the wire, and the executor holds background writes. A test usually calls Start, waits with
// Settle, then moves the kit's clock with Step; waits for pings go through PumpUntil instead.
class UploadEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Straight to the loopback server, never through a proxy of the environment.
        setenv("no_proxy", "*", 1);
        setenv("NO_PROXY", "*", 1);
        engine::Clock::SetFixed(START_MS);
        // Init is refused off the main thread, so the test thread has to take that role before a
        // test calls Start.
        engine::MainThread::SetCurrentAsMain();
        engine::MainThread::Clear();
        transport = std::make_shared<LoopbackOnlyTransport>(std::make_shared<engine::CurlTransport>());
        engine::HttpClient::UseTransport(transport);
        // Gives each test an empty configuration unless it sets another answer itself.
        server.SetDefault(CONFIG, Reply{200, "{\"values\":{}}"});
        // The kit's state is static and outlives a test, so it is cleared before the new host is
        // installed.
        QELTTracking::ResetStatics();
        QELTTracking::UseHost(Host());
    }
    void TearDown() override {
        EXPECT_TRUE(transport->Violations().empty()) << "a request was meant for a non-loopback address";
        // The client's connections close before the test's server goes, which would otherwise
        // wait for a kept-alive one to time out.
        engine::HttpClient::Reset();
    }
    QELTHost Host() {
        // Background writes wait in the executor until a test runs them.
        QELTHost host = TestHost(dir.Path(), &executor, nullptr);
        // Each call makes a new uplink and repoints the member to it. A test that restarts the kit
        // must keep its own pointer if it still needs the old one.
        uplink = std::make_shared<QELTHttpUplink>();
        host.uplink = uplink;
        host.errors = std::make_shared<QELTErrorCapture>();
        return host;
    }
    QELTOptions Options() {
        QELTOptions options;
        options.UserId = "u-1";
        // Keeps pings out of the request counts; tests that look at pings set an interval
        // themselves.
        options.PingInterval = 0;
        // Short, yet far above a loopback round trip even under a sanitizer on a busy machine.
        options.UploadTimeoutSec = 1;
        options.PingTimeoutSec = 1;
        options.ConfigTimeoutSec = 1;
        return options;
    }
    // An empty base means the fixture's own server.
    void Start(const QELTOptions& options, const std::string& base = "") {
        QELTTracking::Init();
        QELTTracking::Configure(base.empty() ? server.Base() : base, KEY, options);
    }
    // Runs main-thread work and frames (without moving the kit's clocks) until the condition
    // holds; false after 5 s of real time.
    bool PumpUntil(const std::function<bool()>& condition) {
        // Real time, because the engine clock is fixed and would never reach a deadline.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            engine::MainThread::Drain();
            QELTTracking::RunFrame();
            // Checked after a drain and a frame, so work already waiting on the main thread has
            // had its turn before the first look.
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Waits until no batch is on the wire.
    bool Settle() {
        // Also waits for a configuration fetch to end, but not for a ping. A ping held by the
        // server therefore does not block Step.
        return PumpUntil([this] { return !uplink->Uploading() && !QELTRemoteConfig::IsFetching(); });
    }
    // Moves the clock in one jump and then lets the traffic finish, so the next step starts with
    // the answer already handled. A failed assertion here leaves Step but not the test that called
    // it.
    void Step(double seconds) {
        engine::Clock::AdvanceMs(static_cast<std::int64_t>(seconds * 1000));
        engine::MainThread::Drain();
        QELTTracking::RunFrame();
        ASSERT_TRUE(Settle());
    }
    // Steps one second at a time until the server has seen one more batch; the seconds waited.
    int SecondsUntilNextBatch(int maxSeconds = 400) {
        // Counted before the first step, so batches that have already arrived do not end the
        // search. With a 5 s wait, steps 1 to 4 find nothing and the fifth returns 5; -1 means no
        // batch came within maxSeconds.
        std::size_t before = server.Count(EVENTS);
        for (int s = 1; s <= maxSeconds; ++s) {
            Step(1);
            if (server.Count(EVENTS) > before) {
                return s;
            }
        }
        return -1;
    }
    TrackingImpl& Core() { return *QELTTracking::Core(); }

    engine::LogCapture log;
    TempDir dir;
    ManualExecutor executor;
    CollectionServer server;
    std::shared_ptr<LoopbackOnlyTransport> transport;
    std::shared_ptr<QELTHttpUplink> uplink;
};

}  // namespace

TEST_F(UploadEndToEndTest, FirstLaunchSendsOneGzipBatchWithItsHeadersAndFetchesTheConfiguration) {
    // The address carries spaces, the events path and a trailing slash, yet the requests must
    // still reach the plain paths of the server.
    Start(Options(), "  " + server.Base() + "/v1/events/ ");
    ASSERT_TRUE(PumpUntil([this] { return server.Count(EVENTS) == 1 && server.Count(CONFIG) == 1; }));
    ASSERT_TRUE(Settle());

    RecordedRequest batch = server.Requests(EVENTS)[0];
    EXPECT_EQ(batch.method, "POST");
    EXPECT_EQ(batch.Header("content-type"), "application/json");
    EXPECT_EQ(batch.Header("content-encoding"), "gzip");
    EXPECT_EQ(batch.Header("x-api-key"), KEY);
    // The recorded request holds the body after decompression, so the compressed bytes have to
    // come from the transport.
    std::string wire = transport->WireBody(transport->StartedTo(EVENTS).at(0));
    ASSERT_GE(wire.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(wire[0]), 0x1f) << "one gzip stream on the wire";
    EXPECT_EQ(static_cast<unsigned char>(wire[1]), 0x8b);
    std::string inflated;
    ASSERT_TRUE(engine::Gzip::Decompress(wire, inflated));
    EXPECT_EQ(inflated, batch.body) << "of exactly the text the server read";
    QELTValue body = batch.Json();
    std::vector<std::string> keys;
    for (const auto& entry : body.AsMap()) {
        keys.push_back(entry.first);
    }
    // Compares the keys in the order they were sent, not just their presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"sent_at", "events"}));
    EXPECT_EQ(body.AsMap().Find("sent_at")->AsInt(), START_MS);
    EXPECT_EQ(EventNames(body), (std::vector<std::string>{"first_open", "session_start"}));
    for (const QELTValue& e : body.AsMap().Find("events")->AsList()) {
        EXPECT_EQ(e.AsMap().Find("session_number")->AsInt(), 1);
        EXPECT_EQ(e.AsMap().Find("user_id")->AsString(), "u-1");
    }

    RecordedRequest config = server.Requests(CONFIG)[0];
    EXPECT_EQ(config.Header("content-encoding"), "");
    EXPECT_EQ(config.Header("x-api-key"), KEY);
    EXPECT_EQ(
        config.body,
        "{\"user_id\":\"u-1\",\"app_version\":\"2.3.4\",\"platform\":\"Linux\",\"debug\":false,\"user_props\":{}}");
    // One batch and one configuration request make the two.
    EXPECT_EQ(server.Requests().size(), 2u) << "nothing to any other path";
    EXPECT_TRUE(Core().Inflight().empty());
    EXPECT_EQ(Core().QueueLength(), 0u);
}

TEST_F(UploadEndToEndTest, BatchesOf50Then50Then20GoOutOneAfterAnother) {
    QELTOptions options = Options();
    // The clock stands still in this test, and the long interval also rules out the timer, so the
    // batches have to come from the number of queued events.
    options.FlushInterval = 1000;
    Start(options);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server.Count(EVENTS), 1u);
    for (int n = 0; n < 120; ++n) {
        QELTTracking::LogEvent("e", QELTMap{{"n", n}});
    }
    // Four are the first-launch batch plus the three from the 120 events.
    ASSERT_TRUE(PumpUntil([this] { return server.Count(EVENTS) == 4 && !uplink->Uploading(); }));
    std::vector<RecordedRequest> batches = server.Requests(EVENTS);
    std::vector<std::size_t> sizes;
    std::int64_t next = 0;
    for (std::size_t i = 1; i < batches.size(); ++i) {
        QELTList events = Events(batches[i].Json());
        sizes.push_back(events.size());
        for (const QELTValue& e : events) {
            // The counter runs on across batches: the second one must begin with n = 50 and the
            // third with n = 100, so nothing is lost or repeated at a border.
            EXPECT_EQ(e.AsMap().Find("params")->AsMap().Find("n")->AsInt(), next++);
        }
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{50, 50, 20}));
    // Batches of the test started only after the server had answered every earlier request.
    int configAnswers = 1;
    for (std::size_t i = 1; i < batches.size(); ++i) {
        // Batch 1 must follow the first-launch batch and the configuration, 1 + 1 = 2 answers, and
        // batch 3 must follow 3 + 1 = 4. A batch sent alongside another would show a lower number.
        EXPECT_EQ(batches[i].answeredBefore, static_cast<int>(i) + configAnswers) << "batch " << i;
    }
}

TEST_F(UploadEndToEndTest, EveryAnswerClassHasItsBackOffAndRequeue) {
    // Replies are used up one per batch. The fourth is a 200, but it comes after 2500 ms while the
    // upload times out after 1 s, so it counts as a failure. The fifth ends the series, the sixth
    // fails again and the seventh accepts.
    server.Script(EVENTS,
                  {Reply{429}, Reply{408}, Reply{503}, Reply{200, "{}", 2500}, Reply{200}, Reply{503}, Reply{200}});
    QELTOptions options = Options();
    // Shorter than the smallest back-off, so the measured waits are those of the back-off and not
    // of the flush timer.
    options.FlushInterval = 1;
    Start(options);
    ASSERT_TRUE(Settle());
    std::vector<int> waits;
    // Start has already used up the 429, so the four rounds measure the waits after the 429, the
    // 408, the 503 and the time-out.
    for (int retry = 0; retry < 4; ++retry) {
        waits.push_back(SecondsUntilNextBatch());
    }
    EXPECT_EQ(waits, (std::vector<int>{5, 10, 20, 40})) << "429, 408, 503 and a time-out each double the wait";
    std::vector<RecordedRequest> tries = server.Requests(EVENTS);
    ASSERT_EQ(tries.size(), 5u);
    for (const RecordedRequest& r : tries) {
        // Equal ids show that a retry resends the stored events instead of recording new ones.
        EXPECT_EQ(EventIds(r.Json()), EventIds(tries[0].Json())) << "the same events each time";
    }
    EXPECT_TRUE(Core().Inflight().empty());
    EXPECT_EQ(Core().QueueLength(), 0u) << "the fifth try was taken";
    EXPECT_EQ(uplink->FailCount(), 0);

    QELTTracking::LogEvent("after-success");
    // This batch meets the scripted 503, which sets up the 5 s wait measured next. That wait would
    // be longer if the success had not reset the failure count.
    EXPECT_EQ(SecondsUntilNextBatch(), 1) << "no wait after a success";
    EXPECT_EQ(SecondsUntilNextBatch(), 5) << "a 503 after a success waits 5 s again";
    EXPECT_EQ(EventNames(server.Requests(EVENTS).back().Json()), std::vector<std::string>{"after-success"});
}

TEST_F(UploadEndToEndTest, ARejectedBatchIsDroppedWithAWarning) {
    // A 400 drops the batch, unlike the 408 and 429 of the test above, which bring it back.
    server.Script(EVENTS, {Reply{400, "{\"error\":\"bad\"}"}});
    QELTOptions options = Options();
    options.FlushInterval = 1;
    Start(options);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "QELTTracking: server rejected batch, HTTP 400"));
    // Kept so that the next batch can be shown to hold none of these events.
    std::vector<std::string> rejected = EventIds(server.Requests(EVENTS)[0].Json());
    QELTTracking::LogEvent("later");
    EXPECT_EQ(SecondsUntilNextBatch(), 1);
    std::vector<std::string> next = EventIds(server.Requests(EVENTS).back().Json());
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(std::find(rejected.begin(), rejected.end(), next[0]), rejected.end());
    // Well past both the 1 s interval and a first back-off of 5 s, so a requeued batch would have
    // gone out by now.
    Step(30);
    EXPECT_EQ(server.Count(EVENTS), 2u) << "the rejected events never come back";
}

TEST_F(UploadEndToEndTest, AnUnreachableServerKeepsTheBatchAndBacksOff) {
    // A port with nothing listening: the connection is refused.
    const std::string closedBase = "http://127.0.0.1:1";
    QELTOptions options = Options();
    options.FlushInterval = 1;
    Start(options, closedBase);
    ASSERT_TRUE(Settle());
    std::vector<std::string> queued;
    for (const QELTEvent& e : Core().Queue()) {
        queued.push_back(e->AsMap().Find("event_name")->AsString());
    }
    EXPECT_EQ(queued, (std::vector<std::string>{"first_open", "session_start"})) << "back in the queue";
    EXPECT_EQ(uplink->FailCount(), 1);
    // Attempts are counted at the transport, because no server sees them.
    std::size_t attempts = transport->StartedTo(EVENTS).size();
    // Four steps bring the clock to 4 s; the single step after the check reaches 5 s and must
    // start the next attempt.
    for (int s = 0; s < 4; ++s) {
        Step(1);
    }
    EXPECT_EQ(transport->StartedTo(EVENTS).size(), attempts) << "nothing before 5 s";
    Step(1);
    EXPECT_EQ(transport->StartedTo(EVENTS).size(), attempts + 1);
    EXPECT_EQ(uplink->FailCount(), 2);
}

TEST_F(UploadEndToEndTest, PingsCarryTheSessionAndAHeldPingIsReplaced) {
    QELTOptions options = Options();
    options.PingInterval = 60;
    Start(options);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count(PING), 0u) << "the first ping comes one interval after configuration";
    Step(60);
    // Step does not wait for pings, so the test waits here for the arrival and the end of this
    // one.
    ASSERT_TRUE(PumpUntil([this] { return server.Count(PING) == 1 && !uplink->Pinging(); }));
    RecordedRequest ping = server.Requests(PING)[0];
    EXPECT_EQ(ping.body, "{\"user_id\":\"u-1\",\"session_id\":\"" + Core().SessionId +
                             "\",\"app_version\":\"2.3.4\",\"platform\":\"Linux\",\"debug\":false,\"offline\":false}");
    EXPECT_EQ(ping.Header("content-encoding"), "") << "pings are never compressed";
    EXPECT_EQ(ping.Header("content-type"), "application/json");
    EXPECT_EQ(ping.Header("x-api-key"), KEY);

    // The clock does not move here, so this ping comes from the pause itself and not from the
    // interval.
    QELTTracking::ApplicationPause(true);
    ASSERT_TRUE(PumpUntil([this] { return server.Count(PING) == 2; }));
    EXPECT_NE(server.Requests(PING)[1].body.find("\"offline\":true"), std::string::npos);
    // Ten intervals pass in one jump; a ping timer still running in the background would show in
    // the count.
    Step(600);
    EXPECT_EQ(server.Count(PING), 2u) << "no pings in the background";
    QELTTracking::ApplicationPause(false);
    ASSERT_TRUE(PumpUntil([this] { return server.Count(PING) == 3 && !uplink->Pinging(); }));
    EXPECT_NE(server.Requests(PING)[2].body.find("\"offline\":false"), std::string::npos);

    // The last field makes the server hold its answer until Release is called.
    server.Script(PING, {Reply{200, "{}", 0, true}});
    Step(60);
    ASSERT_TRUE(PumpUntil([this] { return server.Count(PING) == 4; }));
    EXPECT_TRUE(uplink->Pinging()) << "held by the server";
    std::uint64_t held = transport->StartedTo(PING).back();
    // The next interval falls due while the earlier ping is still open; the new ping must go out
    // and the old one must be aborted.
    Step(60);
    ASSERT_TRUE(PumpUntil([this] { return server.Count(PING) == 5 && !uplink->Pinging(); }));
    std::vector<std::uint64_t> aborted = transport->Aborted();
    EXPECT_NE(std::find(aborted.begin(), aborted.end(), held), aborted.end()) << "the held ping was aborted";
    server.Release();
}

TEST_F(UploadEndToEndTest, AKillDuringAnUploadSendsTheBatchAgainAfterTheRestart) {
    server.Script(EVENTS, {Reply{200, "{}", 0, true}});
    Start(Options());
    // Settle would wait for the upload that the server is holding, so the test waits for the
    // arrival alone.
    ASSERT_TRUE(PumpUntil([this] { return server.Count(EVENTS) == 1; }));
    std::vector<std::string> held = EventIds(server.Requests(EVENTS)[0].Json());
    QELTTracking::LogEvent("level_start", QELTMap{{"level", 2}});
    engine::Clock::AdvanceMs(2000);  // the timed save writes the queue (batch in flight first) and the marker
    // Drain and RunFrame are called directly because Step would settle, and the upload has to stay
    // open here.
    engine::MainThread::Drain();
    QELTTracking::RunFrame();
    // The save waits in the executor until this call; without it the new start would find no saved
    // queue on disk.
    executor.RunAll();
    EXPECT_TRUE(uplink->Uploading());

    // The process dies without quitting; a new one starts on the same folder.
    QELTTracking::ResetStatics();
    // Host() below replaces the member, so this copy keeps the old uplink within reach for the
    // check at the end.
    std::shared_ptr<QELTHttpUplink> oldUplink = uplink;
    QELTTracking::UseHost(Host());
    Start(Options());
    ASSERT_TRUE(PumpUntil([this] { return server.Count(EVENTS) == 2 && !uplink->Uploading(); }));
    QELTValue resent = server.Requests(EVENTS)[1].Json();
    std::vector<std::string> ids = EventIds(resent);
    ASSERT_GE(ids.size(), 5u);
    // The batch in flight was saved ahead of level_start, so its two events lead the resent batch
    // with unchanged ids.
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 2), held) << "the same event ids";
    EXPECT_EQ(EventNames(resent),
              (std::vector<std::string>{"first_open", "session_start", "level_start", "session_start", "app_crash"}));
    QELTList events = Events(resent);
    ASSERT_EQ(events.size(), 5u);
    // Index 3 is the second session_start, recorded by the new launch; the first one still belongs
    // to session 1.
    EXPECT_EQ(events[3].AsMap().Find("session_number")->AsInt(), 2);
    const QELTMap& crash = events[4].AsMap().Find("params")->AsMap();
    EXPECT_EQ(crash.Find("last_event")->AsString(), "level_start");
    EXPECT_EQ(crash.Find("prev_session_number")->AsInt(), 1);
    EXPECT_EQ(crash.Find("message")->AsString(), QELTErrorCapture::CRASH_MESSAGE) << "a desktop has no exit reasons";

    // The old process's request finally ends: nothing happens to the new one.
    server.Release();
    ASSERT_TRUE(PumpUntil([this] { return engine::MainThread::PendingCount() == 0; }));
    // The late answer ends the upload of the old uplink, while the queue and in-flight batch of
    // the new core stay empty.
    EXPECT_FALSE(oldUplink->Uploading());
    EXPECT_EQ(Core().QueueLength(), 0u);
    EXPECT_TRUE(Core().Inflight().empty());
}

TEST_F(UploadEndToEndTest, TheConfigurationIsCachedItsRulesTravelAndItsPollIsBounded) {
    // The poll time of 5 s is below what the kit accepts; the steps further down show that it
    // polls after 15 s.
    server.SetDefault(CONFIG, Reply{200, "{\"values\":{\"k\":1},\"poll_sec\":5,\"rules\":[\"a\",\"b\"]}"});
    QELTOptions options = Options();
    options.FlushInterval = 1;
    Start(options);
    ASSERT_TRUE(Settle());
    // The cache keeps the values and the rules, with the list joined to "a,b", but not the poll
    // time.
    EXPECT_EQ(ReadText(dir.File(QELTRemoteConfig::CacheFile)), "{\"values\":{\"k\":1},\"rules\":\"a,b\"}");
    QELTTracking::LogEvent("next");
    Step(1);
    ASSERT_EQ(server.Count(EVENTS), 2u);
    QELTList events = Events(server.Requests(EVENTS)[1].Json());
    ASSERT_FALSE(events.empty());
    // The last event was logged after the fetch, so it must carry the rules as a user property.
    EXPECT_EQ(QELTJson::Serialize(*events.back().AsMap().Find("user_props")), "{\"rc_rules\":\"a,b\"}");

    // One second has passed already, and s = 2 to 14 adds 13 more. That makes 14 s without a
    // second fetch; the next step reaches 15.
    for (int s = 2; s < 15; ++s) {
        Step(1);
    }
    EXPECT_EQ(server.Count(CONFIG), 1u);
    Step(1);
    EXPECT_EQ(server.Count(CONFIG), 2u) << "15 s, not 5 s and not 60 s";
    EXPECT_NE(server.Requests(CONFIG)[1].body.find("\"user_props\":{\"rc_rules\":\"a,b\"}"), std::string::npos);

    QELTTracking::ResetStatics();
    QELTTracking::UseHost(Host());
    // There is no Configure after this restart, so the value read below has to come from the cache
    // file.
    QELTTracking::Init();
    EXPECT_EQ(QELTRemoteConfig::GetInt("k"), 1) << "the cache serves the next launch before any fetch";
}

TEST_F(UploadEndToEndTest, NothingIsSentWhenTrackingIsDisabledOrNotConfigured) {
    QELTOptions options = Options();
    // Both intervals are as short as one step, so a timer that ignored the disabled state would
    // soon produce a request.
    options.PingInterval = 1;
    options.FlushInterval = 1;
    QELTTracking::Init();
    QELTTracking::LogEvent("before-configure");
    Step(30);
    EXPECT_TRUE(transport->Started().empty()) << "not configured";
    // Switched off before Configure, because a first launch would otherwise send its batch and
    // fetch the configuration at once.
    QELTTracking::SetEnabled(false);
    QELTTracking::Configure(server.Base(), KEY, options);
    QELTTracking::LogEvent("while-off");
    for (int s = 0; s < 100; ++s) {
        Step(1);
    }
    // When tracking is on, pause and resume each send a ping without waiting for the interval, so
    // both paths are tried here, followed by an explicit Flush.
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    QELTTracking::Flush();
    QELTTracking::RunFrame();
    // Looks at the transport first, which would also show a request that was started but never
    // reached the server.
    EXPECT_TRUE(transport->Started().empty()) << "disabled: no events, pings or configuration";
    EXPECT_TRUE(server.Requests().empty());
    // The event logged before Configure must be gone from the queue as well, not just the one
    // logged while tracking was off.
    EXPECT_EQ(Core().QueueLength(), 0u);
}
