#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace sdk {

/// The ad mediation service: initialisation with the user's consent and id, rewarded videos and
/// interstitials by ad unit identifier, and the events it reports about them. Every event is
/// raised on the main thread. Handlers owned by a component are dropped when it is destroyed.
class MediationSdk {
public:
    /// What the service reports about one ad.
    struct AdInfo {
        std::string adUnitIdentifier;
        /// The service's format text ("REWARDED", "INTER", "BANNER", ...).
        std::string adFormat;
        std::string networkName;
        std::string networkPlacement;
        /// The placement name the ad was shown under ("" before showing).
        std::string placement;
        std::string creativeIdentifier;
        /// Revenue of the impression in US dollars; -1 when unknown.
        double revenue = 0.0;
        /// How exact the revenue is ("exact", "estimated", "publisher_defined", ...).
        std::string revenuePrecision;
    };
    /// A failed load or display.
    struct ErrorInfo {
        int code = 0;
        std::string message;
    };
    /// The reward a rewarded video grants (the game ignores its label and amount).
    struct Reward {
        std::string label;
        int amount = 0;
    };

    using AdEvent = engine::Event<const std::string&, const AdInfo&>;
    using ErrorEvent = engine::Event<const std::string&, const ErrorInfo&>;
    using DisplayErrorEvent = engine::Event<const std::string&, const ErrorInfo&, const AdInfo&>;
    using RewardEvent = engine::Event<const std::string&, const Reward&, const AdInfo&>;

    virtual ~MediationSdk() = default;

    /// The service finished initialising.
    engine::Event<> onSdkInitialized;

    // Rewarded videos, by ad unit identifier.
    AdEvent onRewardedAdLoaded;
    ErrorEvent onRewardedAdLoadFailed;
    AdEvent onRewardedAdDisplayed;
    AdEvent onRewardedAdHidden;
    DisplayErrorEvent onRewardedAdDisplayFailed;
    RewardEvent onRewardedAdReceivedReward;
    AdEvent onRewardedAdRevenuePaid;

    // Interstitials.
    AdEvent onInterstitialLoaded;
    ErrorEvent onInterstitialLoadFailed;
    AdEvent onInterstitialDisplayed;
    AdEvent onInterstitialHidden;
    DisplayErrorEvent onInterstitialDisplayFailed;
    AdEvent onInterstitialRevenuePaid;

    // Banners.
    AdEvent onBannerLoaded;
    ErrorEvent onBannerLoadFailed;
    AdEvent onBannerRevenuePaid;

    /// Tells the service whether the user consented to personalised ads.
    virtual void SetHasUserConsent(bool consent) = 0;
    /// The user id the service reports with its impressions.
    virtual void SetUserId(const std::string& userId) = 0;
    /// Starts the service; onSdkInitialized follows.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    /// Requests a rewarded video; onRewardedAdLoaded or onRewardedAdLoadFailed follows.
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    /// True when a loaded rewarded video waits to be shown.
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    /// Shows the loaded rewarded video under a placement name; displayed (or display failed),
    /// then reward received when earned, then hidden follow.
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
    /// Requests an interstitial; onInterstitialLoaded or onInterstitialLoadFailed follows.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;

    /// The service in use; the desktop stand-in unless Set() gave another.
    static MediationSdk& Get();
    /// Replaces the service in use (null goes back to a new desktop stand-in at the next Get).
    static void Set(std::shared_ptr<MediationSdk> sdk);
};

}  // namespace sdk
