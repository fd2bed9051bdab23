#pragma once

#include <optional>
#include <utility>

#include "sdk/firebase/FirebaseAnalytics.h"

namespace sdk {

/// Analytics for tests: records events (with or without parameters), user properties and ids;
/// the app instance id task stays running until the test ends it through instanceIdTasks.
class RecordingFirebaseAnalytics : public FirebaseAnalytics {
public:
    /// One logged event; `parameters` is empty for an event logged by name alone.
    struct Logged {
        std::string name;
        bool hasParameters = false;
        std::vector<Parameter> parameters;
    };

    void LogEvent(const std::string& name) override { events.push_back({name, false, {}}); }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        events.push_back({name, true, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties.emplace_back(name, value);
    }
    void SetUserId(const std::string& userId) override { userIds.push_back(userId); }
    std::shared_ptr<Task<std::string>> GetAnalyticsInstanceIdAsync() override {
        instanceIdTasks.push_back(Task<std::string>::Make());
        return instanceIdTasks.back();
    }

    std::vector<Logged> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<std::string> userIds;
    std::vector<std::shared_ptr<Task<std::string>>> instanceIdTasks;
};

}  // namespace sdk
