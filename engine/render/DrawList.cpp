/*
 * Builds a frame's drawing instructions and answers point queries on them. The Add methods reject
 * input that would draw nothing, then take a slot from Next, which stamps the current colour and
 * clip on it, so a clip change touches later items and not earlier ones. Covers tests one item
 * against a point. ColorAt uses it from back to front to blend colours, TopItemAt from front to
 * back to stop at the first hit.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn is counter-clockwise with
// y up. For (0,0), (1,0), (0,1) it gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    // Only mixed signs put the point outside, so both windings work and a point on an edge, where
    // a value is 0, counts as inside.
    bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Clamping keeps the nearest point on the segment. A segment of zero length takes t = 0, which
    // avoids dividing by zero and measures the distance to a.
    float t = len2 > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

}  // namespace

// The clip goes too, so the next frame starts unclipped, while the screen size and clearColor stay
// as they were.
void DrawList::Clear() {
    m_count = 0;
    m_clip.reset();
}

DrawItem* DrawList::Next(DrawKind kind, Color color) {
    if (color.a <= 0.0f) return nullptr;
    if (m_clip && (m_clip->width <= 0.0f || m_clip->height <= 0.0f)) return nullptr;
    // Growing may move the items, so the pointer returned here holds only until the next item is
    // added.
    if (m_count == m_items.size()) m_items.emplace_back();
    DrawItem& item = m_items[m_count++];
    // A reused slot still has its old values, so each field is set again.
    item.kind = kind;
    item.points.clear();
    item.color = color;
    item.width = 1.0f;
    item.closed = false;
    item.text.clear();
    item.fontSize = 0.0f;
    item.bold = false;
    item.hasClip = m_clip.has_value();
    item.clip = m_clip.value_or(Rect{});
    return &item;
}

void DrawList::AddPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    DrawItem* item = Next(DrawKind::Triangles, color);
    if (!item) return;
    // A fan of n points has n - 2 triangles: five points give three triangles, stored as nine
    // points.
    item->points.reserve((points.size() - 2) * 3);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        item->points.push_back(points[0]);
        item->points.push_back(points[i]);
        item->points.push_back(points[i + 1]);
    }
}

void DrawList::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    // Splits the quad along the diagonal from a to c.
    AddTriangles({a, b, c, a, c, d}, color);
}

void DrawList::AddRect(const Rect& r, Color color) {
    AddQuad(r.min(), {r.xMax(), r.y}, r.max(), {r.x, r.yMax()}, color);
}

void DrawList::AddTriangles(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    DrawItem* item = Next(DrawKind::Triangles, color);
    if (item) item->points.assign(points.begin(), points.end());
}

void DrawList::AddEllipse(Vector2 center, Vector2 radii, Color color, int segments) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    segments = std::max(segments, 8);
    DrawItem* item = Next(DrawKind::Triangles, color);
    if (!item) return;
    auto at = [&](int i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        return Vector2{center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y};
    };
    // A fan around the first point of the ring, as AddPolygon makes it.
    const Vector2 first = at(0);
    // The fan closes on the first point by itself, so the last step stops at segments - 1; 8
    // segments make 6 triangles.
    for (int i = 1; i + 1 < segments; ++i) {
        item->points.push_back(first);
        item->points.push_back(at(i));
        item->points.push_back(at(i + 1));
    }
}

void DrawList::AddPolyline(std::span<const Vector2> points, Color color, float width, bool closed) {
    // Covers counts n - 1 segments for an open line, which would wrap around with no points.
    if (points.size() < 2 || width <= 0.0f) return;
    DrawItem* item = Next(DrawKind::Polyline, color);
    if (!item) return;
    item->points.assign(points.begin(), points.end());
    item->width = width;
    item->closed = closed;
}

void DrawList::AddText(std::string_view text, Vector2 topLeft, float fontSize, Color color, bool bold) {
    if (text.empty() || fontSize < 1.0f) return;
    DrawItem* item = Next(DrawKind::Text, color);
    if (!item) return;
    item->points.push_back(topLeft);
    item->text.assign(text);
    item->fontSize = fontSize;
    item->bold = bold;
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
                // The modulo joins the last point to the first when the line is closed. Half the
                // width lies on either side of the line.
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
    for (const DrawItem& item : items()) {
        if (!Covers(item, pixel)) continue;
        // White at alpha 0.5 over black gives 0.5 in each channel.
        float a = Mathf::Clamp01(item.color.a);
        out = {out.r + (item.color.r - out.r) * a, out.g + (item.color.g - out.g) * a,
               out.b + (item.color.b - out.b) * a, 1.0f};
    }
    return out;
}

const DrawItem* DrawList::TopItemAt(Vector2 pixel) const {
    // Testing before decrementing lets the unsigned index stop at 0 and skips the loop for an
    // empty list.
    for (size_t i = m_count; i-- > 0;) {
        if (Covers(m_items[i], pixel)) return &m_items[i];
    }
    return nullptr;
}

}  // namespace engine
