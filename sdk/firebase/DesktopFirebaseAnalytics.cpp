/*
 * Counts events of both kinds in one counter, keeps the last value of each user property, and
 * hands out the instance id through a delayed task.
 */
#include "sdk/firebase/DesktopFirebaseAnalytics.h"

#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

void DesktopFirebaseAnalytics::LogEvent(const std::string&) { ++m_eventCount; }

void DesktopFirebaseAnalytics::LogEvent(const std::string&, const std::vector<Parameter>&) { ++m_eventCount; }

void DesktopFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    m_properties[name] = value;
}

std::shared_ptr<Task<std::string>> DesktopFirebaseAnalytics::GetAnalyticsInstanceIdAsync() {
    auto task = Task<std::string>::Make();
    const StandInSettings& settings = StandInSettings::Current();
    // Copied now, so a later change of the settings does not alter a pending answer.
    std::string id = settings.appInstanceId;
    StandInTimer::After(settings.appInstanceIdSeconds, [task, id]() {
        // Checked inside the callback so that a failure arrives after the same delay as a success.
        if (id.empty()) {
            task->SetError("the app instance id is not available");
        } else {
            task->SetResult(id);
        }
    });
    return task;
}

}  // namespace sdk
