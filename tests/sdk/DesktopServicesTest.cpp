/*
 * Checks that the desktop versions of the consent, Firebase, attribution and Android services
 * answer as StandInSettings tells them to. Each test sets the settings with Configure, creates the
 * service, makes a request and then steps the harness, since callbacks and tasks complete on later
 * frames. StandInTimer, tested first, shows the timing rule: work never runs inside the call that
 * schedules it.
 */
#include <optional>
#include <string>

#include "StandInTestSupport.h"
#include "sdk/StandInTimer.h"
#include "sdk/ads/DesktopConsentService.h"
#include "sdk/android/DesktopAppSetIdClient.h"
#include "sdk/android/DesktopNotificationService.h"
#include "sdk/android/DesktopReviewService.h"
#include "sdk/attribution/DesktopAppsFlyerSdk.h"
#include "sdk/firebase/DesktopFirebaseAnalytics.h"
#include "sdk/firebase/DesktopFirebaseApp.h"
#include "sdk/firebase/DesktopFirebaseMessaging.h"
#include "sdk/firebase/DesktopFirebaseRemoteConfig.h"

namespace {

using sdk::StandInSettings;
using Answer = StandInSettings::ConsentAnswer;

// Adds nothing to its base; its own type also serves as the owner type when tests register
// callbacks.
class DesktopServicesTest : public sdk_test::StandInTest {};

TEST_F(DesktopServicesTest, TimerRunsWorkOnTheFirstFrameItIsDue) {
    int ran = 0;
    sdk::StandInTimer::After(0.5, [&] { ++ran; });
    // Adds 10 where the other adds 1, so the sum tells which of the two has run.
    sdk::StandInTimer::After(0.0, [&] { ran += 10; });
    EXPECT_EQ(ran, 0) << "never inside the call";
    harness.Frames(1);
    EXPECT_EQ(ran, 10) << "a zero delay waits one frame";
    // One frame plus 0.4 s is still short of 0.5 s; the next 0.2 s passes it.
    harness.Step(0.4);
    EXPECT_EQ(ran, 10);
    harness.Step(0.2);
    EXPECT_EQ(ran, 11);
}

TEST_F(DesktopServicesTest, ConsentAnswersFromTheSetting) {
    struct Case {
        Answer answer;
        bool updateError, formError, canRequestAds;
    };
    // Denied is a valid answer and no error: both steps succeed and only CanRequestAds is false. A
    // failure in either step also leaves ads disallowed.
    const Case cases[] = {{Answer::Granted, false, false, true},
                          {Answer::Denied, false, false, false},
                          {Answer::UpdateFails, true, false, false},
                          {Answer::FormFails, false, true, false}};
    for (const Case& c : cases) {
        Configure([&](StandInSettings& s) { s.consent = c.answer; });
        auto consent = std::make_shared<sdk::DesktopConsentService>();
        // An empty optional means the callback has not come yet, which a plain bool could not tell
        // from "came without an error".
        std::optional<bool> updateFailed, formFailed;
        consent->RequestConsentInfoUpdate([&](const auto& error) { updateFailed = error.has_value(); });
        harness.Step(0.4);
        ASSERT_TRUE(updateFailed.has_value());
        EXPECT_EQ(*updateFailed, c.updateError);
        // Requested after the update has answered, and also when that update failed, to show that
        // the form step reports its own result.
        consent->LoadAndShowConsentFormIfRequired([&](const auto& error) { formFailed = error.has_value(); });
        harness.Step(0.4);
        ASSERT_TRUE(formFailed.has_value());
        EXPECT_EQ(*formFailed, c.formError);
        EXPECT_EQ(consent->CanRequestAds(), c.canRequestAds);
    }
}

TEST_F(DesktopServicesTest, ConsentWithoutAnswerNeverCompletes) {
    Configure([](StandInSettings& s) { s.consent = Answer::NoAnswer; });
    auto consent = std::make_shared<sdk::DesktopConsentService>();
    bool called = false;
    consent->RequestConsentInfoUpdate([&](const auto&) { called = true; });
    // Far longer than the 0.4 s that is enough for an answer in the previous test.
    harness.Step(30.0);
    EXPECT_FALSE(called);
}

TEST_F(DesktopServicesTest, RemoteConfigServesTheLocalValuesOnlyAfterActivation) {
    Configure([](StandInSettings& s) { s.remoteValues = {{"CHEST_REWARD", "1500"}, {"SHOW_NO_INTERNET", "false"}}; });
    auto config = std::make_shared<sdk::DesktopFirebaseRemoteConfig>();
    // CHEST_REWARD has a default and a remote value, TIME_FREE_SPIN only a default and
    // SHOW_NO_INTERNET only a remote one, so each source can be told apart.
    config->SetDefaults({{"CHEST_REWARD", "1000"}, {"TIME_FREE_SPIN", "43200"}});
    bool fetched = false, changed = false;
    config->Fetch(0, [&](bool ok) { fetched = ok; });
    harness.Frames(1);
    EXPECT_TRUE(fetched);
    EXPECT_EQ(config->GetValue("CHEST_REWARD").LongValue(), 1000) << "fetched values wait for activation";
    // Activation is what puts the fetched values in force: CHEST_REWARD goes from 1000 to 1500 and
    // its source becomes Remote.
    config->Activate([&](bool c) { changed = c; });
    harness.Frames(1);
    EXPECT_TRUE(changed);
    EXPECT_EQ(config->GetValue("CHEST_REWARD").LongValue(), 1500);
    EXPECT_EQ(config->GetValue("CHEST_REWARD").source(), sdk::RemoteConfigValue::Source::Remote);
    EXPECT_EQ(config->GetValue("TIME_FREE_SPIN").source(), sdk::RemoteConfigValue::Source::Default);
    EXPECT_FALSE(config->GetValue("SHOW_NO_INTERNET").BooleanValue());
    // A key with neither a remote nor a default value still returns a value object, marked Static.
    EXPECT_EQ(config->GetValue("MISSING").source(), sdk::RemoteConfigValue::Source::Static);
}

TEST_F(DesktopServicesTest, RemoteConfigWithoutValuesOrOfflineLeavesTheDefaults) {
    Configure([](StandInSettings& s) { s.online = false; });
    auto config = std::make_shared<sdk::DesktopFirebaseRemoteConfig>();
    config->SetDefaults({{"CHEST_REWARD", "1000"}});
    std::optional<bool> fetched;
    config->Fetch(0, [&](bool ok) { fetched = ok; });
    // Activating after a fetch that failed must leave the defaults in force.
    config->Activate([](bool) {});
    harness.Frames(2);
    // Comparing the optional with false also fails if the callback never came.
    EXPECT_EQ(fetched, false);
    EXPECT_EQ(config->GetValue("CHEST_REWARD").source(), sdk::RemoteConfigValue::Source::Default);
}

TEST(RemoteConfigValueTest, ReadsTextsTheServiceWay) {
    using V = sdk::RemoteConfigValue;
    struct Case {
        const char* text;
        bool asBool;
        int64_t asLong;
        double asDouble;
    };
    // "true" in any case shown, "1" and "on" are true, but "42" is not. Numbers may have spaces
    // around them and lose their fraction towards zero, so "-3.9" gives -3 and not -4; a text with
    // letters after the digits, like "12abc", gives 0.
    const Case cases[] = {{"true", true, 0, 0},     {"TRUE", true, 0, 0},    {"1", true, 1, 1},
                          {"on", true, 0, 0},       {"false", false, 0, 0},  {"", false, 0, 0},
                          {"2.75", false, 2, 2.75}, {" 42 ", false, 42, 42}, {"-3.9", false, -3, -3.9},
                          {"12abc", false, 0, 0}};
    for (const Case& c : cases) {
        V value(c.text, V::Source::Remote);
        EXPECT_EQ(value.BooleanValue(), c.asBool) << c.text;
        EXPECT_EQ(value.LongValue(), c.asLong) << c.text;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.asDouble) << c.text;
    }
}

