// The kit against damaged files and hostile values: a kill between its two saves at start-up,
// counters at their end, an API key that would inject a header, oversized names.
#include <climits>

#include "KitTestSupport.h"

using namespace kit_test;

namespace {

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// A first launch killed right after its start-up saves keeps "first_open"; one killed between
// the queue and the state save neither loses it nor sends it twice.
TEST_F(KitTest, AKillRightAfterTheFirstLaunchNeitherLosesNorRepeatsFirstOpen) {
    QELTTracking::Init();
    QELTTracking::Configure("", "", {});
    executor.RunAll();  // the start-up saves, no frame later
    const std::string stateAfterStart = FileText(TrackingImpl::StateFile);
    ASSERT_EQ(FileJson(TrackingImpl::StateFile).AsMap().Find("session_number")->AsInt(), 1);

    // Killed here: the next launch finds the first open queued.
    Restart();
    QELTTracking::Configure("", "", {});
    EXPECT_EQ(Count(QueuedNames(), "first_open"), 1);
    EXPECT_EQ(Core().SessionNumber, 2);

    // Killed after the queue and before the state of a start reached the disk: the state still
    // counts the session before; the queued events carry the count on.
    executor.RunAll();
    engine::File::WriteAtomic(dir.File(TrackingImpl::StateFile), stateAfterStart);
    Restart();
    EXPECT_EQ(Core().SessionNumber, 2) << "caught up from the queued events";
    QELTTracking::Configure("", "", {});
    EXPECT_EQ(Core().SessionNumber, 3);
    EXPECT_EQ(Count(QueuedNames(), "first_open"), 1);
    EXPECT_EQ(Count(QueuedNames(), "session_start"), 3);
}

TEST_F(KitTest, TheSessionNumberSaturatesAndNeverWrapsIntoAFirstOpen) {
    for (std::int64_t stored : {std::int64_t{INT32_MAX} - 1, std::int64_t{INT32_MAX}}) {
        SCOPED_TRACE(stored);
        engine::File::Remove(dir.File(TrackingImpl::QueueFile));
        engine::File::WriteAtomic(dir.File(TrackingImpl::StateFile),
                                  "{\"user_id\":\"u\",\"session_number\":" + std::to_string(stored) + "}");
        Restart();
        QELTTracking::Configure("", "", {});
        EXPECT_EQ(Core().SessionNumber, INT32_MAX);
        EXPECT_EQ(Count(QueuedNames(), "first_open"), 0);
        executor.RunAll();
        EXPECT_EQ(FileJson(TrackingImpl::StateFile).AsMap().Find("session_number")->AsInt(), INT32_MAX);
    }
}

TEST_F(KitTest, AnApiKeyWithControlCharactersIsRefusedAndNothingIsSent) {
    QELTTracking::Init();
    for (const char* key : {"key\r\nX-Injected: 1", "key\n", "k\x01y"}) {
        log.Clear();
        QELTTracking::Configure("https://collect.example", key, {});
        EXPECT_FALSE(Core().CanSend()) << key;
        EXPECT_EQ(Core().ApiKeyValue, "");
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "API key")) << key;
    }
    QELTTracking::Configure("https://collect.example", "good-key", {});
    EXPECT_TRUE(Core().CanSend());
    EXPECT_EQ(Core().ApiKeyValue, "good-key");
}

// The crash marker is rewritten every few seconds: what it keeps of names is bounded.
TEST_F(KitTest, TheCrashMarkerKeepsBoundedNames) {
    QELTTracking::Init();
    QELTTracking::Configure("", "", {});
    const std::string longName(5000, 's');
    QELTTracking::ScreenView(longName);
    QELTTracking::LogEvent(std::string(5000, 'e'));
    QELTTracking::ApplicationPause(true);
    const QELTMap marker = FileJson(TrackingImpl::RunFile).AsMap();
    EXPECT_EQ(marker.Find("screen")->AsString(), std::string(TrackingImpl::SCREEN_NAME_CHARS, 's'));
    for (const QELTValue& crumb : marker.Find("crumbs")->AsList()) {
        EXPECT_LE(crumb.AsMap().Find("e")->AsString().size(), TrackingImpl::CRUMB_NAME_CHARS);
    }
    EXPECT_LT(FileText(TrackingImpl::RunFile).size(), 8000u);
}

}  // namespace
