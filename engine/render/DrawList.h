#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

/// The drawing of one frame: a background colour and the items in the order they are drawn
/// (back to front), in screen pixels with the origin at the bottom left. The render module
/// builds it; a backend draws it; tests inspect it. Clearing keeps the items' storage, so a
/// frame like the last one is built without allocating.
class DrawList {
public:
    /// Screen size the list was built for.
    int width = 0;
    int height = 0;
    /// What the screen is cleared to before the first item.
    Color clearColor = Color::black();

    std::span<const DrawItem> items() const { return {m_items.data(), m_count}; }
    size_t size() const { return m_count; }
    void Clear();

    /// Clip applied to the items added from now on (nullopt: none).
    void SetClip(std::optional<Rect> clip) { m_clip = clip; }
    std::optional<Rect> clip() const { return m_clip; }

    /// A filled convex polygon (points in order around it).
    void AddPolygon(std::span<const Vector2> points, Color color);
    void AddPolygon(std::initializer_list<Vector2> points, Color color) { AddPolygon(Span(points), color); }
    /// A filled quadrilateral from its four corners in order.
    void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color);
    /// A filled axis-aligned rectangle.
    void AddRect(const Rect& rect, Color color);
    /// Filled triangles, three points each.
    void AddTriangles(std::span<const Vector2> points, Color color);
    void AddTriangles(std::initializer_list<Vector2> points, Color color) { AddTriangles(Span(points), color); }
    /// A filled circle (an ellipse when radii differ).
    void AddEllipse(Vector2 center, Vector2 radii, Color color, int segments = 32);
    /// A line through the points, `width` pixels wide.
    void AddPolyline(std::span<const Vector2> points, Color color, float width, bool closed);
    void AddPolyline(std::initializer_list<Vector2> points, Color color, float width, bool closed) {
        AddPolyline(Span(points), color, width, closed);
    }
    /// One run of text; `topLeft` is the corner of its box, `fontSize` its height in pixels.
    void AddText(std::string_view text, Vector2 topLeft, float fontSize, Color color, bool bold);

    /// The colour a pixel centre would get from the filled items (lines are counted by their
    /// width; text is ignored), blending each item's alpha over what lies below. For tests.
    Color ColorAt(Vector2 pixel) const;
    /// The last item whose filled area covers the pixel, or nullptr.
    const DrawItem* TopItemAt(Vector2 pixel) const;

private:
    static std::span<const Vector2> Span(std::initializer_list<Vector2> points) {
        return {points.begin(), points.size()};
    }
    /// The next item of the frame, emptied for reuse, or nullptr when what it would draw does
    /// not show (no alpha, an empty clip). Its points are left for the caller to fill.
    DrawItem* Next(DrawKind kind, Color color);
    static bool Covers(const DrawItem& item, Vector2 p);

    std::vector<DrawItem> m_items;
    size_t m_count = 0;  // the items of this frame; those past it keep their storage for reuse
    std::optional<Rect> m_clip;
};

}  // namespace engine
