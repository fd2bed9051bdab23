#pragma once

#include <optional>
#include <string>

#include "game/services/TrackingParameter.h"

namespace game {

/// One analytics event record: a name and its parameters, with the Firebase and AppsFlyer forms
/// derived from them when the record is sent after a change.
class TrackingData {
public:
    TrackingData(std::string eventName, TrackingParameters parameters);

    /// Renames the record.
    void UpdateEventName(std::string eventName);
    /// Each given parameter replaces the one of the same name (exact match) or is appended.
    void UpdateParameters(const TrackingParameters& parameters);
    /// Sends the record: queued for Firebase and AppsFlyer, given to the analytics kit at once,
    /// and logged.
    void Tracking();

    const std::string& eventName() const { return m_eventName; }
    const TrackingParameters& parameters() const { return m_trackingParameters; }

private:
    void Rebuild();

    std::string m_eventName;
    TrackingParameters m_trackingParameters;
    bool m_dirty = true;
    std::optional<TrackingParameter::FirebaseParameters> m_firebaseParameters;
    TrackingParameter::AppsFlyerParameters m_appsFlyerParameter;
};

}  // namespace game
