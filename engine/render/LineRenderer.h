#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a line through a list of points, its width and colour running from start to end.
/// Points are world positions, or local to the object when useWorldSpace is off.
class LineRenderer final : public Renderer {
    ENGINE_COMPONENT(LineRenderer)

    int positionCount() const { return static_cast<int>(m_positions.size()); }
    /// Resizes the point list (new points at the origin).
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    /// Moves one point; an index out of range is ignored with a warning.
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return m_positions; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    /// Widths in world units at the first and last point.
    float startWidth() const { return m_startWidth; }
    float endWidth() const { return m_endWidth; }
    void SetWidth(float start, float end);
    Color startColor() const { return m_startColor; }
    Color endColor() const { return m_endColor; }
    void SetColors(Color start, Color end);

    Rect bounds() const override;
    void Draw(RenderContext& context) const override;
    void Fields(FieldVisitor& v) override;

private:
    Vector3 WorldPoint(size_t i) const;

    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
    float m_startWidth = 0.1f;
    float m_endWidth = 0.1f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
};

}  // namespace engine
