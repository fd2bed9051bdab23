/*
 * A small value type for positions, scales and directions, with arithmetic per component. It
 * converts implicitly to and from Vector2, so either can be passed where the other is wanted, but
 * a trip through Vector2 loses z and comes back with 0.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

/// A 3D vector; the game lives in the x/y plane, z orders drawing and cameras.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the 2D API

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

    /// The x/y part.
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        // Lengths up to 1e-5 give the zero vector, so there is no division by zero.
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Clamped, so t = 1.5 gives b and t = -1 gives a.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Product per axis: (2, 3, 1) and (4, 1, 5) give (8, 3, 5).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Compares squares, so 1e-10 means closer than 1e-5, z included. This equality doesn't chain:
    // a may equal b and b equal c while a and c differ.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
