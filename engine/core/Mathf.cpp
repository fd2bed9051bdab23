/*
 * Stateless scalar helpers for interpolating, wrapping, smoothing and rounding; the velocity
 * SmoothDamp needs between calls lives with its caller. PingPong and DeltaAngle are built on
 * Repeat, Lerp and InverseLerp on Clamp01. The float roundings to int end in ClampToInt, which
 * keeps the final cast defined.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Mathf::Approximately(float a, float b) {
    // The absolute floor matters at zero: with a = b = 0 the relative part is 0, and the strict
    // comparison below would call them different.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), EPSILON * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Mathf::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Mathf::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // An empty interval would divide by zero.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target here prevents overshoot and jitter around it. A negative
    // maxDelta never passes this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Floor, unlike truncation, wraps negative input upwards: t = -30 with length 360 gives -30 + 360
// = 330. The clamp catches rounding that falls just outside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 is one past the peak and gives 3 - |4 - 3| = 2.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // More than half a turn is shorter the other way: from 10 to 350 Repeat gives 340, which
    // becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of e^-x, the spring's decay over this step.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The spring pulls towards a point at most maxChange away, which limits the speed; originalTo
    // keeps the real target for the overshoot test.
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the original target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::Round(float value) { return std::nearbyint(value); }  // default FE_TONEAREST: halves to even
// Values beyond the int range stop at its ends (a float-to-int conversion out of range is
// undefined).
int Mathf::RoundToInt(float value) { return ClampToInt(static_cast<double>(std::nearbyint(value))); }
int Mathf::FloorToInt(float value) { return ClampToInt(static_cast<double>(std::floor(value))); }
int Mathf::CeilToInt(float value) { return ClampToInt(static_cast<double>(std::ceil(value))); }
float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
float Mathf::Abs(float value) { return std::fabs(value); }
float Mathf::Min(float a, float b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }

int Mathf::ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Mathf::ClampToInt(double value) {
    // Written as a negated comparison so that NaN, which fails every comparison, ends here and
    // never reaches the cast.
    if (!(value > static_cast<double>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

int64_t Mathf::FloorToPassCount(double value) {
    constexpr double LIMIT = 4611686018427387904.0;  // 2^62
    // Clamping does not remove a NaN, and casting one to an integer is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int64_t>(std::clamp(std::floor(value), -LIMIT, LIMIT));
}

// The sum is made in 64 bits, where two ints cannot overflow, and only then clamped.
int Mathf::SaturatingAdd(int a, int b) { return ClampToInt(static_cast<int64_t>(a) + b); }

}  // namespace engine
