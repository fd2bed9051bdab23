#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenPath.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A tween along a path from the current value through waypoints (Tweens::Path,
/// TransformTweens::DOPath). The ease applies to the distance along the path.
class PathTweener final : public Tween {
public:
    PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                float duration, PathType type, int resolution);
    ENGINE_TWEEN_CHAIN(PathTweener)

    /// Closes the path: after the last waypoint it returns to the start.
    PathTweener& SetClosed(bool closed = true);
    /// The path (built when the tween starts; empty before).
    const TweenPath& path() const { return m_path; }
    /// Path length in world units (0 before the tween starts).
    float PathLength() const { return m_path.length(); }

protected:
    void Startup() override;
    double LoopDuration() const override { return m_duration; }
    void Render(int pass, double posFrom, double posTo, bool callbacks) override;

private:
    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    std::vector<Vector3> m_waypoints;
    float m_duration;
    PathType m_type;
    int m_resolution;
    bool m_closed = false;
    TweenPath m_path;
};

}  // namespace engine
