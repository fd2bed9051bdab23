#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle collider of `radius` centred on the offset. Under a non-uniform scale the radius
/// follows the larger axis.
class CircleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)

    void Fields(FieldVisitor& v) override;

    /// Radius in local units (0.5 by default).
    float radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