TEST_F(DesktopServicesTest, FirebaseAppAndAnalyticsFollowTheSettings) {
    Configure([](StandInSettings& s) {
        s.firebaseAvailable = false;
        s.appInstanceId = "";
    });
    sdk::DesktopFirebaseApp app;
    std::optional<sdk::FirebaseApp::DependencyStatus> status;
    // The status arrives through a callback, so the optional stays empty until the frames below
    // have run.
    app.CheckAndFixDependencies([&](auto s) { status = s; });
    sdk::DesktopFirebaseAnalytics analytics;
    auto task = analytics.GetAnalyticsInstanceIdAsync();
    harness.Step(0.2);
    EXPECT_EQ(status, sdk::FirebaseApp::DependencyStatus::UnavailableOther);
    EXPECT_TRUE(task->IsFaulted()) << "an empty id setting faults the task";
}

TEST_F(DesktopServicesTest, AttributionReportsTheConversionDataOnceStarted) {
    Configure([](StandInSettings& s) {
        // A text and a boolean; the service hands the data over as one JSON text, which is parsed
        // again below.
        s.conversionData = {{"media_source", "googleadwords_int"}, {"is_first_launch", true}};
        s.conversionSeconds = 0.5;
    });
    auto appsFlyer = std::make_shared<sdk::DesktopAppsFlyerSdk>();
    std::string received;
    // Registered before StartSdk so that the one report can't be missed.
    appsFlyer->onConversionDataSuccess.AddCallback<DesktopServicesTest>(this,
                                                                        [&](const std::string& t) { received = t; });
    appsFlyer->InitSdk("", "", true);
    appsFlyer->StartSdk();
    harness.Step(0.6);
    nlohmann::ordered_json data = sdk::AppsFlyerSdk::CallbackStringToDictionary(received);
    ASSERT_TRUE(data.is_object());
    EXPECT_EQ(data["media_source"], "googleadwords_int");
    // Text that doesn't parse and valid JSON that isn't an object both give null, so callers need
    // a single check.
    EXPECT_TRUE(sdk::AppsFlyerSdk::CallbackStringToDictionary("{broken").is_null());
    EXPECT_TRUE(sdk::AppsFlyerSdk::CallbackStringToDictionary("[1]").is_null());
}

