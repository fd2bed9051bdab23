/*
 * Drives rewarded videos through the mediation SDK and loads interstitials without showing them.
 * Start-up runs from Init through the wait for a user id to OnSdkInitialized, which sets m_ready
 * and starts the first loads. For a video, ShowVideoReward stores the callbacks, the reward event
 * sets m_rewarded, and the hidden event picks the callback to run and schedules the next load.
 * Failed loads are retried after growing delays.
 */
#include "game/services/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/frame/AppLogger.h"
#include "game/frame/GameConstant.h"
#include "game/frame/ServiceHooks.h"
#include "game/frame/SystemController.h"
#include "game/frame/SystemVariable.h"
#include "game/services/TrackingManager.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace game {

namespace {
sdk::MediationSdk& Sdk() { return sdk::MediationSdk::Get(); }

// Callers raise the count before asking, so the first failure waits 2 seconds, the second 4 and
// the third 8, until MAX_RETRY_EXPONENT caps the growth.
double BackOffSeconds(int retry) { return std::pow(2.0, retry); }
}  // namespace

// Unscaled time lets the start-up deadline pass even while the game's time scale is zero.
double AdsManager::Now() { return engine::Time::unscaledTimeAsDouble; }

void AdsManager::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("m_rewardedId", m_rewardedId);
    visitor.Field("m_interstitialId", m_interstitialId);
    visitor.Field("m_bannerId", m_bannerId);
}

void AdsManager::Awake() {
    engine::Engine::DontDestroyOnLoad(gameObject());
    // An instance takes the shared reference only when none is set, and OnDestroy clears it only
    // for the instance that holds it.
    if (!api) api = this;
    SystemController::initAdsEvent.Add(this, &AdsManager::OnInit);
    SystemController::configLoadedEvt.Add(this, &AdsManager::OnLoadConfigSuccess);
    SystemController::loadingCompleteEvent.Add(this, &AdsManager::OnLoadingComplete);
    m_lastTimeShowInterstitial = -1.0f;
}

void AdsManager::OnDestroy() {
    if (api == this) api.Reset();
}

// ---- Rewarded videos ------------------------------------------------------------------------

bool AdsManager::IsVideoRewardReady() { return m_ready && Sdk().IsRewardedAdReady(m_rewardedId); }

void AdsManager::ShowVideoReward(const std::string& placement, std::function<void()> doAction,
                                 std::function<void()> notRewardYetCallback) {
    // The callbacks are stored only when a video can be shown; otherwise neither of them runs and
    // the player gets a notice.
    if (IsVideoRewardReady()) {
        m_doActionRewarded = std::move(doAction);
        m_notRewardedYet = std::move(notRewardYetCallback);
        m_resumeFromAds = true;
        // Cleared for each video, or a reward earned in the previous one would count for this one.
        m_rewarded = false;
        TrackingManager::WatchAdImpression(placement);
        Sdk().ShowRewardedAd(m_rewardedId, placement);
        return;
    }
    TrackingManager::NoAdAvailableImpression(placement);
    // Asks for a video without delay, replacing a back-off wait that may be pending, unless a
    // request is already under way.
    if (m_ready && !m_rewardedLoading) ScheduleLoadRewarded(0.0);
    ServiceHooks::ShowNotice(GameConstant::MESSAGE_NO_ADS);
}

void AdsManager::ScheduleLoadRewarded(double delay) {
    // Only one delayed load is kept: a newer request replaces the older, so a reload due in 1
    // second takes the place of a back-off of 8.
    StopCoroutine(m_delayLoadRewarded);
    m_delayLoadRewarded = StartCoroutine(IDelayLoadRewarded(delay));
}

engine::Routine AdsManager::IDelayLoadRewarded(double delay) {
    // Tested before the wait, so a routine started before the SDK is ready ends without a request
    // and something must schedule the load again later.
    if (!m_ready) co_return;
    co_await engine::WaitRealSeconds(delay);
    // Raised only when the request goes out, so during the delay ShowVideoReward can still replace
    // this routine with an immediate one.
    m_rewardedLoading = true;
    Sdk().LoadRewardedAd(m_rewardedId);
}

void AdsManager::OnRewardedAdLoaded(const std::string&, const AdInfo&) {
    m_rewardedLoading = false;
    // A later failure starts again from the 2-second delay.
    m_rewardedRetry = 0;
}

void AdsManager::OnRewardedAdLoadFailed(const std::string&, const ErrorInfo&) {
    m_rewardedLoading = false;
    m_rewardedRetry = std::min(m_rewardedRetry + 1, MAX_RETRY_EXPONENT);
    ScheduleLoadRewarded(BackOffSeconds(m_rewardedRetry));
}

void AdsManager::OnRewardedAdDisplayed(const std::string&, const AdInfo&) { TrackingManager::VideoRewardShow(); }

// The reward is only noted here and given when the video is hidden, so the game's callback does
// not run while the ad still covers the screen.
void AdsManager::OnRewardedAdReceivedReward(const std::string&, const Reward&, const AdInfo&) { m_rewarded = true; }

