/*
 * Stores a countdown as two text settings and formats seconds as clock text. Restore fills in a
 * missing start or length and writes both back, so later calls measure from the same start until
 * Clear deletes them. The formatters share WholeSeconds and TwoDigits and touch no settings.
 */
#include "game/home/HomeCountdown.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/SettingsStore.h"
#include "game/frame/StoredValue.h"

namespace game {

namespace {

// Zero, negative and NaN input all give 0, so no formatter prints a minus sign; 59.9 gives 59.
long long WholeSeconds(double seconds) { return seconds > 0.0 ? static_cast<long long>(std::floor(seconds)) : 0; }

std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

HomeCountdown::HomeCountdown(std::string_view startKey, std::string_view lengthKey)
    : m_startKey(startKey), m_lengthKey(lengthKey) {}

// Start 1000, length 600 and now 1250 give 600 - 250 = 350. A default, once written, stays the
// length until Clear.
double HomeCountdown::Restore(double now, double defaultLength) const {
    // An unusable entry is logged by the reader and then treated as missing.
    const double start = StoredValue::FindDoubleText(m_startKey).value_or(now);
    const double length = StoredValue::FindDoubleText(m_lengthKey).value_or(defaultLength);
    StoredValue::SetDoubleText(m_startKey, start);
    StoredValue::SetDoubleText(m_lengthKey, length);
    return length - (now - start);
}

void HomeCountdown::Clear() const {
    engine::SettingsStore::DeleteKey(m_startKey);
    engine::SettingsStore::DeleteKey(m_lengthKey);
}

std::string HomeCountdown::MinutesSeconds(double seconds) {
    const long long whole = WholeSeconds(seconds);
    return TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

// Whole days are dropped: 90000 s, 25 hours, reads "01:00:00".
std::string HomeCountdown::HoursMinutesSeconds(double seconds) {
    const long long whole = WholeSeconds(seconds);
    return TwoDigits(whole / 3600 % 24) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

std::string HomeCountdown::Remaining(double seconds) {
    const long long whole = WholeSeconds(seconds);
    if (whole < 3600) return MinutesSeconds(seconds);
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

}  // namespace game
