/*
 * Tests the ad client against a recording mediation service, where each test decides when
 * initialisation, loading, showing and closing happen. The usual path is InitAds, a wait for the
 * user id, initialisation, a load request one frame later, then a showing whose callbacks run at
 * the close. Waits are measured by stepping frames and watching for the next recorded load
 * request. The tests cover the start-up deadline, retry delays, reward callbacks, the resume flag,
 * interstitials and revenue events.
 */
#include <cmath>

#include "ServicesTestSupport.h"
#include "engine/core/Time.h"
#include "game/services/AdsManager.h"

namespace {

using game::AdsManager;
using services_test::ServicesTest;

const std::string UNIT = "rewarded-unit";
// Length of one harness frame. A delay is noticed at a frame boundary, so measured waits may run
// over by up to this much.
constexpr double FRAME = 1.0 / 60.0;

class AdsManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        engine::GameObject& object = engine::GameObject::Create("ads");
        // Creates the client without starting it, so a test can still change Firebase or consent
        // state before calling InitAds.
        ads = object.AddComponent<AdsManager>();
        ads->m_rewardedId = UNIT;
        ads->m_interstitialId = "inter-unit";
    }

    /// Start-up without Firebase: the client gives up on the user id after five seconds.
    void StartReady() {
        game::SystemController::InitAds();
        harness.Step(AdsManager::USER_ID_WAIT_TIMEOUT + 0.1);
        ASSERT_EQ(mediation->initializeCalls, 1);
        mediation->FinishInitialize();
        // The first rewarded load is requested a frame after initialisation, so this frame leaves
        // the client with one load outstanding.
        harness.Frames(1);
    }
    void LoadVideo() {
        StartReady();
        mediation->LoadSucceeds(UNIT);
    }
    /// Real seconds until the next rewarded load request (-1 when none within `limit`).
    double SecondsUntilNextLoad(double limit = 100.0) {
        // Compares against the number of requests already made, so earlier loads don't count. The
        // default limit of 100 s lies above the longest back-off of 64 s.
        size_t before = mediation->rewardedLoads.size();
        double start = engine::Time::unscaledTimeAsDouble;
        while (engine::Time::unscaledTimeAsDouble - start < limit) {
            harness.Frames(1);
            if (mediation->rewardedLoads.size() > before) return engine::Time::unscaledTimeAsDouble - start;
        }
        return -1.0;
    }
    int KitCount(const std::string& name) const {
        int n = 0;
        for (const std::string& e : KitNames()) n += (e == name);
        return n;
    }

    AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, StartUpGivesUpOnTheUserIdAfterFiveSecondsThenLoads) {
    AdsManager::api.Get();
    EXPECT_EQ(AdsManager::api.Get(), ads);
    game::SystemVariable::adConsented = true;
    game::SystemController::InitAds();
    game::SystemVariable::adConsented = false;  // later changes do not reach the service this run
    EXPECT_EQ(mediation->consentCalls, (std::vector<bool>{true}));
    // Checks both sides of the deadline: nothing at 4.9 s, initialised at 5.1 s.
    harness.Step(AdsManager::USER_ID_WAIT_TIMEOUT - 0.1);
    EXPECT_EQ(mediation->initializeCalls, 0);
    harness.Step(0.2);
    EXPECT_EQ(mediation->initializeCalls, 1);
    EXPECT_TRUE(mediation->userIds.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "=========ADS:: App instance id chưa sẵn sàng, init mediation không có user id"));

    EXPECT_FALSE(ads->ready());
    mediation->FinishInitialize();
    EXPECT_TRUE(ads->ready());
    EXPECT_TRUE(log.Contains("=========ADS:: Initialize mediation success..."));
    EXPECT_TRUE(mediation->rewardedLoads.empty()) << "a delay of 0 still waits a frame";
    // The interstitial request goes out during initialisation itself, while the rewarded one is
    // still waiting for its frame.
    EXPECT_EQ(mediation->interstitialLoads, (std::vector<std::string>{"inter-unit"}));
    harness.Frames(1);
    EXPECT_EQ(mediation->rewardedLoads, (std::vector<std::string>{UNIT}));
    EXPECT_TRUE(ads->rewardedLoading());
    // With the first request unanswered, further frames must not add another.
    harness.Frames(10);
    EXPECT_EQ(mediation->rewardedLoads.size(), 1u);
}

