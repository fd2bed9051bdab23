#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {

/// The engine-wide seedable random generator (xorshift128; one stream for the whole game).
class Random {
public:
    /// Restarts the stream from a seed; the same seed gives the same sequence.
    static void InitState(uint32_t seed);
    /// Whole number in [minInclusive, maxExclusive); returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    /// Number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Number in [0, 1].
    static float value();
    /// Uniform point inside the unit circle.
    static Vector2 insideUnitCircle();

private:
    static uint32_t Next();
    static uint32_t s_state[4];
};

}  // namespace engine
