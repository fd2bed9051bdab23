#pragma once

#include <memory>

#include "sdk/attribution/AppsFlyerSdk.h"

namespace sdk {

/// The attribution service on a desktop: once started (with a conversion listener) it reports
/// StandInSettings::conversionData after StandInSettings::conversionSeconds; its install id is
/// StandInSettings::attributionId. Events and revenue are counted, not sent anywhere. Its log
/// call writes only in debug mode.
class DesktopAppsFlyerSdk : public AppsFlyerSdk, public std::enable_shared_from_this<DesktopAppsFlyerSdk> {
public:
    void SetHost(const std::string&, const std::string& hostName) override { m_host = hostName; }
    void SetIsDebug(bool debug) override { m_debug = debug; }
    void InitSdk(const std::string& devKey, const std::string& appId, bool conversionListener) override;
    void StartSdk() override;
    std::string GetAppsFlyerId() const override;
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override { ++m_events; }
    void LogAdRevenue(const AdRevenue&) override { ++m_revenues; }
    void Log(const std::string& method, const std::string& text) override;
    void NotifyFirebaseInitialized() override {}

    int eventCount() const { return m_events; }
    int revenueCount() const { return m_revenues; }

private:
    std::string m_host;
    bool m_debug = false;
    bool m_listener = false;
    bool m_started = false;
    int m_events = 0;
    int m_revenues = 0;
};

}  // namespace sdk
