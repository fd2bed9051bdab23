#pragma once

#include <cstdint>

namespace engine {

/// Single-precision math helpers with the game engine's conventions.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float DEG_2_RAD = PI / 180.0f;
    static constexpr float RAD_2_DEG = 180.0f / PI;
    static constexpr float EPSILON = 1.401298e-45f;
    static constexpr float INFINITY_F = __builtin_huge_valf();

    /// True when a and b are equal within a relative tolerance of 1e-6 (absolute 8 * EPSILON near 0).
    static bool Approximately(float a, float b);
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);
    /// Moves current towards target by at most maxDelta.
    static float MoveTowards(float current, float target, float maxDelta);
    /// Loops t into [0, length).
    static float Repeat(float t, float length);
    /// Bounces t between 0 and length.
    static float PingPong(float t, float length);
    /// Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// Critically damped spring towards target; velocity is kept by the caller between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float value);
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    static float Sign(float value);  ///< 1 for zero and positive values, -1 for negative.
    static float Abs(float value);
    static float Min(float a, float b);
    static float Max(float a, float b);

    /// The nearest int: values beyond the int range stop at its ends.
    static int ClampToInt(int64_t value);
    /// The value's whole part, stopped at the ends of the int range; NaN gives the lowest int.
    static int ClampToInt(double value);
    /// floor(value) as a count of animation passes: within +-2^62, so that two counts subtract
    /// without overflow however far a clock ran (a time scale of 1e30); NaN counts as 0.
    static int64_t FloorToPassCount(double value);
    /// a + b, stopped at the ends of the int range instead of wrapping around.
    static int SaturatingAdd(int a, int b);
};

}  // namespace engine
