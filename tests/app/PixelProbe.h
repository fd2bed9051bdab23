#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"

namespace app_tests {

/// Whether a screenshot's pixel shows a colour, within a rounding of the picture's 8-bit channels.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 2.5f / 255.0f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

/// A colour as its 8-bit channels, for failure messages.
inline std::string Describe(engine::Color c) {
    return "(" + std::to_string(std::lround(c.r * 255)) + ", " + std::to_string(std::lround(c.g * 255)) + ", " +
           std::to_string(std::lround(c.b * 255)) + ")";
}

/// A pixel a screenshot should show in a colour.
struct Probe {
    const char* what;
    int x, y;  // pixel column and row from the top
    engine::Color expected;
};

/// Checks each probe against the screenshot, naming the probe (after `context`, when given) and
/// both colours on a miss.
inline void ExpectProbes(const engine::PixelBuffer& shot, std::span<const Probe> probes,
                         float tolerance = 2.5f / 255.0f, const std::string& context = "") {
    for (const Probe& p : probes) {
        const engine::Color got = shot.At(p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected, tolerance)) << context << p.what << " at " << p.x << "," << p.y << ": got "
                                                      << Describe(got) << ", wanted " << Describe(p.expected);
    }
}

}  // namespace app_tests
