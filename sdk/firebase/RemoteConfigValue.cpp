/*
 * Interprets the stored text anew on each call, ignoring whitespace around it; both number readers
 * share ParseDouble and turn text it refuses into 0.
 */
#include "sdk/firebase/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace sdk {

namespace {
std::string Trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool ParseDouble(const std::string& text, double& out) {
    std::string trimmed = Trimmed(text);
    if (trimmed.empty()) return false;
    char* end = nullptr;
    double value = std::strtod(trimmed.c_str(), &end);
    // Text left over, as in "12abc", stops `end` short of the last character; "inf" and "nan" are
    // read whole but are not finite.
    if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}
}  // namespace

bool RemoteConfigValue::BooleanValue() const {
    std::string lower = Trimmed(m_text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

int64_t RemoteConfigValue::LongValue() const {
    double value = 0.0;
    if (!ParseDouble(m_text, value)) return 0;
    // Casting a double beyond the int64_t range is undefined, so values are clamped from 9.2e18, a
    // little inside the limit of about 9.22e18.
    if (value >= 9.2e18) return INT64_MAX;
    if (value <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(value);
}

double RemoteConfigValue::DoubleValue() const {
    double value = 0.0;
    return ParseDouble(m_text, value) ? value : 0.0;
}

}  // namespace sdk
