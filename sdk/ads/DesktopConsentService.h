#pragma once

#include <memory>

#include "sdk/ads/ConsentService.h"

namespace sdk {

/// The consent service on a desktop: it answers from StandInSettings::consent after
/// StandInSettings::consentSeconds per step. Granted and Denied end the form with that answer,
/// UpdateFails and FormFails end the matching step with an error, NoAnswer never completes.
class DesktopConsentService : public ConsentService, public std::enable_shared_from_this<DesktopConsentService> {
public:
    void RequestConsentInfoUpdate(Completion done) override;
    void LoadAndShowConsentFormIfRequired(Completion done) override;
    bool CanRequestAds() const override { return m_canRequestAds; }

private:
    bool m_canRequestAds = false;
};

}  // namespace sdk
