#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle collider, `size` wide and high, centred on the offset.
class BoxCollider2D final : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)

    void Fields(FieldVisitor& v) override;

    /// Width and height in local units (1 x 1 by default).
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    Vector2 m_size{1.0f, 1.0f};
};

}  // namespace engine
