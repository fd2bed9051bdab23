#pragma once

#include <cmath>
#include <string>

#include "engine/core/Color.h"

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

}  // namespace app_tests
