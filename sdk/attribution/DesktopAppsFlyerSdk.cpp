/*
 * Plays one conversion callback per object: InitSdk() notes whether anyone listens, and StartSdk()
 * schedules the data.
 */
#include "sdk/attribution/DesktopAppsFlyerSdk.h"

#include "engine/platform/Log.h"
#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

void DesktopAppsFlyerSdk::InitSdk(const std::string&, const std::string&, bool conversionListener) {
    m_listener = conversionListener;
}

void DesktopAppsFlyerSdk::StartSdk() {
    if (m_started) return;
    // Set before the listener check, so InitSdk() must come first; a listener enabled after
    // StartSdk() gets nothing, even on a second start.
    m_started = true;
    if (!m_listener) return;
    const StandInSettings& settings = StandInSettings::Current();
    std::string data = settings.conversionData.dump();
    // The weak pointer lets the object go before the delay ends; the event is then skipped.
    std::weak_ptr<DesktopAppsFlyerSdk> self = weak_from_this();
    StandInTimer::After(settings.conversionSeconds, [self, data]() {
        if (auto sdk = self.lock()) sdk->onConversionDataSuccess.Invoke(data);
    });
}

std::string DesktopAppsFlyerSdk::GetAppsFlyerId() const { return StandInSettings::Current().attributionId; }

void DesktopAppsFlyerSdk::Log(const std::string& method, const std::string& text) {
    if (m_debug) engine::Log::Info("[AppsFlyer] " + method + ": " + text);
}

}  // namespace sdk
