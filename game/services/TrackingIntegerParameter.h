#pragma once

#include "game/services/TrackingParameter.h"

namespace game {

/// A whole-number parameter: an integer for Firebase and the kit, decimal text for AppsFlyer.
class TrackingIntegerParameter : public TrackingParameter {
public:
    TrackingIntegerParameter(std::string name, int value) : TrackingParameter(std::move(name)), m_value(value) {}

    analytics::QELTValue rawValue() const override { return m_value; }
    void AddParams(size_t index, FirebaseParameters& firebaseParameters,
                   AppsFlyerParameters& appsFlyerParameters) const override;
    std::string ValueText() const override { return std::to_string(m_value); }
    int value() const { return m_value; }

    static TrackingParameterPtr Make(std::string name, int value);

private:
    int m_value;
};

}  // namespace game
