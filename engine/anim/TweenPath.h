#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

/// How a path passes its waypoints: straight segments, or a Catmull-Rom curve through them.
enum class PathType { Linear, CatmullRom };

/// The shape of a path tween: waypoints joined by straight segments or a Catmull-Rom curve
/// (sampled `resolution` times per segment), walked at constant speed.
class TweenPath {
public:
    TweenPath() = default;
    /// Builds the path through `points` (the first is the start). A closed path returns to it.
    TweenPath(std::vector<Vector3> points, PathType type, int resolution, bool closed);

    /// The point at `percent` (0..1, clamped) of the path's length.
    Vector3 PointAt(float percent) const;
    /// Length of the path in world units.
    float length() const { return m_length; }
    /// The points the path passes through, start included.
    const std::vector<Vector3>& waypoints() const { return m_waypoints; }
    /// The polyline the path is walked along (for debug drawing).
    const std::vector<Vector3>& samples() const { return m_samples; }
    PathType type() const { return m_type; }

private:
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    std::vector<Vector3> m_waypoints;
    std::vector<Vector3> m_samples;
    std::vector<float> m_cumulative;
    float m_length = 0.0f;
    PathType m_type = PathType::Linear;
};

}  // namespace engine
