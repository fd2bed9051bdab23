#include "sdk/ads/DesktopConsentService.h"

#include "engine/platform/Log.h"
#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

using Answer = StandInSettings::ConsentAnswer;

void DesktopConsentService::RequestConsentInfoUpdate(Completion done) {
    const StandInSettings& settings = StandInSettings::Current();
    if (settings.consent == Answer::NoAnswer) return;
    Answer answer = settings.consent;
    StandInTimer::After(settings.consentSeconds, [done, answer]() {
        if (answer == Answer::UpdateFails) {
            done(FormError{2, "consent information is not available on this desktop"});
        } else {
            done(std::nullopt);
        }
    });
}

void DesktopConsentService::LoadAndShowConsentFormIfRequired(Completion done) {
    const StandInSettings& settings = StandInSettings::Current();
    if (settings.consent == Answer::NoAnswer) return;
    Answer answer = settings.consent;
    double seconds = settings.consentFormRequired ? settings.consentSeconds : 0.0;
    if (settings.consentFormRequired) engine::Log::Info("[consent stand-in] consent form shown");
    std::weak_ptr<DesktopConsentService> self = weak_from_this();
    StandInTimer::After(seconds, [self, done, answer]() {
        if (answer == Answer::FormFails) {
            done(FormError{1, "the consent form could not be shown"});
            return;
        }
        if (auto service = self.lock()) service->m_canRequestAds = (answer == Answer::Granted);
        done(std::nullopt);
    });
}

}  // namespace sdk
