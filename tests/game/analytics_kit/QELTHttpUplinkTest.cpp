// The HTTP uplink against the engine's fake transport: what each request looks like, what
// each answer does to the batch, the back-off, pings, and when nothing may be sent.
#include "UplinkTestSupport.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "game/analytics_kit/QELTHttpUplink.h"
#include "game/analytics_kit/QELTRemoteConfig.h"

using namespace kit_test;

namespace {

constexpr const char* BASE = "https://collect.example";
constexpr const char* KEY = "k-0123456789abcdef0123456789abcdef";

engine::HttpResponse Status(int status) {
    engine::HttpResponse r;
    r.status = status;
    return r;
}

// An answer without an HTTP status: the request failed in the transport, either by time-out or by
// a refused connection.
engine::HttpResponse NoAnswer(bool timedOut = false) {
    engine::HttpResponse r;
    r.error = timedOut ? "timed out" : "connection refused";
    r.timedOut = timedOut;
    return r;
}

// Runs the real uplink in the tracking core, with the transport, clock and file writes under the
// test's control. A test calls Start, answers requests with AnswerLast, and moves time with
// Advance or SecondsUntilNextUpload.
class UplinkTest : public FakeTransportTest {
protected:
    void SetUp() override {
        FakeTransportTest::SetUp();
        // Replaces the host so that the core sends through the uplink kept here, whose counters
        // the tests read.
        QELTTracking::UseHost(Host());
    }
    QELTHost Host() {
        // Background writes wait in the executor: the back-off tests step through minutes.
        QELTHost host = TestHost(dir.Path(), &executor, nullptr);
        uplink = std::make_shared<QELTHttpUplink>();
        host.uplink = uplink;
        return host;
    }
    // With a flush interval of 1 s, a wait longer than one step comes from the back-off and not
    // from the flush timer. Tests that look at pings set their own PingInterval.
    QELTOptions Options() {
        QELTOptions options;
        options.UserId = "u-1";
        options.FlushInterval = 1;
        options.PingInterval = 0;
        return options;
    }
    // Configure sends the first events batch and the config request at once, so both can be read
    // straight after Start, without a frame.
    void Start(const QELTOptions& options, const char* base = BASE) {
        QELTTracking::Init();
        QELTTracking::Configure(base, KEY, options);
    }
    // The order matters: Drain delivers waiting answers, and the frame after it lets the core act
    // on them in the same step.
    void Pump() {
        engine::MainThread::Drain();
        QELTTracking::RunFrame();
    }
    // One jump of the clock followed by one frame, however many seconds are skipped. Code that
    // measures a wait has to advance in small steps.
    void Advance(double seconds) {
        engine::Clock::AdvanceMs(static_cast<std::int64_t>(seconds * 1000));
        Pump();
    }
    // Requests to a path, in order.
    std::vector<engine::FakeHttpTransport::Sent> To(const std::string& path) {
        // The list keeps answered and aborted requests too, so its size counts all that were ever
        // sent to the path. Use IsOpen to see whether one is still running.
        std::vector<engine::FakeHttpTransport::Sent> out;
        for (const auto& sent : fake->Requests()) {
            if (sent.request.url == std::string(BASE) + path || sent.request.url.ends_with(path)) {
                out.push_back(sent);
            }
        }
        return out;
    }
    // Answers the newest request to a path and delivers the answer.
    void AnswerLast(const std::string& path, engine::HttpResponse response) {
        auto sent = To(path);
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_FALSE(sent.empty()) << path;
        ASSERT_TRUE(fake->Respond(sent.back().id, std::move(response)));
        Pump();
    }
    static QELTValue Body(const engine::FakeHttpTransport::Sent& sent) {
        // Stays the raw body when there is no gzip header, so that plain requests can be parsed
        // the same way.
        std::string text = sent.request.body;
        for (const auto& [name, value] : sent.request.headers) {
            if (name == "Content-Encoding" && value == "gzip") {
                EXPECT_TRUE(engine::Gzip::Decompress(sent.request.body, text));
            }
        }
        return QELTJson::Parse(text);
    }
    // Advances one second at a time until a new events request starts; seconds waited.
    double SecondsUntilNextUpload(int maxSeconds = 400) {
        // Counts requests instead of looking for an open one, so an upload already running is not
        // taken for the new one. The result is exact to one second, or -1 if nothing starts. The
        // default limit of 400 lies above the longest back-off, 300 s.
        std::size_t before = To("/v1/events").size();
        for (int s = 1; s <= maxSeconds; ++s) {
            Advance(1);
            if (To("/v1/events").size() > before) {
                return s;
            }
        }
        return -1;
    }

