/*
 * Builds, clips and measures polygons held as plain point lists, with no state kept between calls.
 * The sign of Cross tells which side of an edge a point is on, so clipping and the inside test
 * depend on counter-clockwise order. The last point joins the first through a modulo index, so
 * callers need not repeat it.
 */
#include "engine/render/Polygon2D.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Clamping t keeps the result between a and b. A zero-length segment takes t = 0, and so
    // returns a, instead of dividing by zero.
    float t = len2 > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
    return a + ab * t;
}

}  // namespace

std::vector<Vector2> Polygon2D::ConvexHull(std::vector<Vector2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }),
              pts.end());
    if (pts.size() < 3) return pts;
    // The lower chain is built first, then the upper one. Each pass pushes a point at most once,
    // so twice the input is enough room.
    std::vector<Vector2> hull(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // t protects the finished lower chain: this pass can pop only points it pushed itself.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper pass ends on the starting point again, so that last entry is dropped.
    hull.resize(k - 1);
    return hull;
}

std::vector<Vector2> Polygon2D::ClipConvex(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip) {
    std::vector<Vector2> out = subject;
    // Each clip edge trims what the edge before it left; an empty clip returns the subject whole.
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
        std::vector<Vector2> input = std::move(out);
        out.clear();
        for (size_t j = 0; j < input.size(); ++j) {
            Vector2 p = input[j], q = input[(j + 1) % input.size()];
            float dp = Cross(a, b, p), dq = Cross(a, b, q);
            if (dp >= 0) out.push_back(p);
            if ((dp >= 0) != (dq >= 0)) {
                // One distance is negative and the other is not, so the divisor cannot be zero.
                // With dp = 3 and dq = -1, t is 0.75.
                float t = dp / (dp - dq);
                out.push_back(p + (q - p) * t);
            }
        }
    }
    return out;
}

bool Polygon2D::ContainsConvex(const std::vector<Vector2>& polygon, Vector2 p) {
    if (polygon.size() < 3) return false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        float length = Vector2::Distance(a, b);
        // Signed distance from the edge, with room for rounding.
        if (length > 0.0f && Cross(a, b, p) / length < -1e-4f) return false;
    }
    return true;
}

Vector2 Polygon2D::ClosestOnOutline(const std::vector<Vector2>& polygon, Vector2 p) {
    if (polygon.empty()) return p;
    if (polygon.size() == 1) return polygon[0];
    Vector2 best = polygon[0];
    float bestDistance = Mathf::INFINITY_F;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 c = ClosestOnSegment(p, polygon[i], polygon[(i + 1) % n]);
        float d = (c - p).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

Rect Polygon2D::Bounds(const std::vector<Vector2>& points) {
    if (points.empty()) return {};
    Rect r = Rect::FromMinMax(points[0], points[0]);
    for (Vector2 p : points) r = r.Encapsulate(p);
    return r;
}

float Polygon2D::Area(const std::vector<Vector2>& polygon) {
    float a = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        // For (0,0), (2,0), (2,1), (0,1) the terms are 0, 2, 2, 0, which halve to an area of 2.
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

std::vector<Vector2> Polygon2D::Translated(const std::vector<Vector2>& polygon, Vector2 offset) {
    std::vector<Vector2> out;
    out.reserve(polygon.size());
    for (Vector2 p : polygon) out.push_back(p + offset);
    return out;
}

}  // namespace engine
