#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/ads/MediationSdk.h"

namespace game {

/// The game's only door to advertising: rewarded videos on the ad mediation service, with the
/// service's start-up (consent, user id) and the interstitial calls the game makes but never
/// shows. Kept across scenes; every caller goes through AdsManager::api. Main thread.
///
/// ShowVideoReward's contract: at most one of the two callbacks runs, once, after the video
/// closed; the reward callback runs only when the reward arrived while the video was up. With
/// no video ready (or a failed display) no callback runs and the player sees the notice.
class AdsManager : public engine::Behaviour {
    ENGINE_COMPONENT(AdsManager)

    /// Consecutive load failures counted for the back-off (2^n seconds, at most 64).
    static constexpr int MAX_RETRY_EXPONENT = 6;
    /// Real seconds the start-up waits for the analytics app instance id.
    static constexpr double USER_ID_WAIT_TIMEOUT = 5.0;
    /// Frames the resume flag stays set after a video closed.
    static constexpr int RESUME_WAIT_FRAMES = 5;

    /// The first instance made.
    static inline engine::Ref<AdsManager> api;

    /// A rewarded video can be shown now (callers that must not take anything from the player
    /// for a video that cannot come ask first).
    bool IsVideoRewardReady();
    /// Offers one rewarded video under `placement`.
    void ShowVideoReward(const std::string& placement, std::function<void()> doAction,
                         std::function<void()> notRewardYetCallback = nullptr);
    /// Shows nothing; `doAction(false)` runs before the call returns.
    void ShowInterstitialHome(std::function<void(bool)> doAction);
    /// Shows nothing; `doAction(false)` runs before the call returns.
    void ShowInterstitialGame(const std::string& location, std::function<void(bool)> doAction);

    /// Start-up hub handlers.
    void OnInit();
    void OnLoadConfigSuccess();
    void OnLoadingComplete();
    /// Registers the service's handlers, passes the consent and starts the user-id wait.
    void Init();
    /// The consent step learned that the user refused or withdrew consent: the service, if it
    /// was already told otherwise, is told at once. A later grant waits for the next start.
    void OnConsentWithdrawn();

    /// Stops the pending scheduled load and schedules one `delay` real seconds from now.
    void ScheduleLoadRewarded(double delay);

    bool ready() const { return m_ready; }
    bool rewardedLoading() const { return m_rewardedLoading; }
    int rewardedRetry() const { return m_rewardedRetry; }
    int interRetry() const { return m_interRetry; }
    /// A video is on screen or closed less than RESUME_WAIT_FRAMES frames ago.
    bool resumeFromAds() const { return m_resumeFromAds; }
    bool loadingComplete() const { return m_loadingComplete; }

    void Fields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;

    /// Editor-set ad unit identifiers of the mediation service (build settings).
    std::string m_rewardedId;
    /// The interstitial ad unit id the ads service loads.
    std::string m_interstitialId;
    /// The banner ad unit id (a build setting; kept for the banner, not read yet).
    std::string m_bannerId;

private:
    using AdInfo = sdk::MediationSdk::AdInfo;
    using ErrorInfo = sdk::MediationSdk::ErrorInfo;
    using Reward = sdk::MediationSdk::Reward;

    void OnSdkInitialized();
    void OnRewardedAdLoaded(const std::string& adUnitId, const AdInfo& info);
    void OnRewardedAdLoadFailed(const std::string& adUnitId, const ErrorInfo& error);
    void OnRewardedAdDisplayed(const std::string& adUnitId, const AdInfo& info);
    void OnRewardedAdHidden(const std::string& adUnitId, const AdInfo& info);
    void OnRewardedAdDisplayFailed(const std::string& adUnitId, const ErrorInfo& error, const AdInfo& info);
    void OnRewardedAdReceivedReward(const std::string& adUnitId, const Reward& reward, const AdInfo& info);
    void OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& info);
    void OnInterstitialLoaded(const std::string& adUnitId, const AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const ErrorInfo& error);
    void OnBannerEvent(const std::string&, const AdInfo&) {}
    void OnBannerLoadFailed(const std::string&, const ErrorInfo&) {}
    void RegisterHandlers(sdk::MediationSdk& sdk);

    engine::Routine IDelayLoadRewarded(double delay);
    engine::Routine IDelayLoadInterstitial(double delay);
    engine::Routine IResumeFromAds();
    engine::Routine IInitWithUserId();
    engine::Routine IBegin();
    static double Now();

    bool m_ready = false;
    bool m_initStarted = false;
    bool m_consentSent = false;
    std::function<void()> m_doActionRewarded;
    std::function<void()> m_notRewardedYet;
    bool m_rewarded = false;
    bool m_rewardedLoading = false;
    int m_rewardedRetry = 0;
    engine::CoroutineHandle m_delayLoadRewarded;
    engine::CoroutineHandle m_resumeWait;
    bool m_resumeFromAds = false;
    int m_interRetry = 0;
    bool m_loadingComplete = false;
    bool m_bannerReady = false;
    float m_lastTimeShowInterstitial = -1.0f;
};

}  // namespace game
