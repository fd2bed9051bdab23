#include "sdk/ads/DesktopMediationSdk.h"

#include "engine/platform/Log.h"
#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"
#include "sdk/ads/RewardedVideoOverlay.h"

namespace sdk {

namespace {
constexpr double INITIALIZE_SECONDS = 0.2;
constexpr int ERROR_NO_FILL = 204;
constexpr int ERROR_NOT_READY = -24;
constexpr int ERROR_DISPLAY = -4205;

// Runs `work` on the stand-in later, if it still exists then.
template <class F>
void Later(std::weak_ptr<DesktopMediationSdk> self, double seconds, F work) {
    StandInTimer::After(seconds, [self, work]() {
        if (auto sdk = self.lock()) work(*sdk);
    });
}
}  // namespace

void DesktopMediationSdk::SetHasUserConsent(bool consent) {
    m_consent = consent;
    engine::Log::Info(std::string("[ads stand-in] user consent: ") + (consent ? "yes" : "no"));
}

void DesktopMediationSdk::SetUserId(const std::string& userId) { m_userId = userId; }

void DesktopMediationSdk::Initialize() {
    if (m_initialized || m_initializing) return;
    m_initializing = true;
    Later(Self(), INITIALIZE_SECONDS, [](DesktopMediationSdk& sdk) {
        sdk.m_initializing = false;
        sdk.m_initialized = true;
        sdk.onSdkInitialized.Invoke();
    });
}

void DesktopMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    Slot& slot = m_rewarded[adUnitId];
    if (slot == Slot::Loading || slot == Slot::Showing) return;
    slot = Slot::Loading;
    Later(Self(), StandInSettings::Current().loadSeconds, [adUnitId](DesktopMediationSdk& sdk) {
        Slot& slot = sdk.m_rewarded[adUnitId];
        if (slot != Slot::Loading) return;
        if (StandInSettings::Current().video == StandInSettings::VideoMode::Unavailable) {
            slot = Slot::Empty;
            sdk.onRewardedAdLoadFailed.Invoke(adUnitId, ErrorInfo{ERROR_NO_FILL, "No fill"});
            return;
        }
        slot = Slot::Ready;
        sdk.onRewardedAdLoaded.Invoke(adUnitId, sdk.MakeInfo(adUnitId, "REWARDED", ""));
    });
}

bool DesktopMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = m_rewarded.find(adUnitId);
    return it != m_rewarded.end() && it->second == Slot::Ready;
}

void DesktopMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    AdInfo info = MakeInfo(adUnitId, "REWARDED", placement);
    if (!IsRewardedAdReady(adUnitId)) {
        Later(Self(), 0.0, [adUnitId, info](DesktopMediationSdk& sdk) {
            sdk.onRewardedAdDisplayFailed.Invoke(adUnitId, ErrorInfo{ERROR_NOT_READY, "Ad not ready"}, info);
        });
        return;
    }
    StandInSettings::VideoMode mode = StandInSettings::Current().video;
    if (mode == StandInSettings::VideoMode::Fails) {
        m_rewarded[adUnitId] = Slot::Empty;
        Later(Self(), 0.0, [adUnitId, info](DesktopMediationSdk& sdk) {
            sdk.onRewardedAdDisplayFailed.Invoke(adUnitId, ErrorInfo{ERROR_DISPLAY, "Ad display failed"}, info);
        });
        return;
    }
    m_rewarded[adUnitId] = Slot::Showing;
    engine::Log::Info("[ads stand-in] rewarded video \"" + placement + "\"");
    Later(Self(), 0.0, [adUnitId, info, mode](DesktopMediationSdk& sdk) {
        sdk.onRewardedAdDisplayed.Invoke(adUnitId, info);
        sdk.onRewardedAdRevenuePaid.Invoke(adUnitId, info);
        sdk.PlayVideo(adUnitId, info, mode == StandInSettings::VideoMode::Available);
    });
}

void DesktopMediationSdk::PlayVideo(const std::string& adUnitId, const AdInfo& info, bool grants) {
    std::weak_ptr<DesktopMediationSdk> self = Self();
    auto onReward = [self, adUnitId, info]() {
        if (auto sdk = self.lock()) sdk->onRewardedAdReceivedReward.Invoke(adUnitId, Reward{"coins", 1}, info);
    };
    auto onClosed = [self, adUnitId, info]() {
        // The close reaches the game on the next frame, like the real service's callbacks.
        Later(self, 0.0, [adUnitId, info](DesktopMediationSdk& sdk) {
            sdk.m_rewarded[adUnitId] = Slot::Empty;
            sdk.onRewardedAdHidden.Invoke(adUnitId, info);
        });
    };
    RewardedVideoOverlay& overlay = RewardedVideoOverlay::Shared();
    overlay.Show(info.placement, StandInSettings::Current().videoSeconds, grants, onReward, onClosed);
    double last = StandInTimer::Now();
    StandInTimer::EveryFrame([last]() mutable {
        RewardedVideoOverlay& overlay = RewardedVideoOverlay::Shared();
        double now = StandInTimer::Now();
        overlay.Advance(now - last);
        last = now;
        return overlay.IsShowing();
    });
}

void DesktopMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    Later(Self(), StandInSettings::Current().loadSeconds, [adUnitId](DesktopMediationSdk& sdk) {
        if (StandInSettings::Current().video == StandInSettings::VideoMode::Unavailable) {
            sdk.onInterstitialLoadFailed.Invoke(adUnitId, ErrorInfo{ERROR_NO_FILL, "No fill"});
        } else {
            sdk.onInterstitialLoaded.Invoke(adUnitId, sdk.MakeInfo(adUnitId, "INTER", ""));
        }
    });
}

MediationSdk::AdInfo DesktopMediationSdk::MakeInfo(const std::string& adUnitId, const char* format,
                                                   const std::string& placement) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = format;
    info.networkName = "Desktop Stand-in";
    info.networkPlacement = "desktop-" + adUnitId;
    info.placement = placement;
    info.creativeIdentifier = "desktop-creative";
    info.revenue = IMPRESSION_REVENUE;
    info.revenuePrecision = "exact";
    return info;
}

}  // namespace sdk
