#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ads/MediationSdk.h"

namespace sdk {

/// A mediation service for tests: it records every call and answers only when the test says
/// so, synchronously, through the helpers below (the test stands for the main thread).
class RecordingMediationSdk : public MediationSdk {
public:
    void SetHasUserConsent(bool consent) override { consentCalls.push_back(consent); }
    void SetUserId(const std::string& userId) override { userIds.push_back(userId); }
    void Initialize() override { ++initializeCalls; }
    bool IsInitialized() const override { return initialized; }
    void LoadRewardedAd(const std::string& adUnitId) override { rewardedLoads.push_back(adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return ready.count(adUnitId) > 0; }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
        shows.emplace_back(adUnitId, placement);
        ready.erase(adUnitId);
    }
    void LoadInterstitial(const std::string& adUnitId) override { interstitialLoads.push_back(adUnitId); }

    /// Ends initialisation: raises onSdkInitialized.
    void FinishInitialize() {
        initialized = true;
        onSdkInitialized.Invoke();
    }
    /// A rewarded load succeeded: the unit is ready and onRewardedAdLoaded is raised.
    void LoadSucceeds(const std::string& adUnitId) {
        ready.insert(adUnitId);
        onRewardedAdLoaded.Invoke(adUnitId, Info(adUnitId));
    }
    /// A rewarded load failed (no fill).
    void LoadFails(const std::string& adUnitId) { onRewardedAdLoadFailed.Invoke(adUnitId, ErrorInfo{204, "No fill"}); }
    void Displayed(const std::string& adUnitId) { onRewardedAdDisplayed.Invoke(adUnitId, Info(adUnitId)); }
    void Rewards(const std::string& adUnitId) {
        onRewardedAdReceivedReward.Invoke(adUnitId, Reward{"coins", 1}, Info(adUnitId));
    }
    void Hidden(const std::string& adUnitId) { onRewardedAdHidden.Invoke(adUnitId, Info(adUnitId)); }
    void DisplayFails(const std::string& adUnitId) {
        onRewardedAdDisplayFailed.Invoke(adUnitId, ErrorInfo{-4205, "display failed"}, Info(adUnitId));
    }
    void InterstitialLoadFails(const std::string& adUnitId) {
        onInterstitialLoadFailed.Invoke(adUnitId, ErrorInfo{204, "No fill"});
    }
    void InterstitialLoadSucceeds(const std::string& adUnitId) {
        onInterstitialLoaded.Invoke(adUnitId, Info(adUnitId));
    }

    /// A plain ad information record for `adUnitId`.
    static AdInfo Info(const std::string& adUnitId) {
        AdInfo info;
        info.adUnitIdentifier = adUnitId;
        info.adFormat = "REWARDED";
        info.networkName = "TestNetwork";
        return info;
    }

    std::vector<bool> consentCalls;
    std::vector<std::string> userIds;
    int initializeCalls = 0;
    bool initialized = false;
    std::vector<std::string> rewardedLoads;
    std::vector<std::string> interstitialLoads;
    std::vector<std::pair<std::string, std::string>> shows;
    std::set<std::string> ready;
};

}  // namespace sdk