TEST_F(DesktopServicesTest, AndroidServicesAnswerFromTheSettings) {
    Configure([](StandInSettings& s) {
        s.appSetId = "";
        s.notificationPermission = StandInSettings::PermissionAnswer::Denied;
        s.review = StandInSettings::ReviewAnswer::RequestFails;
    });
    std::string error;
    // An empty id setting yields a null result, and the reason is returned through the error text.
    EXPECT_EQ(sdk::DesktopAppSetIdClient().GetAppSetIdInfo(error), nullptr);
    EXPECT_FALSE(error.empty());

    auto notifications = std::make_shared<sdk::DesktopNotificationService>();
    notifications->SendNotification({"title", "text", 0, 0}, 7, "channel");
    // The id given when sending is the key for the status; 8 was never sent and is therefore
    // Unknown.
    EXPECT_EQ(notifications->CheckScheduledNotificationStatus(7), sdk::NotificationService::Status::Scheduled);
    EXPECT_EQ(notifications->CheckScheduledNotificationStatus(8), sdk::NotificationService::Status::Unknown);
    auto permission = notifications->RequestPostPermission();
    // The service is a temporary that is gone after this line, so the returned task has to
    // complete without it.
    auto review = sdk::DesktopReviewService().RequestReviewFlow();
    harness.Frames(1);
    EXPECT_EQ(permission->Result(), sdk::NotificationService::PermissionStatus::Denied);
    EXPECT_FALSE(notifications->HasPostPermission());
    EXPECT_EQ(review->Result().error, sdk::ReviewService::ErrorCode::ErrorRequestingFlow);
    EXPECT_TRUE(log.Contains("\"title\" on channel"));
}

TEST_F(DesktopServicesTest, MessagingDeliversTheTokenWithoutLoggingIt) {
    Configure([](StandInSettings& s) { s.pushToken = "token-123"; });
    auto messaging = std::make_shared<sdk::DesktopFirebaseMessaging>();
    std::vector<std::string> tokens;
    messaging->onTokenReceived.AddCallback<DesktopServicesTest>(this,
                                                                [&](const std::string& t) { tokens.push_back(t); });
    messaging->Register();
    // A second registration must not deliver the token again: exactly one is expected.
    messaging->Register();
    harness.Frames(2);
    EXPECT_EQ(tokens, (std::vector<std::string>{"token-123"}));
    // The token must reach the callback only and not show up in any log line.
    EXPECT_FALSE(log.Contains("token-123"));
}

}  // namespace
