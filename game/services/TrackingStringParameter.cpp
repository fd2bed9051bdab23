/*
 * Carries one named text into the parameter sets of two analytics services with a single call. A
 * number is turned into text at construction, so everything after that works on one string.
 */
#include "game/services/TrackingStringParameter.h"

namespace game {

TrackingStringParameter::TrackingStringParameter(std::string name, std::string value)
    : TrackingParameter(std::move(name)), m_value(std::move(value)) {}

TrackingStringParameter::TrackingStringParameter(std::string name, int value)
    : TrackingParameter(std::move(name)), m_value(std::to_string(value)) {}

void TrackingStringParameter::AddParams(size_t index, FirebaseParameters& firebaseParameters,
                                        AppsFlyerParameters& appsFlyerParameters) const {
    // The slot at index has to exist beforehand, because at() fills an element and does not append
    // one.
    firebaseParameters.at(index) = {m_parameterName, m_value};
    appsFlyerParameters[m_parameterName] = m_value;
}

TrackingParameterPtr TrackingStringParameter::Make(std::string name, std::string value) {
    return std::make_shared<TrackingStringParameter>(std::move(name), std::move(value));
}

TrackingParameterPtr TrackingStringParameter::Make(std::string name, int value) {
    return std::make_shared<TrackingStringParameter>(std::move(name), value);
}

}  // namespace game
