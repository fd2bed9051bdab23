/*
 * Stores a list of points and draws it as one flat-coloured quad per segment. Both bounds and Draw
 * get their points through WorldPoint, so the local or world setting applies to both in the same
 * way. Draw then moves the points to screen pixels and computes widths there.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

void LineRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("m_positions", m_positions);
    v.Field("m_useWorldSpace", m_useWorldSpace);
    v.Field("m_loop", m_loop);
    v.Field("m_startWidth", m_startWidth);
    v.Field("m_endWidth", m_endWidth);
    v.Field("m_startColor", m_startColor);
    v.Field("m_endColor", m_endColor);
}

// A negative count empties the list instead of turning into a huge unsigned size.
void LineRenderer::SetPositionCount(int count) { m_positions.resize(static_cast<size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer '" + name() + "': point " + std::to_string(index) + " out of range");
        return;
    }
    m_positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetWidth(float start, float end) {
    m_startWidth = std::max(start, 0.0f);
    m_endWidth = std::max(end, 0.0f);
}

void LineRenderer::SetColors(Color start, Color end) {
    m_startColor = start;
    m_endColor = end;
}

Vector3 LineRenderer::WorldPoint(size_t i) const {
    return m_useWorldSpace ? m_positions[i] : transform().TransformPoint(m_positions[i]);
}

Rect LineRenderer::bounds() const {
    // Without points the bounds are an empty rectangle at the object's position.
    if (m_positions.empty()) return Rect::FromCenter(transform().position(), {0, 0});
    Vector3 first = WorldPoint(0);
    Rect r = Rect::FromMinMax(first, first);
    for (size_t i = 1; i < m_positions.size(); ++i) r = r.Encapsulate(WorldPoint(i));
    // The line reaches half its width to each side, so the wider end decides the padding.
    float pad = std::max(m_startWidth, m_endWidth) * 0.5f;
    return {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
}

void LineRenderer::Draw(RenderContext& context) const {
    size_t n = m_positions.size();
    if (n < 2) return;
    // A loop has one more segment, from the last point back to the first.
    size_t segments = m_loop ? n : n - 1;
    float ppu = context.view.pixelsPerUnit();
    for (size_t i = 0; i < segments; ++i) {
        // Progress goes by segment count, not by length. With widths 0.2 to 0.4 and two segments,
        // the first runs from 0.2 to 0.3 and the second from 0.3 to 0.4.
        float t0 = static_cast<float>(i) / static_cast<float>(segments);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        Vector2 a = context.ToScreen(WorldPoint(i));
        Vector2 b = context.ToScreen(WorldPoint((i + 1) % n));
        Vector2 dir = (b - a).normalized();
        // Points that meet on screen give no direction to widen the line in, so the segment is
        // skipped.
        if (dir == Vector2::zero()) continue;
        Vector2 normal{-dir.y, dir.x};
        float wa = (m_startWidth + (m_endWidth - m_startWidth) * t0) * ppu * 0.5f;
        float wb = (m_startWidth + (m_endWidth - m_startWidth) * t1) * ppu * 0.5f;
        // A quad has a single colour, taken at the middle of its segment: 0.25 and 0.75 of the way
        // for two segments.
        Color c = Color::Lerp(m_startColor, m_endColor, (t0 + t1) * 0.5f);
        context.list.AddQuad(a + normal * wa, b + normal * wb, b - normal * wb, a - normal * wa, ApplyFill(c));
    }
}

}  // namespace engine
