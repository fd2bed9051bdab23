#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/ads/MediationSdk.h"

namespace sdk {

/// The mediation service on a desktop. Loads take StandInSettings::loadSeconds and succeed or
/// find no fill by StandInSettings::video; a shown video is the RewardedVideoOverlay countdown
/// of StandInSettings::videoSeconds, which grants the reward (Available), ends without it
/// (NoReward), or fails to display (Fails). Every event is delivered on the main thread from a
/// later frame. The consent and user id are kept; the user id is never logged.
class DesktopMediationSdk : public MediationSdk, public std::enable_shared_from_this<DesktopMediationSdk> {
public:
    /// Revenue the stand-in reports for one impression, US dollars.
    static constexpr double IMPRESSION_REVENUE = 0.0125;

    void SetHasUserConsent(bool consent) override;
    void SetUserId(const std::string& userId) override;
    void Initialize() override;
    bool IsInitialized() const override { return m_initialized; }
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
    void LoadInterstitial(const std::string& adUnitId) override;

    bool hasUserConsent() const { return m_consent; }
    const std::string& userId() const { return m_userId; }

private:
    enum class Slot { Empty, Loading, Ready, Showing };

    AdInfo MakeInfo(const std::string& adUnitId, const char* format, const std::string& placement) const;
    void PlayVideo(const std::string& adUnitId, const AdInfo& info, bool grants);
    std::weak_ptr<DesktopMediationSdk> Self() { return weak_from_this(); }

    bool m_consent = false;
    bool m_initializing = false;
    bool m_initialized = false;
    std::string m_userId;
    std::map<std::string, Slot> m_rewarded;
};

}  // namespace sdk
