/*
 * Moves a value along a path: Startup builds the path from the current value and the waypoints,
 * and Render turns elapsed time into a point on it and hands that to the setter.
 */
#include "engine/anim/PathTweener.h"

namespace engine {

PathTweener::PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         std::vector<Vector3> waypoints, float duration, PathType type, int resolution)
    : m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_waypoints(std::move(waypoints)),
      m_duration(duration > 0.0f ? duration : 0.0f),
      m_type(type),
      m_resolution(resolution) {}

PathTweener& PathTweener::SetClosed(bool closed) {
    m_closed = closed;
    return *this;
}

void PathTweener::Startup() {
    if (!TargetAlive() || !m_getter) return;
    std::vector<Vector3> points;
    points.reserve(m_waypoints.size() + 1);
    points.push_back(m_getter());
    // Relative waypoints are offsets from the start, not from each other: from x = 2, offsets 1
    // and 3 give 3 and 5.
    for (const Vector3& p : m_waypoints) points.push_back(m_relative ? points.front() + p : p);
    m_path = TweenPath(std::move(points), m_type, m_resolution, m_closed);
}

void PathTweener::Render(int pass, double /*posFrom*/, double posTo, bool /*callbacks*/) {
    if (!TargetAlive() || !m_setter || m_path.samples().empty()) return;
    // Without a duration there is nothing to divide by, so the tween sits at the start or the end.
    float progress = m_duration > 0.0f ? static_cast<float>(posTo / m_duration) : (atEnd() ? 1.0f : 0.0f);
    if (loopType() == LoopType::Yoyo && (pass & 1)) progress = 1.0f - progress;
    Vector3 point = m_path.PointAt(EaseValue(progress));
    // Each further pass starts where the last one ended. A closed path ends at its start, so it
    // needs no shift.
    if (loopType() == LoopType::Incremental && pass > 0 && !m_closed) {
        const auto& w = m_path.waypoints();
        point += (w.back() - w.front()) * static_cast<float>(pass);
    }
    m_setter(point);
}

}  // namespace engine
