/*
 * Keeps an event's parameters in one list and derives the two SDK forms from it only when a send
 * finds them out of date. A record can be renamed, changed and sent again, as TrackingManager does
 * with its cached level record.
 */
#include "game/services/TrackingData.h"

#include "game/analytics_kit/QELTTracking.h"
#include "game/frame/AppLogger.h"
#include "game/services/TrackingManager.h"

namespace game {

TrackingData::TrackingData(std::string eventName, TrackingParameters parameters)
    : m_eventName(std::move(eventName)), m_trackingParameters(std::move(parameters)) {}

// Leaves the derived forms as they are, since they hold the parameters and not the event name.
void TrackingData::UpdateEventName(std::string eventName) { m_eventName = std::move(eventName); }

void TrackingData::UpdateParameters(const TrackingParameters& parameters) {
    for (const TrackingParameterPtr& parameter : parameters) {
        if (!parameter) continue;
        bool replaced = false;
        for (TrackingParameterPtr& existing : m_trackingParameters) {
            if (existing && existing->parameterName() == parameter->parameterName()) {
                // Replaces the shared pointer and not the object behind it, so other records that
                // hold the old parameter are unchanged.
                existing = parameter;
                replaced = true;
                break;
            }
        }
        if (!replaced) m_trackingParameters.push_back(parameter);
    }
    m_dirty = true;
}

void TrackingData::Rebuild() {
    m_appsFlyerParameter.clear();
    m_firebaseParameters.reset();
    // Without parameters the optional stays empty, which makes TrackingManager later send the
    // event to Firebase by name alone.
    if (!m_trackingParameters.empty()) {
        m_firebaseParameters.emplace(m_trackingParameters.size());
        for (size_t i = 0; i < m_trackingParameters.size(); ++i) {
            m_trackingParameters[i]->AddParams(i, *m_firebaseParameters, m_appsFlyerParameter);
        }
    }
    m_dirty = false;
}

void TrackingData::Tracking() {
    if (m_dirty) Rebuild();
    TrackingManager::QueueFirebase(m_eventName, m_firebaseParameters);
    TrackingManager::QueueAppsFlyer(m_eventName, m_appsFlyerParameter);

    std::string data;
    analytics::QELTMap kit;
    for (const TrackingParameterPtr& parameter : m_trackingParameters) {
        kit.Set(parameter->parameterName(), parameter->rawValue());
        if (!data.empty()) data += ", ";
        data += parameter->LogForm();
    }
    analytics::QELTTracking::LogEvent(m_eventName, std::move(kit));
    AppLogger::Info("Tracking--> Log: " + m_eventName + " - Data: " + data);
}

}  // namespace game
