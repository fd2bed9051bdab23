/*
 * Drives the static QELTTracking calls and checks the limits on queue, breadcrumbs and user
 * properties, the on/off switch, and recovery from bad files. LogEvent fills the in-memory queue,
 * CutBatch puts its oldest events in flight, and FinishBatch returns or discards them. Ordinary
 * saves wait for executor.RunAll(), while pausing and disabling write at once, so a test takes one
 * of these routes before it reads a file. Before Configure the queue holds just what a test logs;
 * on a fresh folder Configure puts first_open and session_start ahead of later events.
 */
#include "KitTestSupport.h"
#include "engine/platform/Guid.h"
#include "game/analytics_kit/QELTText.h"

using namespace kit_test;

TEST_F(KitTest, QueueCapDropsTheOldestEvents) {
    QELTTracking::Init();
    // Without Configure no session events take up room, so 2001 events against a cap of 2000 push
    // out n = 1 alone.
    for (int n = 1; n <= 2001; ++n) {
        QELTTracking::LogEvent("e", QELTMap{{"n", n}});
    }
    std::vector<QELTEvent> queue = Core().Queue();
    ASSERT_EQ(queue.size(), 2000u);
    EXPECT_EQ(queue.front()->AsMap().Find("params")->AsMap().Find("n")->AsInt(), 2);
    EXPECT_EQ(queue.back()->AsMap().Find("params")->AsMap().Find("n")->AsInt(), 2001);
}

// The queue file is held to a size in bytes as it is to a count: large events push the
// oldest ones out, the file never grows past the limit and one line says so.
TEST_F(KitTest, QueueByteCapDropsTheOldestEvents) {
    QELTTracking::Init();
    const std::string big(300 * 1024, 'x');
    // Forty events of 300 KiB make about 12 MB but stay far below the count cap of 2000, so
    // whatever is dropped is dropped for its bytes.
    for (int n = 1; n <= 40; ++n) {
        QELTTracking::LogEvent("e", QELTMap{{"n", n}, {"blob", big}});
    }
    std::vector<QELTEvent> queue = Core().Queue();
    ASSERT_LT(queue.size(), 40u);
    EXPECT_GT(queue.size(), 20u);
    EXPECT_EQ(queue.back()->AsMap().Find("params")->AsMap().Find("n")->AsInt(), 40);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "oldest events"));
    QELTTracking::ApplicationPause(true);
    EXPECT_LE(FileText(TrackingImpl::QueueFile).size(), TrackingImpl::MaxQueueBytes);
    EXPECT_EQ(FileJson(TrackingImpl::QueueFile).AsList().size(), Core().Queue().size());
}

// A user property value is copied into every event: a huge one (an attribution id of
// megabytes) is cut, once, and an event stays small.
TEST_F(KitTest, AHugeUserPropertyValueIsCut) {
    QELTTracking::Init();
    const std::string huge(5 * 1024 * 1024, 'a');
    QELTTracking::SetUserProperty("attribution_id", huge);
    QELTTracking::SetUserProperty("attribution_id", huge);  // the same again: no second line
    QELTTracking::LogEvent("e");
    const QELTValue* props = Core().Queue().back()->AsMap().Find("user_props");
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->AsMap().Find("attribution_id")->AsString(), std::string(TrackingImpl::MaxPropertyChars, 'a'));
    EXPECT_LT(QELTJson::Serialize(*Core().Queue().back()).size(), 2 * TrackingImpl::MaxPropertyChars);
    int lines = 0;
    // Each entry adds 0 or 1. The second call must count as unchanged although the stored value is
    // the cut one, or a second line would appear.
    for (const auto& entry : log.Entries()) lines += entry.message.find("attribution_id") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(KitTest, BreadcrumbsKeepTheLast15WithCutParameterText) {
    QELTTracking::Init();
    // The two events logged later push out e1 and e2, so e3 to e15 take places 0 to 12, long takes
    // 13 and app_crash 14.
    for (int n = 1; n <= 15; ++n) {
        QELTTracking::LogEvent("e" + std::to_string(n));
    }
    // 97 units of ASCII, then characters of two units each: the cut at 100 units keeps one
    // and must not split the next.
    std::string emoji;
    for (int i = 0; i < 10; ++i) {
        emoji += "\xf0\x9f\x98\x80";
    }
    // The crumb holds the parameters as JSON text: 9 characters of key and punctuation plus 88
    // make the 97 units. One emoji gives 99 and a second would give 101, so the text ends there,
    // without its closing quote and brace.
    QELTTracking::LogEvent("long", QELTMap{{"text", std::string(88, 'x') + emoji}});
    QELTTracking::LogEvent("app_crash", QELTMap{{"message", "boom"}});

    QELTList crumbs = Core().Crumbs();
    ASSERT_EQ(crumbs.size(), 15u);
    EXPECT_EQ(crumbs.front().AsMap().Find("e")->AsString(), "e3");
    const std::string& p = crumbs[13].AsMap().Find("p")->AsString();
    EXPECT_EQ(p, "{\"text\":\"" + std::string(88, 'x') + "\xf0\x9f\x98\x80");
    EXPECT_EQ(QELTText::Sanitize(p), p) << "the cut leaves valid UTF-8";
    EXPECT_EQ(crumbs[14].AsMap().Find("e")->AsString(), "app_crash");
    // The crumb of app_crash has no parameter text, although the event was logged with a message.
    EXPECT_EQ(crumbs[14].AsMap().Find("p")->AsString(), "");
}

