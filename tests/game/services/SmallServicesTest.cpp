/*
 * Checks the smaller services one by one: daily notifications, the in-app review, analytics
 * set-up, log privacy, the logger, the network state and component registration. Tests on the
 * shared fixture add a component or call a static entry point, complete the recorded asynchronous
 * tasks by hand and step a frame so the results are taken up. Plain functions and the logger are
 * tested without the fixture. Several tests change static state and put it back at the end,
 * because it outlasts a single test.
 */
#include "ServicesTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Guid.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/AppLogger.h"
#include "game/services/AdsManager.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/GameServices.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/NetworkUtil.h"
#include "game/services/NotificationManager.h"
#include "game/services/QELTBISetup.h"

namespace {

using game::NotificationManager;
using services_test::ServicesTest;
using Status = sdk::NotificationService::Status;
using ReviewError = sdk::ReviewService::ErrorCode;

constexpr int64_t HOUR_MS = 3'600'000;

// Converts calendar fields straight to ticks with no zone offset, so the results can be compared
// with the local times the notification code produces.
int64_t LocalTicksAt(int year, int month, int day, int hour, int minute, int second) {
    engine::CivilTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return engine::Clock::CivilToTicks(t);
}

using SmallServicesTest = ServicesTest;

TEST(NotificationTimeTest, TheFirstNotificationIsTheNextEighteenHundred) {
    const int64_t sameDay = LocalTicksAt(2026, 3, 1, 18, 0, 0);
    // One second before 18:00 still gives the same day.
    EXPECT_EQ(NotificationManager::FirstFireTime(LocalTicksAt(2026, 3, 1, 17, 59, 59)), sameDay);
    EXPECT_EQ(NotificationManager::FirstFireTime(LocalTicksAt(2026, 3, 1, 0, 0, 0)), sameDay);
    // Exactly 18:00 already counts as past: the result is strictly later than the time passed in,
    // so it moves to the next day.
    EXPECT_EQ(NotificationManager::FirstFireTime(LocalTicksAt(2026, 3, 1, 18, 0, 0)),
              LocalTicksAt(2026, 3, 2, 18, 0, 0));
    // Adding a day has to carry into the month and the year.
    EXPECT_EQ(NotificationManager::FirstFireTime(LocalTicksAt(2026, 12, 31, 23, 0, 0)),
              LocalTicksAt(2027, 1, 1, 18, 0, 0));
}

TEST_F(SmallServicesTest, TheDailyNotificationIsScheduledOnlyWhenNoneExists) {
    // The first number is midnight UTC on 1 January 2026. Seventeen hours later it is 17:00 UTC,
    // and the two-hour offset makes it 19:00 local, past 18:00. The first notification is thus due
    // on 2 January; working in UTC would wrongly give 1 January. The clock is fixed first because
    // scheduling happens as the component is added.
    engine::Clock::SetFixed(1767225600000 + 17 * HOUR_MS, 2 * 3600);  // 19:00 local
    engine::GameObject::Create("notifications").AddComponent<NotificationManager>();
    ASSERT_EQ(notifications->sent.size(), 1u);
    const auto& sent = notifications->sent[0];
    EXPECT_EQ(sent.id, 1000);
    EXPECT_EQ(sent.channelId, "notification-18h");
    EXPECT_EQ(sent.notification.title, "Time to relax with BLASTORIA now!");
    EXPECT_EQ(sent.notification.text, "Let's play and enjoy");
    EXPECT_EQ(sent.notification.fireTimeLocalTicks, LocalTicksAt(2026, 1, 2, 18, 0, 0));
    EXPECT_EQ(sent.notification.repeatIntervalTicks, engine::Clock::TICKS_PER_DAY);
    ASSERT_EQ(notifications->channels.size(), 1u);
    EXPECT_EQ(notifications->channels[0].name, "Channel 18h");
    EXPECT_EQ(notifications->channels[0].importance, 3);
    EXPECT_EQ(notifications->channels[0].description, "Generic notifications");

    // Both a waiting and an already delivered notification count as existing, so the two further
    // components must send nothing.
    for (Status status : {Status::Scheduled, Status::Delivered}) {
        notifications->status = status;
        engine::GameObject::Create("again").AddComponent<NotificationManager>();
    }
    EXPECT_EQ(notifications->sent.size(), 1u) << "an existing notification is left alone";
}

TEST_F(SmallServicesTest, PermissionIsAskedFromTheSecondLaunchUntilGranted) {
    // Each added component counts as one launch. The first raises the stored count to 1 and asks
    // for nothing.
    engine::GameObject::Create("first").AddComponent<NotificationManager>();
    EXPECT_TRUE(notifications->permissionRequests.empty());
    EXPECT_EQ(engine::SettingsStore::GetInt(NotificationManager::PREF_LAUNCH_COUNT), 1);
    engine::GameObject::Create("second").AddComponent<NotificationManager>();
    EXPECT_EQ(notifications->permissionRequests.size(), 1u);
    notifications->permissionRequests[0]->SetResult(sdk::NotificationService::PermissionStatus::Denied);
    // The frame lets the refusal be taken up before the next launch decides whether to ask again.
    harness.Frames(1);
    engine::GameObject::Create("third").AddComponent<NotificationManager>();
    EXPECT_EQ(notifications->permissionRequests.size(), 2u) << "a refusal is asked again";
    // Once permission is granted the requests stop at two, yet the launch count still goes on to
    // 4.
    notifications->allowed = true;
    engine::GameObject::Create("fourth").AddComponent<NotificationManager>();
    EXPECT_EQ(notifications->permissionRequests.size(), 2u);
    EXPECT_EQ(engine::SettingsStore::GetInt(NotificationManager::PREF_LAUNCH_COUNT), 4);
}

TEST_F(SmallServicesTest, TheLaunchCountSaturatesAtTheIntMaximum) {
    // One below the maximum, so the first launch reaches INT_MAX and the second has to stay there.
    // A plain increment would overflow a signed int, which is undefined behaviour.
    engine::SettingsStore::SetInt(NotificationManager::PREF_LAUNCH_COUNT, INT_MAX - 1);
    engine::GameObject::Create("first").AddComponent<NotificationManager>();
    EXPECT_EQ(engine::SettingsStore::GetInt(NotificationManager::PREF_LAUNCH_COUNT), INT_MAX);
    engine::GameObject::Create("second").AddComponent<NotificationManager>();
    EXPECT_EQ(engine::SettingsStore::GetInt(NotificationManager::PREF_LAUNCH_COUNT), INT_MAX);
}

TEST_F(SmallServicesTest, TheReviewFallsBackToTheStorePageOnEitherError) {
    struct Case {
        ReviewError request, launch;
        bool opened;
        const char* logged;
    };
    const Case cases[] = {
        {ReviewError::NoError, ReviewError::NoError, false, "InAppReviewManager - Android review success"},
        {ReviewError::ErrorRequestingFlow, ReviewError::NoError, true,
         "InAppReviewManager - Android review fail:ErrorRequestingFlow"},
        {ReviewError::NoError, ReviewError::ErrorLaunchingFlow, true,
         "InAppReviewManager - Android review fail:ErrorLaunchingFlow"},
    };
    auto* manager = engine::GameObject::Create("review").AddComponent<game::InAppReviewManager>();
    EXPECT_EQ(game::InAppReviewManager::instance.Get(), manager);
    for (const Case& c : cases) {
        urls->opened.clear();
        // The kit's queue keeps growing over the cases, so each case measures only what it adds,
        // while the list of opened pages is simply cleared.
        size_t kitBefore = KitNames().size();
        manager->Rate();
        // Completes the request with an error code and the value 11, which must come back
        // unchanged in the launch call.
        review->requests.back()->SetResult({c.request, 11});
        harness.Frames(1);
        // A launch exists only if the request succeeded; after a failed request there is no new
        // launch to complete.
        if (c.request == ReviewError::NoError) {
            EXPECT_EQ(review->launchedWith.back(), 11);
            review->launches.back()->SetResult({c.launch, 0});
            harness.Frames(1);
        }
        EXPECT_EQ(urls->opened.size(), c.opened ? 1u : 0u) << c.logged;
        if (c.opened) {
            EXPECT_EQ(urls->opened[0],
                      std::string(game::InAppReviewManager::DEFAULT_STORE_PAGE) + engine::Device::packageName);
        }
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        // A successful review records one kit event, and a fallback to the store page records
        // none.
        EXPECT_EQ(KitNames().size() - kitBefore, c.opened ? 0u : 1u) << c.logged;
    }
    // The first case is the successful one, so its event stands at the front of the queue.
    EXPECT_EQ(KitNames().front(), "IMPRESSION_BTN_IMPRESSION_IN_APP_REVIEW");
}

TEST_F(SmallServicesTest, KitSetUpKeepsOrMakesTheAnalyticsUserId) {
    // A valid stored id must be taken over by the kit as it is. It has to be stored before Init,
    // as do the address and the key.
    engine::SettingsStore::SetString(game::QELTBISetup::PREF_FIREBASE_UID, "11111111-2222-4333-8444-555555555555");
    game::QELTBISetup::serverUrl = "https://collect.test";
    game::QELTBISetup::apiKey = "0123456789abcdef0123456789ABCDEF";
    game::QELTBISetup::Init();
    EXPECT_EQ(game::analytics::QELTTracking::UserId(), "11111111-2222-4333-8444-555555555555");
    EXPECT_EQ(game::analytics::QELTTracking::ServerUrl(), "https://collect.test");
    EXPECT_FALSE(log.Contains("0123456789abcdef0123456789ABCDEF")) << "the key is never logged";

    engine::SettingsStore::SetString(game::QELTBISetup::PREF_FIREBASE_UID, "");
    // The save count is taken after the id has been blanked, so the check below sees exactly the
    // one save made for the new id. Calling EnsureUserId again must return that id, not make
    // another.
    int saves = engine::SettingsStore::SaveCount();
    std::string made = game::QELTBISetup::EnsureUserId();
    EXPECT_TRUE(engine::Guid::IsValid(made));
    EXPECT_EQ(made, engine::SettingsStore::GetString(game::QELTBISetup::PREF_FIREBASE_UID));
    EXPECT_EQ(engine::SettingsStore::SaveCount(), saves + 1);
    EXPECT_EQ(game::QELTBISetup::EnsureUserId(), made);
    // These fields are static, so they are emptied to keep the values from reaching later tests.
    game::QELTBISetup::serverUrl.clear();
    game::QELTBISetup::apiKey.clear();
}

TEST_F(SmallServicesTest, IdentifiersNeverReachTheLog) {
    const std::string appInstanceId = "instance-secret-1";
    const std::string attributionId = "af-secret-2";
    const std::string appSetIdValue = "appset-secret-3";
    game::ServiceHooks::Reset();  // the default user-property path, which logs nothing of its own
    engine::GameObject& services = engine::GameObject::Create("services");
    services.AddComponent<game::AdsManager>()->m_rewardedId = "unit";
    services.AddComponent<game::AppsflyerManager>()->isDebug = false;
    appsFlyer->appsFlyerId = attributionId;
    game::SystemController::firebaseReady = true;
    game::SystemController::InitAppsflyer();
    game::SystemController::InitAds();
    // The identifier tasks are looked up only after this frame, and at(0) throws if one was not
    // started.
    harness.Frames(1);
    firebase->instanceIdTasks.at(0)->SetResult(appInstanceId);
    appSetId->tasks.at(0)->SetResult(appSetIdValue);
    harness.Frames(3);
    // Shows first that all three identifiers reached their destinations. Without this, the log
    // search below would also pass if they had never been handled at all.
    EXPECT_EQ(mediation->userIds, (std::vector<std::string>{appInstanceId}));
    EXPECT_EQ(KitUserProperty("attribution_id"), attributionId);
    EXPECT_EQ(KitUserProperty("vendor_id"), appSetIdValue);
    for (const auto& entry : log.Entries()) {
        for (const std::string& id : {appInstanceId, attributionId, appSetIdValue}) {
            EXPECT_EQ(entry.message.find(id), std::string::npos) << entry.message;
        }
    }
}

TEST(AppLoggerTest, WritesColourTaggedOrdinaryLinesBehindItsSwitches) {
    engine::LogCapture log;
    game::AppLogger::Info("a");
    game::AppLogger::Debug("b");
    game::AppLogger::Error("c");
    // The switch is static, so it is turned back on right after the one line it should suppress.
    game::AppLogger::m_showDebug = false;
    game::AppLogger::Debug("hidden");
    game::AppLogger::m_showDebug = true;
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        // Even the error line goes out as an ordinary log entry; only the coloured tag in the text
        // marks its level.
        EXPECT_EQ(entry.type, engine::LogType::Log);
        lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=white>INFO:</color> a", "<color=orange>DEBUG:</color> b",
                                               "<color=red>ERROR:</color> c"}));
    // Any text is masked, but an empty identifier stays empty, so a log line still shows whether
    // there was one.
    EXPECT_EQ(game::AppLogger::Identifier("id-1"), "<hidden>");
    EXPECT_EQ(game::AppLogger::Identifier(""), "");
}