TEST_F(AdsManagerTest, TheAppInstanceIdBecomesTheMediationUserId) {
    game::SystemController::firebaseReady = true;
    game::SystemController::InitAds();
    ASSERT_EQ(firebase->instanceIdTasks.size(), 1u);
    harness.Frames(3);
    EXPECT_EQ(mediation->initializeCalls, 0) << "waits for the id";
    // The test holds the task and completes it by hand; one frame later the client has passed the
    // id on and started initialisation, well before the deadline.
    firebase->instanceIdTasks[0]->SetResult("instance-42");
    harness.Frames(1);
    EXPECT_EQ(mediation->userIds, (std::vector<std::string>{"instance-42"}));
    EXPECT_EQ(mediation->initializeCalls, 1);
    EXPECT_EQ(KitUserProperty("firebase_app_instance_id"), "instance-42");
    EXPECT_TRUE(log.Contains("=========ADS:: Mediation user id (app instance id) = <hidden>"));
}

TEST_F(AdsManagerTest, AnIdTaskThatNeverEndsIsGivenUpAtTheSameDeadline) {
    // Time passes before InitAds to show that the deadline counts from that call and not from the
    // creation of the client.
    harness.Step(2.0);
    game::SystemController::InitAds();
    harness.Step(1.0);
    game::SystemController::firebaseReady = true;  // Firebase comes late; the deadline stays
    // 1.0 + 3.9 = 4.9 s after InitAds the client still waits, and at 5.1 s it gives up. A deadline
    // restarted when Firebase became ready would not end until 6.0 s.
    harness.Step(3.9);
    EXPECT_EQ(mediation->initializeCalls, 0);
    harness.Step(0.2);
    EXPECT_EQ(mediation->initializeCalls, 1);
    EXPECT_TRUE(mediation->userIds.empty());
    EXPECT_EQ(KitUserProperty("firebase_app_instance_id"), "");
}

TEST_F(AdsManagerTest, LoadFailuresBackOffExponentiallyUpToSixtyFourSeconds) {
    StartReady();
    // The nth failure in a row waits 2^n seconds, up to 2^6 = 64. The last two entries show that
    // the seventh and eighth failures wait no longer.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (double seconds : expected) {
        mediation->LoadFails(UNIT);
        EXPECT_FALSE(ads->rewardedLoading());
        double waited = SecondsUntilNextLoad();
        EXPECT_GE(waited, seconds - 1e-6);
        EXPECT_LE(waited, seconds + FRAME + 1e-6);
    }
    // After eight failures the counter itself has stopped at the maximum exponent, so it does not
    // keep growing behind a capped delay.
    EXPECT_EQ(ads->rewardedRetry(), AdsManager::MAX_RETRY_EXPONENT);
    mediation->LoadSucceeds(UNIT);
    EXPECT_EQ(ads->rewardedRetry(), 0);
    mediation->LoadFails(UNIT);
    EXPECT_NEAR(SecondsUntilNextLoad(), 2.0, FRAME + 1e-6) << "a successful load resets the back-off";
}

