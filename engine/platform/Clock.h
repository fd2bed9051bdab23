#pragma once

#include <cstdint>

namespace engine {

/// A calendar date and time of day, broken down from ticks.
struct CivilTime {
    int year = 1;         ///< 1..9999
    int month = 1;        ///< 1..12
    int day = 1;          ///< 1..31
    int hour = 0;         ///< 0..23
    int minute = 0;       ///< 0..59
    int second = 0;       ///< 0..59
    int millisecond = 0;  ///< 0..999
    int dayOfYear = 1;    ///< 1..366; ignored by CivilToTicks
    int dayOfWeek = 1;    ///< 0 = Sunday .. 6 = Saturday; ignored by CivilToTicks
};

/// Wall clock, local time zone and monotonic clock of the engine, with exact conversions
/// between the game's time representations. Thread-safe.
///
/// - Ticks: 100 ns units since 0001-01-01 00:00:00 (the .NET date-time count), valid from
///   0 (0001-01-01) to MAX_TICKS (9999-12-31 23:59:59.9999999). Conversions clamp into
///   that range instead of overflowing.
/// - File time: 100 ns units since 1601-01-01 00:00:00 UTC.
/// - Unix: milliseconds or seconds since 1970-01-01 00:00:00 UTC.
///
/// Tests replace the system clock with a fixed one (SetFixed) that moves only by AdvanceMs.
class Clock {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    /// Ticks of 1970-01-01 00:00:00 UTC.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    /// Ticks of 1601-01-01 00:00:00 UTC, where file time counts from.
    static constexpr int64_t FILE_TIME_EPOCH_TICKS = 504'911'232'000'000'000;
    /// Ticks of 9999-12-31 23:59:59.9999999, the last valid instant.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    /// UTC now in Unix milliseconds.
    static int64_t UtcNowUnixMs();
    /// UTC now in Unix seconds, with the fraction.
    static double UtcNowUnixSeconds();
    /// UTC now in ticks.
    static int64_t UtcNowTicks();
    /// Local time now in ticks (UTC ticks plus the local offset now).
    static int64_t LocalNowTicks();
    /// Offset of the local time zone from UTC now, in seconds (east positive).
    static int LocalOffsetSeconds();
    /// Offset of the local time zone from UTC at a given instant, in seconds.
    static int LocalOffsetSecondsAt(int64_t unixMs);
    /// UTC now, broken down.
    static CivilTime UtcNowCivil();
    /// Local time now, broken down.
    static CivilTime LocalNowCivil();
    /// Seconds on a steady clock that never goes back (not related to the wall clock).
    static double MonotonicSeconds();

    /// Unix milliseconds to ticks.
    static int64_t UnixMsToTicks(int64_t unixMs);
    /// Ticks to Unix milliseconds, rounded down.
    static int64_t TicksToUnixMs(int64_t ticks);
    /// Unix seconds (with fraction) to ticks, rounded to the nearest tick; NaN gives 0.
    static int64_t UnixSecondsToTicks(double unixSeconds);
    /// Ticks to Unix seconds with fraction.
    static double TicksToUnixSeconds(int64_t ticks);
    /// Ticks to file time; instants before 1601 give a negative file time.
    static int64_t TicksToFileTime(int64_t ticks);
    /// File time to ticks.
    static int64_t FileTimeToTicks(int64_t fileTime);
    /// Ticks to calendar fields (proleptic Gregorian calendar).
    static CivilTime TicksToCivil(int64_t ticks);
    /// Calendar fields to ticks. Fields out of their range roll over (month 13 is January of
    /// the next year, day 0 the last day of the previous month).
    static int64_t CivilToTicks(const CivilTime& time);
    /// The first tick of the day that holds `ticks` (midnight of the same calendar day).
    static int64_t StartOfDayTicks(int64_t ticks);

    /// Freezes the clock at `unixMs` UTC with a fixed local offset; the monotonic clock
    /// restarts at 0. Both then move only by AdvanceMs.
    static void SetFixed(int64_t unixMs, int tzOffsetSeconds = 0);
    /// Moves the fixed wall clock and the monotonic clock forward by `ms`. A negative `ms`
    /// sets only the wall clock back, as a user changing the device time would. Ignored, with
    /// a warning, while the system clock is in use.
    static void AdvanceMs(int64_t ms);
    /// Back to the system clock and the system time zone.
    static void UseSystem();
    /// True while the fixed clock is in use.
    static bool IsFixed();
};

}  // namespace engine