TEST_F(KitTest, UserPropertiesAreReplacedNotEdited) {
    QELTTracking::Init();
    QELTTracking::SetUserProperty("media_source", "organic");
    QELTTracking::LogEvent("before");
    executor.RunAll();
    std::uint64_t writes = Core().Writer().WriteCount();
    QELTTracking::SetUserProperty("media_source", "organic");
    executor.RunAll();
    EXPECT_EQ(Core().Writer().WriteCount(), writes) << "an unchanged value writes nothing";

    QELTTracking::SetUserProperty("media_source", "ads");
    QELTTracking::SetUserProperty("campaign", "spring");
    QELTTracking::SetUserProperty("media_source", std::nullopt);
    QELTTracking::LogEvent("after");
    // An event keeps the properties as they were when it was logged, so the change to ads, the new
    // campaign and the removal by nullopt must not reach back into the first event.
    std::vector<QELTEvent> queue = Core().Queue();
    EXPECT_EQ(QELTJson::Serialize(*queue[0]->AsMap().Find("user_props")), "{\"media_source\":\"organic\"}");
    EXPECT_EQ(QELTJson::Serialize(*queue[1]->AsMap().Find("user_props")), "{\"campaign\":\"spring\"}");
    executor.RunAll();
    EXPECT_EQ(QELTJson::Serialize(*FileJson(TrackingImpl::StateFile).AsMap().Find("user_props")),
              "{\"campaign\":\"spring\"}");
}

TEST_F(KitTest, ServerAddressIsTrimmed) {
    // Pairs of given and expected address. White space goes from both ends, including U+3000
    // (three bytes in UTF-8), then trailing slashes and one /v1/events ending; an address that
    // carries it twice keeps the first. Other paths such as /base stay.
    const std::pair<const char*, const char*> cases[] = {
        {"  https://h.example/v1/events/ ", "https://h.example"},
        {"https://h.example///", "https://h.example"},
        {"https://h.example/v1/events/v1/events", "https://h.example/v1/events"},
        {"https://h.example/base", "https://h.example/base"},
        {"\xe3\x80\x80https://h.example\t", "https://h.example"},
        {"", ""},
    };
    QELTTracking::Init();
    for (auto [given, kept] : cases) {
        QELTTracking::Configure(given, "k");
        EXPECT_EQ(QELTTracking::ServerUrl(), kept) << given;
    }
}

TEST_F(KitTest, DisablingForgetsQueueAndBatchInFlight) {
    QELTTracking::Init();
    QELTTracking::Configure("https://collect.example", "k");
    // With the two events from Configure the queue holds seven. Cutting three leaves four waiting
    // and three in flight, so disabling has both places to clear.
    for (int n = 0; n < 5; ++n) {
        QELTTracking::LogEvent("e");
    }
    ASSERT_EQ(Core().CutBatch(3).size(), 3u);
    int flushes = uplink->flushes;

    QELTTracking::SetEnabled(false);
    EXPECT_EQ(FileText(TrackingImpl::QueueFile), "[]") << "rewritten at once";
    EXPECT_NE(FileText(TrackingImpl::StateFile).find("\"enabled\":false"), std::string::npos);
    // True asks for the batch to return to the queue, as after a failed upload.
    Core().FinishBatch(true);
    EXPECT_TRUE(Core().Queue().empty()) << "a failed upload cannot bring the batch back";
    QELTTracking::LogEvent("while-off");
    QELTTracking::Flush();
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationPause(false);
    Advance(20);
    EXPECT_TRUE(Core().Queue().empty());
    EXPECT_TRUE(Core().Inflight().empty());
    EXPECT_EQ(uplink->flushes, flushes);
    EXPECT_TRUE(uplink->pings.empty());

    QELTTracking::SetEnabled(true);
    QELTTracking::LogEvent("back-on");
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"back-on"});
}

