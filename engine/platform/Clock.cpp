/*
 * Serves wall time, local time and a monotonic clock either from the system or from fixed values
 * that are set and advanced by hand, and converts between ticks, Unix time, file time and calendar
 * fields. Ticks are the common form: the UtcNow and LocalNow calls fetch ticks and derive the rest
 * from them. One mutex guards the fixed values, and it is released before the system clock is
 * read. The conversions touch no shared state; they work in 128 bits where a product or sum could
 * overflow, and clamp into the valid range.
 */
#include "engine/platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <mutex>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::mutex g_mutex;
bool g_fixed = false;
int64_t g_fixedTicks = Clock::UNIX_EPOCH_TICKS;
int g_fixedOffsetSeconds = 0;
int64_t g_fixedMonotonicMs = 0;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t UNIX_EPOCH_DAYS = Clock::UNIX_EPOCH_TICKS / Clock::TICKS_PER_DAY;

// Rounds towards minus infinity, where plain division rounds towards zero: FloorDiv(-1, 1000) is
// -1, not 0. Instants before 1970 depend on it. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t ClampTicks(__int128 ticks) { return static_cast<int64_t>(std::clamp<__int128>(ticks, 0, Clock::MAX_TICKS)); }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Counting years from March puts the leap day last, so month lengths follow one formula. For
    // 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next one. For an input of 0, doe is 135080, yoe 369 and doy 306, which leads
    // back to 1 January 1970.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return ClampTicks(static_cast<__int128>(hundredNs.count()) + Clock::UNIX_EPOCH_TICKS);
}

int SystemOffsetSecondsAt(int64_t unixMs) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMs, 1000));
    std::tm local{};
    // An instant the C library cannot convert is treated as UTC. Otherwise the offset includes any
    // daylight saving time at that instant.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

// CLOCK_BOOTTIME keeps counting while the device sleeps, so a long background stay is measured
// in full (the steady clock stops during suspend).
double BootSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double SystemMonotonicSeconds() {
    // Set once, on the first call, so the result counts from that call and not from boot.
    static const double start = BootSeconds();
    return BootSeconds() - start;
}

}  // namespace

int64_t Clock::UtcNowTicks() {
    {
        std::lock_guard lock(g_mutex);
        if (g_fixed) return g_fixedTicks;
    }
    return SystemUtcTicks();
}

int64_t Clock::UtcNowUnixMs() { return TicksToUnixMs(UtcNowTicks()); }
double Clock::UtcNowUnixSeconds() { return TicksToUnixSeconds(UtcNowTicks()); }

int Clock::LocalOffsetSecondsAt(int64_t unixMs) {
    {
        std::lock_guard lock(g_mutex);
        if (g_fixed) return g_fixedOffsetSeconds;
    }
    return SystemOffsetSecondsAt(unixMs);
}

int Clock::LocalOffsetSeconds() { return LocalOffsetSecondsAt(UtcNowUnixMs()); }

int64_t Clock::LocalNowTicks() {
    // UTC is read once, so that the offset is looked up for the same instant it is added to.
    const int64_t utc = UtcNowTicks();
    const int offset = LocalOffsetSecondsAt(TicksToUnixMs(utc));
    return ClampTicks(static_cast<__int128>(utc) + static_cast<__int128>(offset) * TICKS_PER_SECOND);
}

CivilTime Clock::UtcNowCivil() { return TicksToCivil(UtcNowTicks()); }
CivilTime Clock::LocalNowCivil() { return TicksToCivil(LocalNowTicks()); }

double Clock::MonotonicSeconds() {
    {
        std::lock_guard lock(g_mutex);
        if (g_fixed) return static_cast<double>(g_fixedMonotonicMs) / 1000.0;
    }
    return SystemMonotonicSeconds();
}

int64_t Clock::UnixMsToTicks(int64_t unixMs) {
    return ClampTicks(static_cast<__int128>(unixMs) * TICKS_PER_MILLISECOND + UNIX_EPOCH_TICKS);
}

int64_t Clock::TicksToUnixMs(int64_t ticks) {
    // Clamping first keeps the subtraction in range; flooring puts the tick just before 1970 at -1
    // ms, not 0.
    return FloorDiv(ClampTicks(ticks) - UNIX_EPOCH_TICKS, TICKS_PER_MILLISECOND);
}

int64_t Clock::UnixSecondsToTicks(double unixSeconds) {
    // NaN has to leave here: clamp would pass it on, and converting it to an integer is undefined.
    if (std::isnan(unixSeconds)) return 0;
    constexpr double LIMIT = 4.0e11;  // beyond the valid range on either side
    const double clamped = std::clamp(unixSeconds, -LIMIT, LIMIT);
    // Whole seconds and fraction apart: their product with 1e7 would not fit a double exactly.
    const double whole = std::floor(clamped);
    // Flooring keeps the fraction non-negative: -0.25 s splits into -1 and 0.75, giving
    // -10,000,000 + 7,500,000 = -2,500,000 ticks from the epoch. A fraction that rounds up to a
    // full second simply carries in the sum.
    const auto fractionTicks = static_cast<int64_t>(std::llround((clamped - whole) * TICKS_PER_SECOND));
    return ClampTicks(static_cast<__int128>(static_cast<int64_t>(whole)) * TICKS_PER_SECOND + fractionTicks +
                      UNIX_EPOCH_TICKS);
}