TEST_F(AdsManagerTest, NoVideoShowsTheNoticeAndNeverStartsASecondLoad) {
    int granted = 0;
    ads->ShowVideoReward("REVIVE", [&] { ++granted; });
    EXPECT_EQ(notices, (std::vector<std::string>{"No Video ads are available at the moment"}));
    harness.Frames(3);
    EXPECT_TRUE(mediation->rewardedLoads.empty()) << "before initialisation nothing is loaded";

    StartReady();
    ASSERT_EQ(mediation->rewardedLoads.size(), 1u);
    // A load is already under way, so this press gives the player the notice and records the event
    // without asking for another load.
    ads->ShowVideoReward("REVIVE", [&] { ++granted; });
    harness.Frames(5);
    EXPECT_EQ(mediation->rewardedLoads.size(), 1u) << "a load is outstanding";
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(KitEvents().back(),
              "IMPRESSION_NO_AD_AVAILABLE(login_index=s:3, game_level_str=s:7, highest_game_level=s:7, "
              "feature_name=s:REVIVE)");

    // Now the opposite state: nothing is loading and a retry is due in 2 s, so a press has
    // something to bring forward.
    mediation->LoadFails(UNIT);  // a 2 s back-off is now pending and no load is outstanding
    harness.Frames(1);
    ads->ShowVideoReward("MENU_COIN", [&] { ++granted; });
    EXPECT_NEAR(SecondsUntilNextLoad(), FRAME, 1e-6) << "the press cancels the wait and loads on the next frame";
    // The 5 s window is longer than the 2 s back-off, so a retry left running would show up as an
    // extra request.
    EXPECT_LT(SecondsUntilNextLoad(5.0), 0.0) << "the cancelled wait never fires";
    EXPECT_EQ(notices.size(), 3u);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(mediation->shows.empty());
}

TEST_F(AdsManagerTest, CallbacksRunAfterTheCloseAndOnlyForAReward) {
    struct Case {
        const char* name;
        bool rewardBeforeClose, rewardAfterClose;
        int granted, notRewarded, completes;
    };
    // A reward counts if it arrives before the close. One that arrives afterwards is treated like
    // a skipped video: the close has already run the not-rewarded callback, and no completion
    // event follows.
    const Case cases[] = {
        {"reward", true, false, 1, 0, 1}, {"skipped", false, false, 0, 1, 0}, {"late reward", false, true, 0, 1, 0}};
    LoadVideo();
    for (const Case& c : cases) {
        int granted = 0, notRewarded = 0;
        int completesBefore = KitCount("rewarded_show_complete");
        // Marks the unit as ready directly, so each case can show a video without waiting for the
        // reload after the previous close.
        mediation->ready.insert(UNIT);
        ads->ShowVideoReward(
            "DAILY_X2", [&] { ++granted; }, [&] { ++notRewarded; });
        EXPECT_EQ(mediation->shows.back(), std::make_pair(UNIT, std::string("DAILY_X2"))) << c.name;
        EXPECT_EQ(KitNames().back(), "IMPRESSION_WATCH_AD_DAILY_X2") << c.name;
        // The resume flag is set by the request to show, before the service reports that the video
        // is on screen.
        EXPECT_TRUE(ads->resumeFromAds()) << c.name;
        mediation->Displayed(UNIT);
        EXPECT_EQ(KitNames().back(), "rewarded_show") << c.name;
        if (c.rewardBeforeClose) mediation->Rewards(UNIT);
        EXPECT_EQ(granted + notRewarded, 0) << c.name << ": nothing before the close";
        mediation->Hidden(UNIT);
        if (c.rewardAfterClose) mediation->Rewards(UNIT);
        EXPECT_EQ(granted, c.granted) << c.name;
        EXPECT_EQ(notRewarded, c.notRewarded) << c.name;
        EXPECT_EQ(KitCount("rewarded_show_complete") - completesBefore, c.completes) << c.name;
    }
}

