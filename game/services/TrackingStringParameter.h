#pragma once

#include "game/services/TrackingParameter.h"

namespace game {

/// A text parameter (a missing text is the empty text).
class TrackingStringParameter : public TrackingParameter {
public:
    TrackingStringParameter(std::string name, std::string value);
    /// Stores the invariant decimal text of `value`.
    TrackingStringParameter(std::string name, int value);

    analytics::QELTValue rawValue() const override { return m_value; }
    void AddParams(size_t index, FirebaseParameters& firebaseParameters,
                   AppsFlyerParameters& appsFlyerParameters) const override;
    std::string ValueText() const override { return m_value; }

    static TrackingParameterPtr Make(std::string name, std::string value);
    static TrackingParameterPtr Make(std::string name, int value);

private:
    std::string m_value;
};

}  // namespace game
