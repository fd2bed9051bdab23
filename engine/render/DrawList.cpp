#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

}  // namespace

void DrawList::Clear() {
    m_items.clear();
    m_clip.reset();
}

void DrawList::Push(DrawItem item) {
    if (item.color.a <= 0.0f) return;
    if (m_clip) {
        if (m_clip->width <= 0.0f || m_clip->height <= 0.0f) return;
        item.hasClip = true;
        item.clip = *m_clip;
    }
    m_items.push_back(std::move(item));
}

void DrawList::AddPolygon(const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3) return;
    std::vector<Vector2> triangles;
    triangles.reserve((points.size() - 2) * 3);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        triangles.push_back(points[0]);
        triangles.push_back(points[i]);
        triangles.push_back(points[i + 1]);
    }
    AddTriangles(std::move(triangles), color);
}

void DrawList::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    AddTriangles({a, b, c, a, c, d}, color);
}

void DrawList::AddRect(const Rect& r, Color color) {
    AddQuad(r.min(), {r.xMax(), r.y}, r.max(), {r.x, r.yMax()}, color);
}

void DrawList::AddTriangles(std::vector<Vector2> points, Color color) {
    if (points.size() < 3) return;
    DrawItem item;
    item.kind = DrawKind::Triangles;
    item.points = std::move(points);
    item.color = color;
    Push(std::move(item));
}

void DrawList::AddEllipse(Vector2 center, Vector2 radii, Color color, int segments) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    segments = std::max(segments, 8);
    std::vector<Vector2> ring;
    ring.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
    }
    AddPolygon(ring, color);
}

void DrawList::AddPolyline(std::vector<Vector2> points, Color color, float width, bool closed) {
    if (points.size() < 2 || width <= 0.0f) return;
    DrawItem item;
    item.kind = DrawKind::Polyline;
    item.points = std::move(points);
    item.color = color;
    item.width = width;
    item.closed = closed;
    Push(std::move(item));
}

void DrawList::AddText(std::string text, Vector2 topLeft, float fontSize, Color color, bool bold) {
    if (text.empty() || fontSize < 1.0f) return;
    DrawItem item;
    item.kind = DrawKind::Text;
    item.points = {topLeft};
    item.text = std::move(text);
    item.fontSize = fontSize;
    item.color = color;
    item.bold = bold;
    Push(std::move(item));
}

bool DrawList::Covers(const DrawItem& item, Vector2 p) {
    if (item.hasClip && !item.clip.Contains(p)) return false;
    switch (item.kind) {
        case DrawKind::Triangles:
            for (size_t i = 0; i + 2 < item.points.size(); i += 3) {
                if (InTriangle(p, item.points[i], item.points[i + 1], item.points[i + 2])) return true;
            }
            return false;
        case DrawKind::Polyline: {
            size_t n = item.points.size();
            size_t segments = item.closed ? n : n - 1;
            for (size_t i = 0; i < segments; ++i) {
                if (DistanceToSegment(p, item.points[i], item.points[(i + 1) % n]) <= item.width * 0.5f) return true;
            }
            return false;
        }
        case DrawKind::Text:
            return false;
    }
    return false;
}

Color DrawList::ColorAt(Vector2 pixel) const {
    Color out = clearColor;
    for (const DrawItem& item : m_items) {
        if (!Covers(item, pixel)) continue;
        float a = Mathf::Clamp01(item.color.a);
        out = {out.r + (item.color.r - out.r) * a, out.g + (item.color.g - out.g) * a,
               out.b + (item.color.b - out.b) * a, 1.0f};
    }
    return out;
}

const DrawItem* DrawList::TopItemAt(Vector2 pixel) const {
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (Covers(*it, pixel)) return &*it;
    }
    return nullptr;
}

}  // namespace engine
