/*
 * Turns waypoints into a polyline once, in the constructor, and then finds points on it by
 * distance travelled. The constructor fills m_samples and a parallel table, m_cumulative, whose
 * entry i is the length from the start to sample i. PointAt searches that table, so equal steps in
 * percent cover equal distances however unevenly the samples are spaced.
 */
#include "engine/anim/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution, bool closed)
    : m_waypoints(std::move(points)), m_type(type) {
    if (m_waypoints.empty()) return;
    std::vector<Vector3> nodes = m_waypoints;
    if (closed && nodes.size() > 1) nodes.push_back(nodes.front());
    if (type == PathType::Linear || nodes.size() < 2) {
        m_samples = nodes;
    } else {
        int steps = std::max(resolution, 1);
        const size_t n = nodes.size();
        auto node = [&](long i) -> Vector3 {
            if (closed) {
                // The closing node repeats the first, so wrap over the n - 1 distinct ones.
                long m = static_cast<long>(n) - 1;
                // The double modulo keeps negative indices in range: with three distinct
                // waypoints, -1 gives 2 and 4 gives 1.
                return nodes[static_cast<size_t>(((i % m) + m) % m)];
            }
            // Past an open end the neighbour is mirrored: nodes at x 0 and 2 put the missing one
            // at -2.
            if (i < 0) return nodes[0] + (nodes[0] - nodes[1]);
            if (i >= static_cast<long>(n)) return nodes[n - 1] + (nodes[n - 1] - nodes[n - 2]);
            return nodes[static_cast<size_t>(i)];
        };
        m_samples.push_back(nodes[0]);
        for (size_t seg = 0; seg + 1 < n; ++seg) {
            long i = static_cast<long>(seg);
            for (int s = 1; s <= steps; ++s) {
                float t = static_cast<float>(s) / static_cast<float>(steps);
                m_samples.push_back(CatmullRom(node(i - 1), node(i), node(i + 1), node(i + 2), t));
            }
        }
    }
    m_cumulative.assign(m_samples.size(), 0.0f);
    for (size_t i = 1; i < m_samples.size(); ++i) {
        m_cumulative[i] = m_cumulative[i - 1] + Vector3::Distance(m_samples[i - 1], m_samples[i]);
    }
    m_length = m_cumulative.back();
}

// At t = 0 the terms reduce to p1 and at t = 1 to p2, so neighbouring segments meet at the
// waypoint.
Vector3 TweenPath::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 TweenPath::PointAt(float percent) const {
    if (m_samples.empty()) return {};
    if (m_samples.size() == 1 || m_length <= 0.0f) return m_samples.front();
    float distance = std::clamp(percent, 0.0f, 1.0f) * m_length;
    // With lengths 0, 3, 7 and percent 0.5, distance 3.5 finds entry 2, and u is 0.5 / 4 = 0.125.
    auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), distance);
    if (it == m_cumulative.end()) return m_samples.back();
    size_t i = static_cast<size_t>(it - m_cumulative.begin());
    if (i == 0) return m_samples.front();
    float span = m_cumulative[i] - m_cumulative[i - 1];
    float u = span > 0.0f ? (distance - m_cumulative[i - 1]) / span : 0.0f;
    return m_samples[i - 1] + (m_samples[i] - m_samples[i - 1]) * u;
}

}  // namespace engine
