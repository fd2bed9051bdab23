/*
 * Checks the rules of the public tracking calls with a test uplink and a clock moved by hand.
 * Calls made before Init or from a worker wait in a queue until a frame runs on the main thread
 * after Init, while calls on the main thread after Init run at once. The later tests cover how
 * Configure creates the core, raises its handlers and corrects its options.
 */
#include <thread>

#include "KitTestSupport.h"

using namespace kit_test;

TEST_F(KitTest, BeforeInitNothingIsCreatedAndCallsWait) {
    EXPECT_FALSE(QELTTracking::IsConfigured());
    EXPECT_EQ(QELTTracking::UserId(), "");
    EXPECT_EQ(QELTTracking::SessionNumber(), 0);
    EXPECT_EQ(QELTTracking::Core(), nullptr) << "reading a property creates nothing";

    QELTTracking::LogEvent("early");
    QELTTracking::SetUserProperty("campaign", "spring");
    // A frame without Init must leave both calls waiting and create no core.
    QELTTracking::RunFrame();
    EXPECT_EQ(QELTTracking::PendingCallCount(), 2u);
    EXPECT_EQ(QELTTracking::Core(), nullptr);

    // The clock moves between the call and its replay, so a stamp taken at replay would read
    // START_MS + 500.
    engine::Clock::AdvanceMs(500);
    QELTTracking::Init();
    QELTTracking::RunFrame();
    ASSERT_EQ(Core().Queue().size(), 1u);
    const QELTMap& record = Core().Queue()[0]->AsMap();
    EXPECT_EQ(record.Find("client_ts")->AsInt(), START_MS) << "stamped at the call";
    EXPECT_EQ(QELTJson::Serialize(*record.Find("params")), "{}");
    EXPECT_EQ(QELTTracking::UserProps().Find("campaign")->AsString(), "spring");
}

TEST_F(KitTest, InitOffTheMainThreadIsRefused) {
    std::thread([] { QELTTracking::Init(); }).join();
    EXPECT_EQ(QELTTracking::Core(), nullptr);
    // The call is queued, not lost: its URL shows up below once Init and a frame have run on the
    // main thread.
    std::thread([] { QELTTracking::Configure("https://collect.example", "k"); }).join();
    EXPECT_EQ(QELTTracking::Core(), nullptr) << "a worker cannot become the main thread";
    QELTTracking::Init();
    QELTTracking::RunFrame();
    EXPECT_EQ(QELTTracking::ServerUrl(), "https://collect.example") << "the queued Configure ran on the main thread";
}

TEST_F(KitTest, CallsFromAWorkerRunAtTheNextFrameWithCallTimeStampAndCopiedValues) {
    QELTTracking::Init();
    QELTMap params{{"list", QELTList{1, 2}}, {"name", "before"}};
    std::thread([&params] {
        QELTTracking::LogEvent("from-worker", params);
        // The map is changed after the call but before the frame, so the record can show the old
        // values only if they were copied during the call.
        params.Set("name", "after");
        params.Set("list", QELTList{9});
    }).join();
    EXPECT_TRUE(Core().Queue().empty()) << "not recorded before the frame";
    engine::Clock::AdvanceMs(40);
    QELTTracking::RunFrame();
    ASSERT_EQ(Core().Queue().size(), 1u);
    const QELTMap& record = Core().Queue()[0]->AsMap();
    EXPECT_EQ(record.Find("client_ts")->AsInt(), START_MS);
    EXPECT_EQ(QELTJson::Serialize(*record.Find("params")), "{\"list\":[1,2],\"name\":\"before\"}");

    QELTTracking::LogEvent("on-main");
    EXPECT_EQ(Core().Queue().size(), 2u) << "a call on the main thread runs at once";
}

TEST_F(KitTest, AFailingQueuedCallDoesNotStopTheOthers) {
    QELTTracking::Init();
    QELTTracking::Configure("https://collect.example", "k");
    // Set after Configure, so the queued Flush between the two events is the one meant to throw.
    uplink->throwOnFlush = true;
    std::thread([] {
        QELTTracking::LogEvent("one");
        QELTTracking::Flush();
        QELTTracking::LogEvent("two");
    }).join();
    QELTTracking::RunFrame();
    std::vector<std::string> names = QueuedNames();
    // Configure has already recorded events of its own, so the comparison takes just the last two
    // names.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "flush failed"));
}

TEST_F(KitTest, ConfigureUsesDefaultsAndRaisesConfiguredEveryTime) {
    int raised = 0;
    int id = QELTTracking::AddConfiguredHandler([&raised] { ++raised; });
    QELTTracking::Configure("https://collect.example", "k");
    ASSERT_NE(QELTTracking::Core(), nullptr) << "Configure before Init creates the core";
    const QELTOptions& o = Core().Options();
    EXPECT_EQ(o.FlushInterval, 15);
    EXPECT_EQ(o.BatchSize, 50);
    EXPECT_EQ(o.MaxQueue, 2000);
    EXPECT_EQ(o.SessionTimeoutSec, 1800);
    EXPECT_EQ(o.PingInterval, 60);
    EXPECT_TRUE(o.CaptureErrors);
    QELTTracking::Init();
    QELTTracking::Configure("https://collect.example", "k");
    // One raise came from the Configure before Init and one from the Configure after it; Init
    // itself raised none.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(QELTTracking::SessionNumber(), 1) << "a second Configure starts no session";
    QELTTracking::RemoveConfiguredHandler(id);
    QELTTracking::Configure("https://collect.example", "k");
    EXPECT_EQ(raised, 2);
}

TEST_F(KitTest, OptionsOutOfRangeAreCorrected) {
    QELTOptions options;
    options.BatchSize = 0;
    options.MaxQueue = -5;
    // NaN compares false with everything, so a plain lower-bound test would let it through. It
    // must become the default 15, while 0 and -5 are raised to 1.
    options.FlushInterval = std::numeric_limits<float>::quiet_NaN();
    QELTTracking::Configure("https://collect.example", "k", options);
    EXPECT_EQ(Core().Options().BatchSize, 1);
    EXPECT_EQ(Core().Options().MaxQueue, 1);
    EXPECT_EQ(Core().Options().FlushInterval, 15);
    EXPECT_EQ(Core().Queue().size(), 1u) << "session_start only: the cap is one";
}