double Clock::TicksToUnixSeconds(int64_t ticks) {
    const int64_t sinceEpoch = ClampTicks(ticks) - UNIX_EPOCH_TICKS;
    const int64_t whole = FloorDiv(sinceEpoch, TICKS_PER_SECOND);
    const int64_t rest = sinceEpoch - whole * TICKS_PER_SECOND;
    return static_cast<double>(whole) + static_cast<double>(rest) / TICKS_PER_SECOND;
}

int64_t Clock::TicksToFileTime(int64_t ticks) { return ClampTicks(ticks) - FILE_TIME_EPOCH_TICKS; }

int64_t Clock::FileTimeToTicks(int64_t fileTime) {
    return ClampTicks(static_cast<__int128>(fileTime) + FILE_TIME_EPOCH_TICKS);
}

CivilTime Clock::TicksToCivil(int64_t ticks) {
    const int64_t t = ClampTicks(ticks);
    const int64_t days = t / TICKS_PER_DAY;
    const int64_t timeOfDay = t % TICKS_PER_DAY;
    CivilTime c;
    CivilFromDays(days - UNIX_EPOCH_DAYS, c.year, c.month, c.day);
    c.dayOfYear = static_cast<int>(days - UNIX_EPOCH_DAYS - DaysFromCivil(c.year, 1, 1) + 1);
    c.dayOfWeek = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
    c.hour = static_cast<int>(timeOfDay / TICKS_PER_HOUR);
    c.minute = static_cast<int>(timeOfDay / TICKS_PER_MINUTE % 60);
    c.second = static_cast<int>(timeOfDay / TICKS_PER_SECOND % 60);
    c.millisecond = static_cast<int>(timeOfDay / TICKS_PER_MILLISECOND % 1000);
    return c;
}

int64_t Clock::CivilToTicks(const CivilTime& time) {
    // Years far outside 1..9999 clamp anyway; bounding them keeps the arithmetic small.
    const int64_t monthIndex =
        std::clamp<int64_t>(static_cast<int64_t>(time.year) * 12 + (time.month - 1), -12 * 20000, 12 * 20000);
    // Month 13 of 2023 has index 2023 * 12 + 12 = 24288, which splits into year 2024, month 1.
    // Flooring keeps the month in 1..12 for negative indexes too.
    const int64_t year = FloorDiv(monthIndex, 12);
    const int month = static_cast<int>(monthIndex - year * 12) + 1;
    // Days are added to the first of the month, so 30 February 2023 becomes 2 March.
    const int64_t days = DaysFromCivil(year, month, 1) + UNIX_EPOCH_DAYS + (static_cast<int64_t>(time.day) - 1);
    const __int128 ticks =
        static_cast<__int128>(days) * TICKS_PER_DAY + static_cast<__int128>(time.hour) * TICKS_PER_HOUR +
        static_cast<__int128>(time.minute) * TICKS_PER_MINUTE + static_cast<__int128>(time.second) * TICKS_PER_SECOND +
        static_cast<__int128>(time.millisecond) * TICKS_PER_MILLISECOND;
    return ClampTicks(ticks);
}

int64_t Clock::StartOfDayTicks(int64_t ticks) {
    const int64_t t = ClampTicks(ticks);
    return t - t % TICKS_PER_DAY;
}

void Clock::SetFixed(int64_t unixMs, int tzOffsetSeconds) {
    const int64_t ticks = UnixMsToTicks(unixMs);
    std::lock_guard lock(g_mutex);
    g_fixed = true;
    g_fixedTicks = ticks;
    g_fixedOffsetSeconds = tzOffsetSeconds;
    g_fixedMonotonicMs = 0;
}

void Clock::AdvanceMs(int64_t ms) {
    std::unique_lock lock(g_mutex);
    if (!g_fixed) {
        // Unlocked before logging, since g_mutex is not recursive and anything run by the logger
        // that asks this clock for the time would block.
        lock.unlock();
        Log::Warning("Clock: AdvanceMs ignored while the system clock is in use");
        return;
    }
    // A step of -60,000 ms takes 600,000,000 ticks off the wall clock and leaves the monotonic
    // value alone.
    g_fixedTicks = ClampTicks(static_cast<__int128>(g_fixedTicks) + static_cast<__int128>(ms) * TICKS_PER_MILLISECOND);
    // The monotonic clock never goes back; saturating keeps huge steps defined.
    if (ms > 0) g_fixedMonotonicMs = ms > INT64_MAX - g_fixedMonotonicMs ? INT64_MAX : g_fixedMonotonicMs + ms;
}

void Clock::UseSystem() {
    std::lock_guard lock(g_mutex);
    g_fixed = false;
}

bool Clock::IsFixed() {
    std::lock_guard lock(g_mutex);
    return g_fixed;
}

}  // namespace engine
