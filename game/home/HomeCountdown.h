#pragma once

#include <string>
#include <string_view>

namespace game {

/// A countdown of the home screen kept across app runs in the stored settings: the Unix second
/// it started at and its length, both as culture-invariant decimal text. A missing entry, or one
/// that does not read as a number, starts afresh from now with the default length and is
/// written back.
class HomeCountdown {
public:
    HomeCountdown(std::string_view startKey, std::string_view lengthKey);

    /// Reads (or creates) the stored start and length, writes both back and returns the seconds
    /// left at `now` (below 0 once over; above the length when the start lies in the future).
    double Restore(double now, double defaultLength) const;
    /// Forgets the countdown: the next Restore starts a fresh one.
    void Clear() const;

    /// Two-digit minutes and seconds of the hour part, seconds truncated: 3700 s reads "01:40".
    static std::string MinutesSeconds(double seconds);
    /// Two-digit hours, minutes and seconds of the day part: 43200 s reads "12:00:00".
    static std::string HoursMinutesSeconds(double seconds);
    /// A countdown as read by the player: "mm:ss" under an hour, "hh:mm:ss" from an hour on
    /// (every hour counted: 3725 s reads "01:02:05", 25 hours "25:00:00").
    static std::string Remaining(double seconds);

private:
    std::string m_startKey;
    std::string m_lengthKey;
};

}  // namespace game