void AdsManager::OnRewardedAdHidden(const std::string&, const AdInfo&) {
    // A wait left over from an earlier video is replaced, so it cannot lower m_resumeFromAds too
    // early for this one.
    StopCoroutine(m_resumeWait);
    m_resumeWait = StartCoroutine(IResumeFromAds());
    ScheduleLoadRewarded(1.0);
    // Both callbacks leave the client before either runs: a callback may offer the next video.
    std::function<void()> doAction = std::move(m_doActionRewarded);
    std::function<void()> notRewarded = std::move(m_notRewardedYet);
    // A moved-from std::function is left in an unspecified state, so both members are emptied
    // explicitly.
    m_doActionRewarded = nullptr;
    m_notRewardedYet = nullptr;
    if (m_rewarded) {
        if (doAction) doAction();
        TrackingManager::VideoRewardComplete();
    } else if (notRewarded) {
        notRewarded();
    }
}

void AdsManager::OnRewardedAdDisplayFailed(const std::string&, const ErrorInfo&, const AdInfo&) {
    // A video that could not be shown runs neither callback. The flag drops at once instead of
    // after the frame wait, and any such wait still running is stopped.
    StopCoroutine(m_resumeWait);
    m_resumeFromAds = false;
    m_doActionRewarded = nullptr;
    m_notRewardedYet = nullptr;
    ServiceHooks::ShowNotice(GameConstant::MESSAGE_NO_ADS);
    ScheduleLoadRewarded(1.0);
}

// Rewarded, interstitial and banner revenue events share this handler; the unit id tells them
// apart.
void AdsManager::OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) {
    TrackingManager::MaxAdsImpression(adUnitId, &info);
}

engine::Routine AdsManager::IResumeFromAds() {
    // The flag outlasts the closing of the video by this many frames, so code that reads it
    // meanwhile still sees a return from an ad.
    co_await engine::WaitFrames(RESUME_WAIT_FRAMES);
    m_resumeFromAds = false;
}

// ---- Interstitials (never shown) ------------------------------------------------------------

void AdsManager::ShowInterstitialHome(std::function<void(bool)> doAction) {
    engine::Log::Info("==== ADS MANAGER: Inter Home BACK");
    if (doAction) doAction(false);
}

void AdsManager::ShowInterstitialGame(const std::string& location, std::function<void(bool)> doAction) {
    engine::Log::Info("==== ADS MANAGER: Inter Game: " + location + " ");
    // The answer comes within the same call, always false, so a flow that waits for it can go on.
    if (doAction) doAction(false);
}

void AdsManager::OnInterstitialLoaded(const std::string&, const AdInfo&) { m_interRetry = 0; }

void AdsManager::OnInterstitialLoadFailed(const std::string&, const ErrorInfo&) {
    m_interRetry = std::min(m_interRetry + 1, MAX_RETRY_EXPONENT);
    StartCoroutine(IDelayLoadInterstitial(BackOffSeconds(m_interRetry)));
}

engine::Routine AdsManager::IDelayLoadInterstitial(double delay) {
    co_await engine::WaitRealSeconds(delay);
    // Tested after the wait, unlike in the rewarded loader, so the state at the time the request
    // is due decides.
    if (m_ready) Sdk().LoadInterstitial(m_interstitialId);
}

// ---- Start-up -------------------------------------------------------------------------------

void AdsManager::OnInit() { Init(); }

void AdsManager::OnLoadConfigSuccess() {
    // Acts only once a banner was loaded, and no banner is ever requested.
    if (m_bannerReady) engine::Log::Info("==== ADS MANAGER: banner configuration loaded");
}

// Kept as a flag because loading may end before the SDK is ready; the wait in IBegin then finds it
// already set.
void AdsManager::OnLoadingComplete() { m_loadingComplete = true; }

