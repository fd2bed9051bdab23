/*
 * Gives Tweener one set of static operations for float, int, Vector2, Vector3 and Color, so its
 * code needs no case per type. Tweener adds a relative end with Add, shifts both ends by
 * Times(Sub(end, start), pass) on incremental loops, then blends and optionally snaps. The primary
 * template is declared without a body, so using it with a type that has no specialization fails to
 * compile.
 */
#pragma once

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The arithmetic a tweener needs of its value type: an unclamped blend (eases may overshoot),
/// sums and differences for relative and incremental tweens, and snapping to whole units.
template <class T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    // With t left unclamped, going from 0 to 10 at an overshooting 1.1 gives 11.
    static float Blend(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Times(float a, int n) { return a * static_cast<float>(n); }
    // std::round sends halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    static float Snap(float v) { return std::round(v); }
};

/// Whole numbers blend as floats and round half to even, like the game engine's int tweens.
template <>
struct TweenTraits<int> {
    // Going from 1 to 4 at t = 0.5 gives 2.5, which rounds to 2.
    static int Blend(int a, int b, float t) {
        return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Times(int a, int n) { return a * n; }
    static int Snap(int v) { return v; }
};

template <>
struct TweenTraits<Vector2> {
    static Vector2 Blend(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Times(Vector2 a, int n) { return a * static_cast<float>(n); }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenTraits<Vector3> {
    static Vector3 Blend(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Times(Vector3 a, int n) { return a * static_cast<float>(n); }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <>
struct TweenTraits<Color> {
    static Color Blend(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    // Channels may go negative, which incremental loops rely on: a fade from alpha 1 to 0.75
    // shifts by -0.25 per pass.
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Times(Color a, int n) {
        float f = static_cast<float>(n);
        return {a.r * f, a.g * f, a.b * f, a.a * f};
    }
    // Snapping has no effect on colours; rounding would turn a channel of 0.4 into 0.
    static Color Snap(Color v) { return v; }
};

}  // namespace engine