    // Looks the core up on each call. ResetStatics ends the core, so don't keep the reference
    // across it.
    TrackingImpl& Core() { return *QELTTracking::Core(); }
    std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (const QELTEvent& e : Core().Queue()) {
            names.push_back(e->AsMap().Find("event_name")->AsString());
        }
        return names;
    }
    // False once a request has been answered or aborted.
    bool IsOpen(uint64_t id) {
        std::vector<uint64_t> open = fake->Open();
        return std::find(open.begin(), open.end(), id) != open.end();
    }

    ManualExecutor executor;
    std::shared_ptr<QELTHttpUplink> uplink;
};

}  // namespace

TEST_F(UplinkTest, RequestsCarryTheirHeadersTimeOutsAndBodies) {
    QELTOptions options = Options();
    options.PingInterval = 60;
    Start(options);

    auto events = To("/v1/events");
    ASSERT_EQ(events.size(), 1u);
    const engine::HttpRequest& batch = events[0].request;
    EXPECT_EQ(batch.method, "POST");
    EXPECT_EQ(batch.url, "https://collect.example/v1/events");
    using Headers = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(batch.headers,
              (Headers{{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}, {"X-Api-Key", KEY}}));
    EXPECT_EQ(batch.timeoutSeconds, 15);
    QELTValue body = Body(events[0]);
    std::vector<std::string> keys;
    for (const auto& entry : body.AsMap()) {
        keys.push_back(entry.first);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"sent_at", "events"}));
    EXPECT_EQ(body.AsMap().Find("sent_at")->AsInt(), START_MS);
    EXPECT_EQ(EventNames(body), (std::vector<std::string>{"first_open", "session_start"}));
    // The two events stay in flight, out of the queue, until their answer decides what becomes of
    // them.
    ASSERT_EQ(Core().Inflight().size(), 2u);
    EXPECT_EQ(EventIds(body)[0], Core().Inflight()[0]->AsMap().Find("event_id")->AsString());

    auto config = To("/v1/config");
    ASSERT_EQ(config.size(), 1u);
    // Unlike the events batch, config and ping requests go out uncompressed, so their bodies are
    // compared as plain text.
    EXPECT_EQ(config[0].request.headers, (Headers{{"Content-Type", "application/json"}, {"X-Api-Key", KEY}}));
    EXPECT_EQ(config[0].request.timeoutSeconds, 15);
    EXPECT_EQ(
        config[0].request.body,
        "{\"user_id\":\"u-1\",\"app_version\":\"2.3.4\",\"platform\":\"Linux\",\"debug\":false,\"user_props\":{}}");

    // Exactly one ping interval, so one ping is due.
    Advance(60);
    auto pings = To("/v1/ping");
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0].request.headers, (Headers{{"Content-Type", "application/json"}, {"X-Api-Key", KEY}}));
    EXPECT_EQ(pings[0].request.timeoutSeconds, 10);
    // The session id is made at run time, so it is taken from the core.
    EXPECT_EQ(pings[0].request.body, "{\"user_id\":\"u-1\",\"session_id\":\"" + Core().SessionId +
                                         "\",\"app_version\":\"2.3.4\",\"platform\":\"Linux\",\"debug\":false,"
                                         "\"offline\":false}");
    EXPECT_FALSE(log.Contains(KEY)) << "the key is never logged";
}

TEST_F(UplinkTest, ShortTimeOutsComeFromTheOptions) {
    QELTOptions options = Options();
    options.PingInterval = 1;
    // These fractions are exact in binary, so the float options equal the double time-outs without
    // a tolerance.
    options.UploadTimeoutSec = 0.25f;
    options.PingTimeoutSec = 0.5f;
    options.ConfigTimeoutSec = 0.75f;
    Start(options);
    Advance(1);
    EXPECT_EQ(To("/v1/events").at(0).request.timeoutSeconds, 0.25);
    EXPECT_EQ(To("/v1/ping").at(0).request.timeoutSeconds, 0.5);
    EXPECT_EQ(To("/v1/config").at(0).request.timeoutSeconds, 0.75);
}

