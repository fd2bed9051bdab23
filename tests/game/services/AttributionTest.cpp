/*
 * Tests the attribution client and the app set id lookup against recording services. After
 * InitAppsflyer the service is started at once, while the user properties wait until Firebase is
 * ready. Conversion data arrives later as text and is turned into user properties and, on a first
 * launch, one analytics event. The lookup is also tested directly, with its failure, its timeout
 * and a missing callback.
 */
#include "ServicesTestSupport.h"
#include "game/services/AppSetIdProvider.h"
#include "game/services/AppsflyerManager.h"

namespace {

using game::AppSetIdProvider;
using game::AppsflyerManager;
using services_test::ServicesTest;

class AttributionTest : public ServicesTest {
protected:
    AppsflyerManager& Make() {
        auto* manager = engine::GameObject::Create("appsflyer").AddComponent<AppsflyerManager>();
        // The keys are filled in after creation but before InitAppsflyer, which hands the
        // developer key to the service.
        manager->devKey = "dev-key";
        manager->appID = "app-id";
        return *manager;
    }
    std::string Property(const std::string& name) const {
        // Goes through every recorded write and keeps the last one. The "<unset>" start value
        // separates a property that was never written from one written as empty.
        std::string value = "<unset>";
        for (const auto& [key, v] : userProperties) {
            if (key == name) value = v;
        }
        return value;
    }
};

TEST_F(AttributionTest, StartsTheServiceThenSetsTheIdsOnceFirebaseIsReady) {
    Make();
    appsFlyer->appsFlyerId = "af-123";
    game::SystemController::InitAppsflyer();
    // The host is set once, with an empty prefix and the default host name.
    EXPECT_EQ(appsFlyer->hosts,
              (std::vector<std::pair<std::string, std::string>>{{"", AppsflyerManager::DEFAULT_HOST}}));
    EXPECT_EQ(appsFlyer->calls, (std::vector<std::string>{"InitSdk", "StartSdk"}));
    EXPECT_EQ(appsFlyer->devKey, "dev-key");
    EXPECT_TRUE(appsFlyer->conversionListener);

    harness.Frames(10);
    EXPECT_TRUE(userProperties.empty()) << "waits for Firebase without limit";
    // Readiness is noticed on the next frame: the attribution id is set then, and the app set id
    // is requested. That second id has its own task, so it follows once the test completes it.
    game::SystemController::firebaseReady = true;
    harness.Frames(1);
    EXPECT_EQ(Property("attribution_id"), "af-123");
    ASSERT_EQ(appSetId->tasks.size(), 1u);
    appSetId->tasks[0]->SetResult("app-set-9");
    harness.Frames(1);
    EXPECT_EQ(Property("vendor_id"), "app-set-9");
}

TEST_F(AttributionTest, ConversionDataBecomesUserPropertiesAndTheFirstLaunchEvent) {
    struct Case {
        const char* data;
        const char* camp;
        const char* mediaSource;
        bool firstLaunchEvent;
    };
    // A missing camp becomes "NONE", a missing or empty media source becomes "organic", and the
    // number 7 becomes "7". First launch is accepted as a boolean true or the exact text "True",
    // so the lower-case "true" sends no event. Text that is not JSON still resets camp; its null
    // media source skips that check.
    const Case cases[] = {
        {R"({"camp": "spring", "media_source": "fb", "campaign": "c1", "af_status": "Non-organic", "is_first_launch": "True"})",
         "spring", "fb", true},
        {R"({"is_first_launch": true})", "NONE", "organic", true},
        {R"({"media_source": "", "is_first_launch": "true"})", "NONE", "organic", false},
        {R"({"camp": 7, "is_first_launch": false})", "7", "organic", false},
        {"not json", "NONE", nullptr, false},
    };
    AppsflyerManager& manager = Make();
    game::SystemController::InitAppsflyer();
    for (const Case& c : cases) {
        // Events add up over the cases, so each case is judged by how many it added: one on a
        // first launch, otherwise none.
        size_t kitBefore = KitNames().size();
        appsFlyer->onConversionDataSuccess.Invoke(c.data);
        EXPECT_EQ(Property("camp"), c.camp) << c.data;
        if (c.mediaSource) {
            EXPECT_EQ(KitUserProperty("media_source"), c.mediaSource) << c.data;
        }
        EXPECT_EQ(KitNames().size() - kitBefore, c.firstLaunchEvent ? 1u : 0u) << c.data;
    }
    EXPECT_EQ(appsFlyer->logs.front().first, "didReceiveConversionData");
    // Of the five cases two sent an event, so the first and last entries are those two. Values
    // keep their type: the text "True" is logged as a string, the plain true as a boolean.
    EXPECT_EQ(KitEvents().front(),
              "af_attribution(camp=s:spring, media_source=s:fb, campaign=s:c1, af_status=s:Non-organic, "
              "is_first_launch=s:True)");
    EXPECT_EQ(KitEvents().back(), "af_attribution(is_first_launch=b:true)");
    EXPECT_EQ(KitUserProperty("af_status"), "") << "a missing key clears the property";
    (void)manager;
}

TEST_F(AttributionTest, OtherCallbacksOnlyLog) {
    Make();
    game::SystemController::InitAppsflyer();
    // These three callbacks are passed on to the service's own log with their text unchanged and
    // must leave the user properties alone.
    appsFlyer->onConversionDataFail.Invoke("boom");
    appsFlyer->onAppOpenAttribution.Invoke(R"({"x": 1})");
    appsFlyer->onAppOpenAttributionFailure.Invoke("bad");
    EXPECT_EQ(appsFlyer->logs,
              (std::vector<std::pair<std::string, std::string>>{{"didReceiveConversionDataWithError", "boom"},
                                                                {"onAppOpenAttribution", R"({"x": 1})"},
                                                                {"onAppOpenAttributionFailure", "bad"}}));
    EXPECT_TRUE(userProperties.empty());
}

TEST_F(AttributionTest, TheAppSetIdIsDeliveredOnceWithinFiveSecondsOrEmpty) {
    std::vector<std::string> got;
    auto keep = [&](const std::string& id) { got.push_back(id); };

    // With a failure set, no task is created, so the callback gets an empty id inside the call,
    // without a frame passing.
    appSetId->failure = "no Play services";
    AppSetIdProvider::GetVendorId(keep);
    EXPECT_EQ(got, (std::vector<std::string>{""})) << "at once when no request can be made";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[AppSetIdProvider] getAppSetIdInfo failed: no Play services"));

    appSetId->failure.clear();
    AppSetIdProvider::GetVendorId(keep);
    // Completed 0.1 s before the timeout, the result still counts and arrives on the next frame.
    harness.Step(AppSetIdProvider::TIMEOUT_SECONDS - 0.1);
    appSetId->tasks.back()->SetResult("in-time");
    harness.Frames(1);
    EXPECT_EQ(got.back(), "in-time");

    AppSetIdProvider::GetVendorId(keep);
    harness.Step(AppSetIdProvider::TIMEOUT_SECONDS + 0.1);
    EXPECT_EQ(got.back(), "") << "too late is unsuccessful";
    // The callback has already had its empty answer. Completing the task now must not call it
    // again, so three lookups give three answers.
    appSetId->tasks.back()->SetResult("late");
    harness.Frames(2);
    EXPECT_EQ(got.size(), 3u) << "exactly once";

    appSetId->tasks.clear();
    AppSetIdProvider::GetVendorId(nullptr);
    // The count covers the three earlier lookups, including the one that failed at once; the call
    // with a null callback adds no request.
    EXPECT_EQ(appSetId->requests, 3) << "nothing without a callback";
}

}  // namespace
