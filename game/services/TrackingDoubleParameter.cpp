/*
 * Writes a double in the forms the analytics services take, including number text that does not
 * vary with the locale. NumberText takes the shortest digits from to_chars and places the decimal
 * point itself.
 */
#include "game/services/TrackingDoubleParameter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {

void TrackingDoubleParameter::AddParams(size_t index, FirebaseParameters& firebaseParameters,
                                        AppsFlyerParameters& appsFlyerParameters) const {
    firebaseParameters.at(index) = {m_parameterName, m_value};
    appsFlyerParameters[m_parameterName] = ValueText();
}

TrackingParameterPtr TrackingDoubleParameter::Make(std::string name, double value) {
    return std::make_shared<TrackingDoubleParameter>(std::move(name), value);
}

std::string TrackingDoubleParameter::NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0.0 and comes out as "0".
    if (value == 0.0) return "0";

    // Shortest round-trip digits, then laid out the invariant way.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // to_chars writes no terminating null, so the end comes from result.ptr.
    std::string scientific(buffer, result.ptr);
    size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    int exponent = std::atoi(scientific.c_str() + e + 1);
    bool negative = mantissa[0] == '-';
    std::string digits;
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') digits += c;
    }

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            // 0.0125 arrives as 1.25e-02: digits 125 and exponent -2 need one zero after the
            // point.
            out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
            // 100 arrives as 1e+02, so the digit 1 is padded with two zeros to three places.
            out += digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
        } else {
            // 12.5 has digits 125 and exponent 1, so the point goes after two digits.
            out += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
                   digits.substr(static_cast<size_t>(exponent) + 1);
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char exponentText[16];
    // Pads the exponent to two digits at least: 5 becomes 05, while 100 stays 100.
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exponentText;
}

}  // namespace game
