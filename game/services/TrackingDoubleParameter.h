#pragma once

#include <string>

#include "game/services/TrackingParameter.h"

namespace game {

/// A floating-point parameter: a double for Firebase and the kit, invariant number text for
/// AppsFlyer.
class TrackingDoubleParameter : public TrackingParameter {
public:
    TrackingDoubleParameter(std::string name, double value) : TrackingParameter(std::move(name)), m_value(value) {}

    analytics::QELTValue rawValue() const override { return m_value; }
    void AddParams(size_t index, FirebaseParameters& firebaseParameters,
                   AppsFlyerParameters& appsFlyerParameters) const override;
    std::string ValueText() const override { return NumberText(m_value); }
    double value() const { return m_value; }

    static TrackingParameterPtr Make(std::string name, double value);
    /// The shortest text that reads back as `value`, culture-invariant: fixed notation for
    /// decimal exponents -4 to 14 ("0.0125", "100"), otherwise "1E-05" / "1.5E+20" form.
    static std::string NumberText(double value);

private:
    double m_value;
};

}  // namespace game
