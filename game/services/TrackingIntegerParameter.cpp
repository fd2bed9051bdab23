/*
 * Gives a whole number to Firebase as a 64-bit integer and to AppsFlyer as text, and makes the
 * shared parameters that event lists hold.
 */
#include "game/services/TrackingIntegerParameter.h"

namespace game {

void TrackingIntegerParameter::AddParams(size_t index, FirebaseParameters& firebaseParameters,
                                         AppsFlyerParameters& appsFlyerParameters) const {
    firebaseParameters.at(index) = {m_parameterName, static_cast<int64_t>(m_value)};
    appsFlyerParameters[m_parameterName] = ValueText();
}

TrackingParameterPtr TrackingIntegerParameter::Make(std::string name, int value) {
    return std::make_shared<TrackingIntegerParameter>(std::move(name), value);
}

}  // namespace game
