#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "sdk/Task.h"

namespace sdk {

/// The analytics part of the service: named events with typed parameters, user properties,
/// the user id and the app instance id. Main thread.
class FirebaseAnalytics {
public:
    /// One event parameter: an integer, a floating-point number or a text.
    struct Parameter {
        std::string name;
        std::variant<int64_t, double, std::string> value;

        bool operator==(const Parameter&) const = default;
    };

    virtual ~FirebaseAnalytics() = default;

    /// Logs an event by name alone.
    virtual void LogEvent(const std::string& name) = 0;
    /// Logs an event with its parameters, in order.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// The app instance id, delivered by a task that ends on the main thread.
    virtual std::shared_ptr<Task<std::string>> GetAnalyticsInstanceIdAsync() = 0;

    /// The service in use; the desktop stand-in unless Set() gave another.
    static FirebaseAnalytics& Get();
    static void Set(std::shared_ptr<FirebaseAnalytics> analytics);
};

}  // namespace sdk
