#pragma once

#include <cmath>

namespace engine {

/// A 2D vector of single-precision world units.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    /// Length of the vector.
    float magnitude() const { return std::sqrt(x * x + y * y); }
    /// Squared length, cheaper than magnitude().
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction, or zero for a (near) zero vector.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    /// Linear interpolation with t clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Moves current towards target by at most maxDelta.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float dist = d.magnitude();
        if (dist <= maxDelta || dist == 0.0f) return target;
        return {current.x + d.x / dist * maxDelta, current.y + d.y / dist * maxDelta};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    /// Equal when closer than 1e-5 (the usual tolerance for positions).
    bool operator==(Vector2 o) const { return Vector2{x - o.x, y - o.y}.sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
