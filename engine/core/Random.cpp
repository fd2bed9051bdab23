/*
 * Draws all random values from one global four-word state that Next() advances. Each draw
 * therefore changes what later callers get, whichever function they use.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

uint32_t Random::s_state[4] = {123456789u, 362436069u, 521288629u, 88675123u};

void Random::InitState(uint32_t seed) {
    // Spread the seed over the state with the usual 1812433253 recurrence.
    s_state[0] = seed;
    for (uint32_t i = 1; i < 4; ++i) s_state[i] = 1812433253u * (s_state[i - 1] ^ (s_state[i - 1] >> 30)) + i;
    // An all-zero state would make Next() return 0 for ever.
    if ((s_state[0] | s_state[1] | s_state[2] | s_state[3]) == 0) s_state[0] = 1;
}

uint32_t Random::Next() {
    uint32_t t = s_state[0] ^ (s_state[0] << 11);
    s_state[0] = s_state[1];
    s_state[1] = s_state[2];
    s_state[2] = s_state[3];
    s_state[3] = s_state[3] ^ (s_state[3] >> 19) ^ t ^ (t >> 8);
    return s_state[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Also keeps the modulo below from dividing by zero; no number is drawn, so the stream stays
    // put.
    if (maxExclusive <= minInclusive) return minInclusive;
    // 64 bits because the span of two ints can exceed the int range.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

// 24 bits fit a float exactly, and dividing by the largest makes 1 reachable.
float Random::value() { return static_cast<float>(Next() & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 6.28318530718f;
    // The root evens out the density: a quarter of the points fall within radius 0.5, which holds
    // a quarter of the area.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace engine