TEST_F(KitTest, BatchInFlightStaysInTheQueueFileAndReturnsOnFailure) {
    QELTTracking::Init();
    QELTTracking::Configure("https://collect.example", "k");
    for (int n = 0; n < 3; ++n) {
        QELTTracking::LogEvent("e" + std::to_string(n));
    }
    std::vector<QELTEvent> batch = Core().CutBatch(4);
    ASSERT_EQ(batch.size(), 5u - 1) << "first_open, session_start, e0, e1";
    EXPECT_TRUE(Core().CutBatch(4).empty()) << "one batch at a time";
    QELTTracking::LogEvent("late");
    engine::Clock::AdvanceMs(1000);
    QELTTracking::ApplicationPause(true);
    // The batch must be in the file too, ahead of the waiting events, so that a process killed
    // during the upload does not lose it.
    QELTValue file = FileJson(TrackingImpl::QueueFile);
    ASSERT_EQ(file.AsList().size(), 7u) << "batch of 4, then e2, late, user_engagement";
    EXPECT_EQ(file.AsList()[0].AsMap().Find("event_name")->AsString(), "first_open");
    Core().FinishBatch(true);
    EXPECT_EQ(QueuedNames(),
              (std::vector<std::string>{"first_open", "session_start", "e0", "e1", "e2", "late", "user_engagement"}));
    // False ends the batch for good: first_open and session_start are discarded and e0 moves to
    // the front.
    ASSERT_EQ(Core().CutBatch(2).size(), 2u);
    Core().FinishBatch(false);
    EXPECT_EQ(QueuedNames().front(), "e0");
}

TEST_F(KitTest, DisabledStateDropsAQueueLeftOnDisk) {
    QELTTracking::Init();
    QELTTracking::LogEvent("kept");
    QELTTracking::ApplicationPause(true);
    // A kill between the two synchronous writes of SetEnabled(false): the state says
    // disabled, the queue file still holds events.
    std::string queueText = FileText(TrackingImpl::QueueFile);
    QELTTracking::SetEnabled(false);
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File(TrackingImpl::QueueFile), queueText));
    Restart();
    EXPECT_FALSE(QELTTracking::IsEnabled());
    EXPECT_TRUE(Core().Queue().empty());
}

TEST_F(KitTest, BadFilesGiveSafeDefaultsAndAreKeptAside) {
    // The files are bad in different ways: the state is JSON broken off midway, the queue is valid
    // JSON of the wrong type. Nothing is rescued from the state, so u-9 gives way to a new GUID.
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File(TrackingImpl::StateFile), "{\"user_id\":\"u-9\",\"session"));
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File(TrackingImpl::QueueFile), "{\"not\":\"a list\"}"));
    QELTTracking::Init();
    EXPECT_TRUE(engine::Guid::IsValid(QELTTracking::UserId()));
    EXPECT_EQ(QELTTracking::SessionNumber(), 0);
    EXPECT_TRUE(Core().Queue().empty());
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    }
    EXPECT_EQ(aside, 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, TrackingImpl::StateFile));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, TrackingImpl::QueueFile));
}

TEST_F(KitTest, LoadedQueueKeepsWellFormedEventsTrimmedToTheCap) {
    std::string text = "[1,\"x\",null,{\"event_name\":\"no id\"},{\"event_id\":\"\",\"event_name\":\"empty id\"}";
    for (int n = 0; n < 2005; ++n) {
        text += ",{\"event_id\":\"id-" + std::to_string(n) + "\",\"event_name\":\"e\"}";
    }
    text += "]";
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File(TrackingImpl::QueueFile), text));
    // State fields are judged one by one: text in session_number gives 0, while the valid user_id
    // is kept.
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File(TrackingImpl::StateFile),
                                          "{\"user_id\":\"u-2\",\"session_number\":\"seven\",\"enabled\":1}"));
    QELTTracking::Init();
    std::vector<QELTEvent> queue = Core().Queue();
    ASSERT_EQ(queue.size(), 2000u);
    // Of the 2005 good events the oldest five, id-0 to id-4, are trimmed to the cap. They do not
    // count as malformed, or the warning would say 10.
    EXPECT_EQ(queue.front()->AsMap().Find("event_id")->AsString(), "id-5");
    EXPECT_EQ(QELTTracking::UserId(), "u-2");
    EXPECT_EQ(QELTTracking::SessionNumber(), 0);
    EXPECT_TRUE(QELTTracking::IsEnabled()) << "a non-boolean counts as enabled";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "dropped 5 malformed events"));
}

TEST_F(KitTest, UnwritableFolderLeavesTheKitRunning) {
    // A plain file stands where the parent folder should be, so no folder can be created below it
    // and saves have nowhere to go.
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File("blocker"), "a file, not a folder"));
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(TestHost(dir.File("blocker") + "/kit", &executor, uplink));
    QELTTracking::Init();
    QELTTracking::Configure("", "");
    QELTTracking::LogEvent("e");
    Advance(3);
    executor.RunAll();
    QELTTracking::ApplicationPause(true);
    QELTTracking::ApplicationQuit();
    // Quitting straight after the pause adds no second user_engagement.
    EXPECT_EQ(Core().Queue().size(), 4u) << "first_open, session_start, e, user_engagement";
}
