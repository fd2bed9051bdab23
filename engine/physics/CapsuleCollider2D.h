#pragma once

#include "engine/core/EnumNames.h"
#include "engine/physics/Collider2D.h"

namespace engine {

/// Which way a capsule is long.
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };
inline EnumNameTable EnumNamesOf(CapsuleDirection2D) {
    static constexpr EnumName names[] = {{"Vertical", CapsuleDirection2D::Vertical},
                                         {"Horizontal", CapsuleDirection2D::Horizontal}};
    return {names};
}

/// A capsule collider: a `size` box with round ends along its direction (a circle when the
/// long side is not longer than the short one).
class CapsuleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CapsuleCollider2D)

    void Fields(FieldVisitor& v) override;

    /// Overall width and height in local units (0.5 x 1 by default).
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return m_direction; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(std::vector<ColliderShape2D>& out) const override;

private:
    Vector2 m_size{0.5f, 1.0f};
    CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