TEST_F(UplinkTest, EachAnswerClassIsDoneDroppedOrRetried) {
    using Outcome = QELTHttpUplink::Outcome;
    struct Case {
        engine::HttpResponse response;
        Outcome outcome;
    };
    // Aborted although its status says 200: the flag must win over the status, or events from a
    // cancelled request would count as delivered.
    engine::HttpResponse aborted = NoAnswer();
    aborted.aborted = true;
    aborted.status = 200;
    // Only 2xx finishes a batch. The 4xx answers drop it, as sending the same events again would
    // be refused again, except 408 and 429, which are temporary. Everything else is retried,
    // including 101, 302 and no answer at all.
    const Case cases[] = {
        {Status(200), Outcome::Done},     {Status(204), Outcome::Done},    {Status(299), Outcome::Done},
        {Status(400), Outcome::Dropped},  {Status(401), Outcome::Dropped}, {Status(404), Outcome::Dropped},
        {Status(413), Outcome::Dropped},  {Status(499), Outcome::Dropped}, {Status(408), Outcome::Retry},
        {Status(429), Outcome::Retry},    {Status(500), Outcome::Retry},   {Status(503), Outcome::Retry},
        {Status(101), Outcome::Retry},    {Status(302), Outcome::Retry},   {NoAnswer(), Outcome::Retry},
        {NoAnswer(true), Outcome::Retry}, {aborted, Outcome::Retry},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QELTHttpUplink::Classify(c.response), c.outcome) << c.response.status << " " << c.response.error;
    }
}

TEST_F(UplinkTest, RetriedBatchesComeBackWithTheSameIdsAndDroppedOnesNever) {
    Start(Options());
    QELTValue first = Body(To("/v1/events").at(0));
    // The first failure in a row, so the wait is 5 s; the 408 below is the second and doubles it
    // to 10 s.
    AnswerLast("/v1/events", Status(429));
    EXPECT_EQ(Core().QueueLength(), 2u) << "back at the queue's front";
    EXPECT_EQ(SecondsUntilNextUpload(), 5);
    // Equal ids show that the events came back unchanged and in order, which lets a receiver
    // recognise a repeat.
    EXPECT_EQ(EventIds(Body(To("/v1/events").back())), EventIds(first));

    AnswerLast("/v1/events", Status(408));
    EXPECT_EQ(SecondsUntilNextUpload(), 10) << "a 408 is retried like a 429";
    EXPECT_EQ(EventIds(Body(To("/v1/events").back())), EventIds(first));

    // The batch is now in neither the queue nor the in-flight list, so nothing can send it again.
    AnswerLast("/v1/events", Status(400));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "QELTTracking: server rejected batch, HTTP 400"));
    EXPECT_EQ(Core().QueueLength(), 0u);
    EXPECT_TRUE(Core().Inflight().empty());
    // The 10 s set by the 408 had passed before the dropped batch went out, so this event waits
    // only for the 1 s flush interval.
    QELTTracking::LogEvent("after");
    EXPECT_EQ(SecondsUntilNextUpload(), 1) << "a drop keeps the back-off as it was, already past";
    QELTValue next = Body(To("/v1/events").back());
    EXPECT_EQ(EventNames(next), std::vector<std::string>{"after"});
}

TEST_F(UplinkTest, BackOffDoublesUpToFiveMinutesAndASuccessResetsIt) {
    Start(Options());
    std::vector<double> waits;
    for (int failure = 0; failure < 8; ++failure) {
        // Mixes the kinds of failure: even rounds get a 503, rounds 1 and 5 time out, rounds 3 and
        // 7 are refused. All of them lengthen the same wait.
        AnswerLast("/v1/events", failure % 2 == 0 ? Status(503) : NoAnswer(failure % 4 == 1));
        waits.push_back(SecondsUntilNextUpload());
    }
    // The wait starts at 5 s and doubles up to 160; the next step would be 320 and is cut to 300,
    // where it stays.
    EXPECT_EQ(waits, (std::vector<double>{5, 10, 20, 40, 80, 160, 300, 300}));
    EXPECT_EQ(uplink->FailCount(), 8);

    AnswerLast("/v1/events", Status(200));
    EXPECT_EQ(uplink->FailCount(), 0);
    // 0 stands for no wait, so the next event goes out with the ordinary flush.
    EXPECT_EQ(uplink->NextTry(), 0);
    QELTTracking::LogEvent("later");
    EXPECT_EQ(SecondsUntilNextUpload(), 1);
    AnswerLast("/v1/events", Status(503));
    EXPECT_EQ(SecondsUntilNextUpload(), 5) << "the wait starts again at 5 s";
}

