/*
 * A small colour value usable in constant expressions, opaque white by default. Constructors store
 * components as given; Lerp clamps its factor, not the colours.
 */
#pragma once

namespace engine {

/// An RGBA colour with components in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    /// The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Component-wise interpolation, t clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) {
        // Clamping keeps the result between the two colours: a factor of 1.5 gives y.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        // Alpha is blended too: from clear() to white() at 0.25, all four components are 0.25.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Exact float comparison, so computed colours that differ by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