TEST_F(AdsManagerTest, ALaterShowReplacesTheCallbacksOfOneStillOpen) {
    LoadVideo();
    int first = 0, second = 0;
    ads->ShowVideoReward("A", [&] { ++first; });
    // The first showing has not been closed. Making the unit ready again allows a second one, and
    // the reward and close that follow belong to "B" alone.
    mediation->ready.insert(UNIT);
    ads->ShowVideoReward("B", [&] { ++second; });
    mediation->Rewards(UNIT);
    mediation->Hidden(UNIT);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, ADisplayFailureRunsNoCallbackAndReloadsAfterASecond) {
    LoadVideo();
    int granted = 0, notRewarded = 0;
    ads->ShowVideoReward(
        "REVIVE", [&] { ++granted; }, [&] { ++notRewarded; });
    // The flag drops at once here, without the five-frame wait that follows a normal close, and
    // the player gets the same notice as when no video is loaded.
    mediation->DisplayFails(UNIT);
    EXPECT_FALSE(ads->resumeFromAds());
    EXPECT_EQ(notices, (std::vector<std::string>{"No Video ads are available at the moment"}));
    EXPECT_NEAR(SecondsUntilNextLoad(), 1.0, FRAME + 1e-6);
    // A close reported after the failure finds no callbacks, so not even the not-rewarded one may
    // run.
    mediation->Hidden(UNIT);
    EXPECT_EQ(granted + notRewarded, 0) << "the failed showing's callbacks are gone";
}

TEST_F(AdsManagerTest, TheResumeFlagOutlivesTheCloseByFiveFramesAndTheVideoReloads) {
    LoadVideo();
    ads->ShowVideoReward("REVIVE", [] {});
    mediation->Hidden(UNIT);
    // The flag is checked before each frame is run, so it must hold for five checks and be down
    // after the fifth frame.
    for (int frame = 1; frame <= AdsManager::RESUME_WAIT_FRAMES; ++frame) {
        EXPECT_TRUE(ads->resumeFromAds()) << frame;
        harness.Frames(1);
    }
    EXPECT_FALSE(ads->resumeFromAds());
    // The one-second reload delay began at the close, and five frames of it are used up: 1 - 5/60
    // leaves about 0.92 s.
    EXPECT_NEAR(SecondsUntilNextLoad(), 1.0 - AdsManager::RESUME_WAIT_FRAMES * FRAME, FRAME + 1e-6);
}

TEST_F(AdsManagerTest, InterstitialsAnswerFalseAtOnce) {
    std::vector<bool> answers;
    ads->ShowInterstitialHome([&](bool shown) { answers.push_back(shown); });
    ads->ShowInterstitialGame("next_level", [&](bool shown) { answers.push_back(shown); });
    // A null callback is accepted: the call is still logged, and the list of answers keeps its two
    // entries.
    ads->ShowInterstitialGame("no_callback", nullptr);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(log.Contains("==== ADS MANAGER: Inter Home BACK"));
    EXPECT_TRUE(log.Contains("==== ADS MANAGER: Inter Game: next_level "));
}

TEST_F(AdsManagerTest, InterstitialLoadsRetryWithTheirOwnBackOff) {
    StartReady();
    ASSERT_EQ(mediation->interstitialLoads.size(), 1u);
    // The first failure waits 2 s here too: no new request at 1.9 s, one at 2.1 s. The counter
    // stays at 1 while that request is open and returns to 0 when it succeeds.
    mediation->InterstitialLoadFails("inter-unit");
    harness.Step(1.9);
    EXPECT_EQ(mediation->interstitialLoads.size(), 1u);
    harness.Step(0.2);
    EXPECT_EQ(mediation->interstitialLoads.size(), 2u);
    EXPECT_EQ(ads->interRetry(), 1);
    mediation->InterstitialLoadSucceeds("inter-unit");
    EXPECT_EQ(ads->interRetry(), 0);
}

TEST_F(AdsManagerTest, RevenueReportsReachTheCatalogue) {
    StartReady();
    sdk::MediationSdk::AdInfo info = sdk::RecordingMediationSdk::Info(UNIT);
    info.revenue = 0.5;
    // One paid impression must produce one event of each of the two names.
    mediation->onRewardedAdRevenuePaid.Invoke(UNIT, info);
    EXPECT_EQ(KitCount("ad_impression"), 1);
    EXPECT_EQ(KitCount("ad_revenue_sdk"), 1);
}

}  // namespace