TEST_F(UplinkTest, BackOffIgnoresTheWallClockGoingBack) {
    Start(Options());
    AnswerLast("/v1/events", Status(503));
    // A wait tied to the wall clock would now last three days longer, and the search below would
    // give up after 400 s with -1.
    engine::Clock::AdvanceMs(-3LL * 24 * 3600 * 1000);  // the user sets the device clock back three days
    EXPECT_EQ(SecondsUntilNextUpload(), 5);
}

TEST_F(UplinkTest, ASuccessUploadsTheRestOfTheQueueAtOnceOneBatchAtATime) {
    QELTOptions options = Options();
    options.BatchSize = 3;
    // Long enough that the flush timer can't start an upload here, so each further batch must come
    // from the answer before it.
    options.FlushInterval = 1000;
    Start(options);  // first_open, session_start
    // The two start events are already in flight, so these five wait and later go out as a batch
    // of three and a batch of two.
    for (int n = 0; n < 5; ++n) {
        QELTTracking::LogEvent("e" + std::to_string(n));
    }
    EXPECT_EQ(To("/v1/events").size(), 1u) << "one batch on the wire at a time";
    AnswerLast("/v1/events", Status(200));
    ASSERT_EQ(To("/v1/events").size(), 2u);
    EXPECT_EQ(EventNames(Body(To("/v1/events")[1])), (std::vector<std::string>{"e0", "e1", "e2"}));
    AnswerLast("/v1/events", Status(200));
    ASSERT_EQ(To("/v1/events").size(), 3u);
    EXPECT_EQ(EventNames(Body(To("/v1/events")[2])), (std::vector<std::string>{"e3", "e4"}));
    AnswerLast("/v1/events", Status(200));
    // With the queue empty, a success starts no further request.
    EXPECT_EQ(To("/v1/events").size(), 3u);
    Advance(2);
    // The file writes are held in the executor until now, so the file would be out of date without
    // this call.
    executor.RunAll();
    EXPECT_EQ(ReadText(dir.File(TrackingImpl::QueueFile)), "[]") << "the uploaded events leave the queue file";
}

TEST_F(UplinkTest, APingStillRunningWhenTheNextIsDueIsAbortedAndReplaced) {
    QELTOptions options = Options();
    options.PingInterval = 60;
    Start(options);
    Advance(60);
    auto pings = To("/v1/ping");
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_TRUE(uplink->Pinging());
    // The first ping has had no answer when the second falls due.
    Advance(60);
    pings = To("/v1/ping");
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_FALSE(IsOpen(pings[0].id)) << "the first was aborted";
    EXPECT_TRUE(IsOpen(pings[1].id));
    EXPECT_TRUE(uplink->Pinging()) << "the late abort answer does not clear the new ping";
    // A failed ping simply ends. Any answer clears the running state.
    fake->Respond(pings[1].id, Status(500));
    Pump();
    EXPECT_FALSE(uplink->Pinging());

    // Pausing and resuming each send a ping at once, outside the interval: the first says offline,
    // the second online again.
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    pings = To("/v1/ping");
    ASSERT_EQ(pings.size(), 4u);
    EXPECT_NE(pings[2].request.body.find("\"offline\":true"), std::string::npos);
    EXPECT_NE(pings[3].request.body.find("\"offline\":false"), std::string::npos);
}

