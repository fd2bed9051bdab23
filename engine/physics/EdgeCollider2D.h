#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// An open line of segments through points; it collides from both sides and has no inside.
class EdgeCollider2D final : public Collider2D {
    ENGINE_COMPONENT(EdgeCollider2D)

    void Fields(FieldVisitor& v) override;

    /// The points in local units, at least two ((-0.5, 0) to (0.5, 0) by default).
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    std::vector<Vector2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