TEST(NetworkUtilTest, FollowsTheReportedReachability) {
    using R = engine::NetworkReachability;
    const std::pair<R, const char*> cases[] = {{R::NotReachable, "offline"},
                                               {R::ReachableViaCarrierDataNetwork, "online"},
                                               {R::ReachableViaLocalAreaNetwork, "online"}};
    for (const auto& [reachability, state] : cases) {
        engine::Application::internetReachability = reachability;
        // Compares the characters; the function returns a C string, and EXPECT_EQ would compare
        // the pointers.
        EXPECT_STREQ(game::NetworkUtil::ConnectionState(), state);
    }
    // Reachability is static too, so it is reset to keep the last case from affecting other tests.
    engine::Application::Reset();
}

}  // namespace

namespace {

TEST(GameServicesTest, TemplatesCanNameTheServiceComponents) {
    // Registration must come before the lookups, which go by exact name as text. Renaming a
    // component therefore breaks this list at run time, not at compile time.
    game::GameServices::RegisterComponents();
    for (const char* name : {"AdsManager", "AppOpenAdManager", "AppsflyerManager", "InAppReviewManager",
                             "NotificationManager", "TrackingManager"}) {
        EXPECT_TRUE(engine::ComponentRegistry::Has(name)) << name;
    }
}

}  // namespace
