#pragma once

#include <map>

#include "sdk/firebase/FirebaseAnalytics.h"

namespace sdk {

/// Analytics on a desktop: events are counted (the game logs them itself), user properties and
/// the user id are kept in memory, and the app instance id is StandInSettings::appInstanceId,
/// delivered after StandInSettings::appInstanceIdSeconds (an empty setting faults the task).
class DesktopFirebaseAnalytics : public FirebaseAnalytics {
public:
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override { m_userId = userId; }
    std::shared_ptr<Task<std::string>> GetAnalyticsInstanceIdAsync() override;

    int eventCount() const { return m_eventCount; }
    const std::map<std::string, std::string>& userProperties() const { return m_properties; }

private:
    int m_eventCount = 0;
    std::string m_userId;
    std::map<std::string, std::string> m_properties;
};

}  // namespace sdk
