/*
 * Pins down the conversions between ticks, Unix time, file time and civil dates, then the clock
 * that reports the current time. Ticks are the common form: 10,000 to a millisecond, counted from
 * the start of year 1, and most checks convert into or out of them. The conversion tests need no
 * particular clock, while the later ones switch the shared Clock between a fixed time and the
 * machine's time. The fixture returns it to the system clock after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/LogCapture.h"

using namespace engine;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // Runs even when a check fails, so a fixed time cannot leak into the next test.
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, EpochsHaveTheirKnownTickValues) {
    EXPECT_EQ(Clock::UnixMsToTicks(0), 621355968000000000);
    EXPECT_EQ(Clock::TicksToUnixMs(621355968000000000), 0);
    EXPECT_EQ(Clock::FileTimeToTicks(0), 504911232000000000);
    EXPECT_EQ(Clock::TicksToFileTime(504911232000000000), 0);
    // The distance between the two epochs: 621355968000000000 - 504911232000000000 =
    // 116444736000000000.
    EXPECT_EQ(Clock::TicksToFileTime(Clock::UnixMsToTicks(0)), 116444736000000000);
    EXPECT_EQ(Clock::CivilToTicks({2000, 1, 1}), 630822816000000000);
    EXPECT_EQ(Clock::CivilToTicks({1601, 1, 1}), Clock::FILE_TIME_EPOCH_TICKS);
    EXPECT_EQ(Clock::CivilToTicks({1970, 1, 1}), Clock::UNIX_EPOCH_TICKS);
    // Civil time stops at whole milliseconds, so the 9999 ticks left in the last one are added to
    // reach the very last tick of year 9999.
    EXPECT_EQ(Clock::CivilToTicks({9999, 12, 31, 23, 59, 59, 999}) + 9999, Clock::MAX_TICKS);
}

TEST_F(ClockTest, ConversionsRoundTripExactly) {
    // Besides values around zero, the list holds the first millisecond of year 1, the last of year
    // 9999 and the 1601 file time epoch.
    for (const int64_t ms : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{1700000000123}, int64_t{-62135596800000},
                             int64_t{253402300799999}, int64_t{-11644473600000}}) {
        const int64_t ticks = Clock::UnixMsToTicks(ms);
        EXPECT_EQ(Clock::TicksToUnixMs(ticks), ms);
        // For dates before 1601 the file time in between is negative, so it must not be clamped to
        // zero on the way.
        EXPECT_EQ(Clock::FileTimeToTicks(Clock::TicksToFileTime(ticks)), ticks);
        EXPECT_EQ(Clock::CivilToTicks(Clock::TicksToCivil(ticks)), ticks);
    }
    // Ticks between whole milliseconds round down, before 1970 too.
    EXPECT_EQ(Clock::TicksToUnixMs(Clock::UNIX_EPOCH_TICKS + 9999), 0);
    // One tick before the epoch belongs to millisecond -1; division that truncates toward zero
    // would give 0.
    EXPECT_EQ(Clock::TicksToUnixMs(Clock::UNIX_EPOCH_TICKS - 1), -1);
}

TEST_F(ClockTest, UnixSecondsKeepTheirFraction) {
    EXPECT_EQ(Clock::UnixSecondsToTicks(1.5), Clock::UNIX_EPOCH_TICKS + 15000000);
    EXPECT_EQ(Clock::UnixSecondsToTicks(-0.5), Clock::UNIX_EPOCH_TICKS - 5000000);
    // The sum, 638355968002500000, is not a multiple of 128, the spacing of doubles at that size.
    // Adding the epoch in floating point would be 32 ticks off, so it has to be added as an
    // integer.
    EXPECT_EQ(Clock::UnixSecondsToTicks(1700000000.25), Clock::UNIX_EPOCH_TICKS + 17000000002500000);
    // The fractions used here, .5 and .25, are exact in binary, which is why plain equality holds.
    EXPECT_EQ(Clock::TicksToUnixSeconds(Clock::UNIX_EPOCH_TICKS + 15000000), 1.5);
    EXPECT_EQ(Clock::TicksToUnixSeconds(Clock::UNIX_EPOCH_TICKS - 5000000), -0.5);
    EXPECT_EQ(Clock::TicksToUnixSeconds(Clock::UNIX_EPOCH_TICKS + 17000000002500000), 1700000000.25);
}

TEST_F(ClockTest, OutOfRangeValuesClampInsteadOfOverflowing) {
    EXPECT_EQ(Clock::UnixMsToTicks(std::numeric_limits<int64_t>::max()), Clock::MAX_TICKS);
    EXPECT_EQ(Clock::UnixMsToTicks(std::numeric_limits<int64_t>::min()), 0);
    EXPECT_EQ(Clock::FileTimeToTicks(std::numeric_limits<int64_t>::max()), Clock::MAX_TICKS);
    EXPECT_EQ(Clock::FileTimeToTicks(std::numeric_limits<int64_t>::min()), 0);
    // The tick value is limited to 0 first, so the result is the Unix time of the start of year 1.
    EXPECT_EQ(Clock::TicksToUnixMs(std::numeric_limits<int64_t>::min()), -62135596800000);
    // NaN compares false with everything, so a range check alone may not stop it, and converting
    // it to an integer is undefined. It has to come out as 0.
    EXPECT_EQ(Clock::UnixSecondsToTicks(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Clock::UnixSecondsToTicks(std::numeric_limits<double>::infinity()), Clock::MAX_TICKS);
    EXPECT_EQ(Clock::UnixSecondsToTicks(-1e300), 0);
    EXPECT_EQ(Clock::TicksToCivil(-5).year, 1);
    EXPECT_EQ(Clock::CivilToTicks({std::numeric_limits<int>::max(), 1, 1}), Clock::MAX_TICKS);
}

struct CivilCase {
    int64_t unixMs;
    CivilTime expected;
};

// The rows sit on the edges of the calendar rules. March 1 is day 31 + 29 + 1 = 61 in 2000 but 31
// + 28 + 1 = 60 in 1900, and December 31 is day 366 in 2024 but 365 in 2023.
TEST_F(ClockTest, CivilBreakdownKnowsLeapYearsDayOfYearAndWeekday) {
    // year, month, day, hour, minute, second, ms, day of year, day of week (0 = Sunday)
    const CivilCase cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 0, 1, 4}},
        {-1, {1969, 12, 31, 23, 59, 59, 999, 365, 3}},
        {1700000000123, {2023, 11, 14, 22, 13, 20, 123, 318, 2}},
        {1709208000000, {2024, 2, 29, 12, 0, 0, 0, 60, 4}},
        {1735689599999, {2024, 12, 31, 23, 59, 59, 999, 366, 2}},
        {1703980800000, {2023, 12, 31, 0, 0, 0, 0, 365, 0}},
        {951868800000, {2000, 3, 1, 0, 0, 0, 0, 61, 3}},    // 2000 is a leap year
        {-2203891200000, {1900, 3, 1, 0, 0, 0, 0, 60, 4}},  // 1900 is not
        {-62135596800000, {1, 1, 1, 0, 0, 0, 0, 1, 1}},
        {253402300799999, {9999, 12, 31, 23, 59, 59, 999, 365, 5}},
    };
    for (const CivilCase& c : cases) {
        const CivilTime t = Clock::TicksToCivil(Clock::UnixMsToTicks(c.unixMs));
        const CivilTime& e = c.expected;
        // Added to each failure message, as the line number alone would not tell which row failed.
        const std::string at = "unix ms " + std::to_string(c.unixMs);
        EXPECT_EQ(t.year, e.year) << at;
        EXPECT_EQ(t.month, e.month) << at;
        EXPECT_EQ(t.day, e.day) << at;
        EXPECT_EQ(t.hour, e.hour) << at;
        EXPECT_EQ(t.minute, e.minute) << at;
        EXPECT_EQ(t.second, e.second) << at;
        EXPECT_EQ(t.millisecond, e.millisecond) << at;
        EXPECT_EQ(t.dayOfYear, e.dayOfYear) << at;
        EXPECT_EQ(t.dayOfWeek, e.dayOfWeek) << at;
        EXPECT_EQ(Clock::CivilToTicks(e), Clock::UnixMsToTicks(c.unixMs)) << at;
    }
}

// Fields carry or borrow into the next larger one: month 13 becomes January of the next year, day
// 0 the last day of the month before, and minute -1 on January 1 goes back to 23:59 in the old
// year.
TEST_F(ClockTest, CivilFieldsOutOfRangeRollOver) {
    EXPECT_EQ(Clock::CivilToTicks({2023, 13, 1}), Clock::CivilToTicks({2024, 1, 1}));
    EXPECT_EQ(Clock::CivilToTicks({2024, 0, 1}), Clock::CivilToTicks({2023, 12, 1}));
    EXPECT_EQ(Clock::CivilToTicks({2024, 3, 0}), Clock::CivilToTicks({2024, 2, 29}));
    EXPECT_EQ(Clock::CivilToTicks({2023, 2, 29}), Clock::CivilToTicks({2023, 3, 1}));
    EXPECT_EQ(Clock::CivilToTicks({2024, 1, 1, 24}), Clock::CivilToTicks({2024, 1, 2}));
    EXPECT_EQ(Clock::CivilToTicks({2024, 1, 1, 0, -1}), Clock::CivilToTicks({2023, 12, 31, 23, 59}));
}

TEST_F(ClockTest, StartOfDayIsLocalMidnightOfTheSameDay) {
    const int64_t noon = Clock::CivilToTicks({2024, 2, 29, 12, 30, 15, 250});
    EXPECT_EQ(Clock::StartOfDayTicks(noon), Clock::CivilToTicks({2024, 2, 29}));
    // A time already at midnight must stay put, not move to the day before.
    EXPECT_EQ(Clock::StartOfDayTicks(Clock::CivilToTicks({2024, 2, 29})), Clock::CivilToTicks({2024, 2, 29}));
}

TEST_F(ClockTest, FixedClockGivesExactNowInEveryForm) {
    // Takes the UTC time in Unix milliseconds and the local offset in seconds east of UTC, here 7
    // * 3600 = 25200.
    Clock::SetFixed(1700000000123, 7 * 3600);
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::UtcNowUnixMs(), 1700000000123);
    // .123 has no exact binary form, so this allows a rounding difference where the integer forms
    // must match exactly.
    EXPECT_DOUBLE_EQ(Clock::UtcNowUnixSeconds(), 1700000000.123);
    EXPECT_EQ(Clock::UtcNowTicks(), Clock::UnixMsToTicks(1700000000123));
    EXPECT_EQ(Clock::LocalOffsetSeconds(), 25200);
    EXPECT_EQ(Clock::LocalNowTicks(), Clock::UtcNowTicks() + 7 * Clock::TICKS_PER_HOUR);

    const CivilTime utc = Clock::UtcNowCivil();
    const CivilTime local = Clock::LocalNowCivil();
    EXPECT_EQ(utc.day, 14);
    EXPECT_EQ(utc.hour, 22);
    EXPECT_EQ(local.day, 15);  // seven hours east it is already the next day
    EXPECT_EQ(local.hour, 5);
    EXPECT_EQ(local.dayOfYear, 319);
}

// 20:00 on December 31 plus seven hours is 03:00 on January 1, 2024; 01:00 on January 1 minus five
// hours is 20:00 on December 31, 2023.
TEST_F(ClockTest, LocalOffsetCanCrossTheYearBothWays) {
    Clock::SetFixed(1704052800000, 7 * 3600);  // 2023-12-31 20:00 UTC
    EXPECT_EQ(Clock::LocalNowCivil().year, 2024);
    EXPECT_EQ(Clock::LocalNowCivil().dayOfYear, 1);

    Clock::SetFixed(1704070800000, -5 * 3600);  // 2024-01-01 01:00 UTC
    const CivilTime local = Clock::LocalNowCivil();
    EXPECT_EQ(local.year, 2023);
    EXPECT_EQ(local.dayOfYear, 365);
    EXPECT_EQ(local.hour, 20);
}

TEST_F(ClockTest, AdvanceMovesWallAndMonotonicClocksTogether) {
    Clock::SetFixed(1000, 0);
    // Monotonic time starts at 0 when the clock is fixed, whatever wall time was given.
    EXPECT_EQ(Clock::MonotonicSeconds(), 0.0);
    Clock::AdvanceMs(1500);
    EXPECT_EQ(Clock::UtcNowUnixMs(), 2500);
    EXPECT_EQ(Clock::MonotonicSeconds(), 1.5);
    EXPECT_EQ(Clock::UtcNowUnixSeconds(), 2.5);

    // Setting the wall clock back does not take the monotonic clock with it.
    Clock::AdvanceMs(-2000);
    EXPECT_EQ(Clock::UtcNowUnixMs(), 500);
    EXPECT_EQ(Clock::MonotonicSeconds(), 1.5);
}

TEST_F(ClockTest, SystemClockFollowsTheMachine) {
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFixed());
    const int64_t machineMs = static_cast<int64_t>(std::time(nullptr)) * 1000;
    // std::time drops the fraction of the second, so the two can differ by almost 1000 ms even
    // when read together; 5000 leaves room for a slow machine.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowUnixMs()), static_cast<double>(machineMs), 5000.0);
    const double before = Clock::MonotonicSeconds();
    // Two reads in a row may return the same value, so equal is allowed and only going back fails.
    EXPECT_GE(Clock::MonotonicSeconds(), before);

    // Opened just before the AdvanceMs call, so that the count of one warning belongs to it.
    LogCapture log;
    const int64_t wall = Clock::UtcNowUnixMs();
    Clock::AdvanceMs(3600 * 1000);  // ignored: the system clock is not ours to move
    // Some real time passes between the reads, so the check is only that the hour was not added.
    EXPECT_LT(Clock::UtcNowUnixMs() - wall, 3600 * 1000);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(ClockTest, SystemTimeZoneIncludingDaylightSaving) {
    const char* old = std::getenv("TZ");
    // Copied because the setenv below may invalidate the pointer from getenv.
    const std::string saved = old != nullptr ? old : "";
    // A POSIX rule needs no zone database: UTC-5, summer time from March to November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read TZ again; changing the variable alone need not affect conversions.
    tzset();
    Clock::UseSystem();
    // The argument is a UTC instant, and the offset is the one in force then: -18000 s in January,
    // -14400 s in July.
    EXPECT_EQ(Clock::LocalOffsetSecondsAt(1704067200000), -5 * 3600);  // 2024-01-01
    EXPECT_EQ(Clock::LocalOffsetSecondsAt(1719792000000), -4 * 3600);  // 2024-07-01
    // Tests old, not saved, because an empty saved could mean either unset or set to nothing. The
    // EXPECT checks above do not end the test on failure, so the zone is restored then too.
    if (old != nullptr)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
