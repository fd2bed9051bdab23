#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics_kit/QELTValue.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace game {

/// One named parameter of an analytics event, in the three forms the sinks take: a typed
/// Firebase parameter, an AppsFlyer text and a value of the analytics kit.
class TrackingParameter {
public:
    using FirebaseParameters = std::vector<sdk::FirebaseAnalytics::Parameter>;
    using AppsFlyerParameters = std::map<std::string, std::string>;

    explicit TrackingParameter(std::string name) : m_parameterName(std::move(name)) {}
    virtual ~TrackingParameter() = default;

    const std::string& parameterName() const { return m_parameterName; }
    /// The value for the analytics kit.
    virtual analytics::QELTValue rawValue() const = 0;
    /// Writes the Firebase parameter into slot `index` and sets the AppsFlyer entry.
    virtual void AddParams(size_t index, FirebaseParameters& firebaseParameters,
                           AppsFlyerParameters& appsFlyerParameters) const = 0;
    /// The value as text, for AppsFlyer and the log.
    virtual std::string ValueText() const = 0;
    /// "[name, value]".
    std::string LogForm() const { return "[" + m_parameterName + ", " + ValueText() + "]"; }

protected:
    std::string m_parameterName;
};

using TrackingParameterPtr = std::shared_ptr<const TrackingParameter>;
using TrackingParameters = std::vector<TrackingParameterPtr>;

}  // namespace game