void AdsManager::RegisterHandlers(sdk::MediationSdk& sdk) {
    // Removing first keeps a repeated start-up from running every handler twice.
    sdk.onSdkInitialized.Remove(this, &AdsManager::OnSdkInitialized);
    sdk.onSdkInitialized.Add(this, &AdsManager::OnSdkInitialized);
    sdk.onRewardedAdLoaded.Remove(this, &AdsManager::OnRewardedAdLoaded);
    sdk.onRewardedAdLoaded.Add(this, &AdsManager::OnRewardedAdLoaded);
    sdk.onRewardedAdLoadFailed.Remove(this, &AdsManager::OnRewardedAdLoadFailed);
    sdk.onRewardedAdLoadFailed.Add(this, &AdsManager::OnRewardedAdLoadFailed);
    sdk.onRewardedAdDisplayed.Remove(this, &AdsManager::OnRewardedAdDisplayed);
    sdk.onRewardedAdDisplayed.Add(this, &AdsManager::OnRewardedAdDisplayed);
    sdk.onRewardedAdHidden.Remove(this, &AdsManager::OnRewardedAdHidden);
    sdk.onRewardedAdHidden.Add(this, &AdsManager::OnRewardedAdHidden);
    sdk.onRewardedAdDisplayFailed.Remove(this, &AdsManager::OnRewardedAdDisplayFailed);
    sdk.onRewardedAdDisplayFailed.Add(this, &AdsManager::OnRewardedAdDisplayFailed);
    sdk.onRewardedAdReceivedReward.Remove(this, &AdsManager::OnRewardedAdReceivedReward);
    sdk.onRewardedAdReceivedReward.Add(this, &AdsManager::OnRewardedAdReceivedReward);
    sdk.onRewardedAdRevenuePaid.Remove(this, &AdsManager::OnAdRevenuePaid);
    sdk.onRewardedAdRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);
    sdk.onInterstitialLoaded.Remove(this, &AdsManager::OnInterstitialLoaded);
    sdk.onInterstitialLoaded.Add(this, &AdsManager::OnInterstitialLoaded);
    sdk.onInterstitialLoadFailed.Remove(this, &AdsManager::OnInterstitialLoadFailed);
    sdk.onInterstitialLoadFailed.Add(this, &AdsManager::OnInterstitialLoadFailed);
    sdk.onInterstitialRevenuePaid.Remove(this, &AdsManager::OnAdRevenuePaid);
    sdk.onInterstitialRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);
}

void AdsManager::Init() {
    sdk::MediationSdk& sdk = Sdk();
    RegisterHandlers(sdk);
    // Until OnSdkInitialized raises it again, m_ready holds back shows and new load requests, also
    // when Init is repeated.
    m_ready = false;
    m_bannerReady = false;
    // The consent known at this moment; one obtained later reaches the service next start.
    sdk.SetHasUserConsent(SystemVariable::adConsented);
    m_consentSent = true;
    m_initStarted = true;
    StartCoroutine(IInitWithUserId());
}

void AdsManager::OnConsentWithdrawn() {
    // Before Init has sent a value there is nothing to take back, as Init reads the consent itself
    // when it runs.
    if (m_consentSent) Sdk().SetHasUserConsent(false);
}

engine::Routine AdsManager::IInitWithUserId() {
    // One deadline covers both waits below: if Firebase uses up three quarters of the time, the id
    // request has the last quarter.
    double deadline = Now() + USER_ID_WAIT_TIMEOUT;
    while (!SystemController::firebaseReady && Now() < deadline) co_await engine::NextFrame();
    std::string userId;
    if (SystemController::firebaseReady) {
        std::shared_ptr<sdk::Task<std::string>> task = sdk::FirebaseAnalytics::Get().GetAnalyticsInstanceIdAsync();
        while (task && !task->IsCompleted() && Now() < deadline) co_await engine::NextFrame();
        // A task that is missing, failed or unfinished at the deadline leaves the id empty.
        if (task && task->IsSucceeded()) userId = task->Result();
    }
    if (!userId.empty()) {
        analytics::QELTTracking::SetUserProperty("firebase_app_instance_id", userId);
        // The id has to be handed over before Initialize is called at the end of this routine.
        Sdk().SetUserId(userId);
        engine::Log::Info("=========ADS:: Mediation user id (app instance id) = " + AppLogger::Identifier(userId));
    } else {
        engine::Log::Warning("=========ADS:: App instance id chưa sẵn sàng, init mediation không có user id");
    }
    // Reached with or without an id, so an absent Firebase delays the ads but does not stop them;
    // OnSdkInitialized then carries the start-up on.
    Sdk().Initialize();
}

void AdsManager::OnSdkInitialized() {
    engine::Log::Info("=========ADS:: Initialize mediation success...");
    // Must be set before the two starts at the end of this method: IBegin and IDelayLoadRewarded
    // test it first and would otherwise request nothing.
    m_ready = true;
    if (ServiceHooks::ShowAdBanner()) {
        sdk::MediationSdk& sdk = Sdk();
        // Banner handlers are attached only when the hook asks for banners, with the same removal
        // first as in RegisterHandlers.
        sdk.onBannerLoaded.Remove(this, &AdsManager::OnBannerEvent);
        sdk.onBannerLoaded.Add(this, &AdsManager::OnBannerEvent);
        sdk.onBannerLoadFailed.Remove(this, &AdsManager::OnBannerLoadFailed);
        sdk.onBannerLoadFailed.Add(this, &AdsManager::OnBannerLoadFailed);
        sdk.onBannerRevenuePaid.Remove(this, &AdsManager::OnAdRevenuePaid);
        sdk.onBannerRevenuePaid.Add(this, &AdsManager::OnAdRevenuePaid);
    }
    StartCoroutine(IBegin());
    ScheduleLoadRewarded(0.0);
}

engine::Routine AdsManager::IBegin() {
    // The interstitial is requested before the wait, so it does not depend on the game's loading
    // being complete.
    if (m_ready) Sdk().LoadInterstitial(m_interstitialId);
    co_await engine::WaitUntil([this] { return m_loadingComplete; });
    // The banner request: no banner is ever shown.
}

}  // namespace game