TEST_F(UplinkTest, OnlyHttpsOrLoopbackAddressesAreAllowed) {
    const std::pair<const char*, bool> cases[] = {
        {"https://collect.example", true},
        {"https://collect.example:8443/base", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.9.0.1", true},
        {"http://localhost:3000/x", true},
        {"http://LOCALHOST", true},
        {"http://[::1]:9000", true},
        {"http://collect.example", false},
        {"http://127.0.0.1.evil.example", false},
        {"http://127.0.0.1@evil.example", false},
        {"http://127.0.0.1:80@evil.example/", false},
        {"http://localhost.evil.example", false},
        {"http://127.0.0.256", false},
        {"http://127.0.0", false},
        {"http://10.0.0.1", false},
        {"ftp://collect.example", false},
        {"HTTPS://collect.example", false},
        {"https://", false},
        {"collect.example", false},
        {"http://127.0.0.1:notaport", false},
        {"http://", false},
        {"http:///v1", false},
        {"http://[::1", false},
        {"http://127.0.0.1:123456", false},
    };
    for (auto [url, allowed] : cases) {
        EXPECT_EQ(TrackingImpl::IsAllowedServer(url), allowed) << url;
    }
}

TEST_F(UplinkTest, ARefusedAddressSendsNothingAndIsLoggedOnce) {
    QELTOptions options = Options();
    options.PingInterval = 1;
    Start(options, "http://collect.example");
    // The same server with a trailing slash is refused again, but must not add a second log entry.
    QELTTracking::Configure("http://collect.example/", KEY, options);
    QELTTracking::LogEvent("e");
    Advance(5);
    // With an allowed address, pausing and resuming would send pings; here the pause only adds
    // user_engagement to the queue.
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"first_open", "session_start", "e", "user_engagement"}))
        << "the events stay queued";
    int refusals = 0;
    for (const auto& entry : log.Entries()) {
        refusals += entry.message.find("server address refused") != std::string::npos;
    }
    EXPECT_EQ(refusals, 1);

    // Configuring again is enough to recover: the waiting events go out at once, without a flush
    // or a frame.
    QELTTracking::Configure(BASE, KEY, options);
    EXPECT_EQ(To("/v1/events").size(), 1u) << "an allowed address sends the queue";
}

TEST_F(UplinkTest, NothingIsSentWhileTrackingIsDisabled) {
    QELTOptions options = Options();
    options.PingInterval = 1;
    QELTTracking::Init();
    // Switched off before Configure, which would otherwise send its first requests at once.
    QELTTracking::SetEnabled(false);
    QELTTracking::Configure(BASE, KEY, options);
    QELTTracking::LogEvent("e");
    // From here to the fetch, each way of starting a request is tried in turn: flush, timers,
    // pause and resume, and remote config.
    QELTTracking::Flush();
    Advance(120);
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    QELTRemoteConfig::Fetch();
    EXPECT_TRUE(fake->Requests().empty());

    QELTTracking::SetEnabled(true);
    QELTTracking::LogEvent("e");
    QELTTracking::Flush();
    EXPECT_EQ(To("/v1/events").size(), 1u);
    // The batch is in flight at this moment. Its 503 would normally put the events back in the
    // queue, but with tracking off they are discarded.
    QELTTracking::SetEnabled(false);
    AnswerLast("/v1/events", Status(503));
    EXPECT_EQ(Core().QueueLength(), 0u) << "a batch sent before the switch does not come back";
    // Longer than the longest back-off of 300 s, so a retry still waiting would show up.
    Advance(400);
    EXPECT_EQ(To("/v1/events").size(), 1u);
}

TEST_F(UplinkTest, NothingIsSentBeforeConfiguration) {
    QELTTracking::Init();
    // Without a server address the explicit flush, the passing time, and the pause and resume must
    // all stay silent.
    QELTTracking::LogEvent("e");
    QELTTracking::Flush();
    Advance(120);
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    EXPECT_TRUE(fake->Requests().empty());
}

TEST_F(UplinkTest, AnAnswerArrivingAfterTheCoreIsGoneIsIgnored) {
    Start(Options());
    uint64_t old = To("/v1/events").at(0).id;
    QELTTracking::ApplicationPause(true);  // the queue file holds the batch in flight
    QELTTracking::ResetStatics();          // the process is gone; the same uplink serves the next core
    EXPECT_FALSE(IsOpen(old)) << "aborted when the core went away";

    QELTTracking::Init();
    QELTTracking::Configure(BASE, KEY, Options());
    // The transport keeps its list across the reset, so the second entry is the new core's batch.
    ASSERT_EQ(To("/v1/events").size(), 2u);
    // Drains without a frame, so the checks below see the effect of the old answer alone. If it
    // were taken for the new batch's, Uploading would turn false or FailCount would rise.
    engine::MainThread::Drain();  // the old request's (aborted) answer arrives now
    EXPECT_TRUE(uplink->Uploading()) << "the old answer did not end the new batch";
    EXPECT_EQ(uplink->FailCount(), 0);
    EXPECT_EQ(Core().Inflight().size(), 3u) << "first_open, session_start of the old run, then session_start";
    // The new batch's own answer still counts, and completes all three events.
    AnswerLast("/v1/events", Status(200));
    EXPECT_TRUE(Core().Inflight().empty());
}
