#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// Keeps the view of the virtual camera on the same object inside a 2D border shape: the
/// camera is moved the least needed so that its whole view rectangle stays inside. When the
/// view is wider or taller than the shape, the camera is centred on the shape along that axis.
/// The shape is a component (a collider; see ConfinerShape) or a polygon of world points.
/// Concave shapes confine to their convex hull. Switching the component off stops confining.
class CameraConfiner2D final : public Component {
    ENGINE_COMPONENT(CameraConfiner2D)

    /// The border shape component, or nullptr.
    Component* boundingShape() const { return m_boundingShape.Get(); }
    /// Sets the border shape (a collider, or an object whose collider is used).
    void SetBoundingShape(Component* shape);
    /// Uses a polygon of world points as the border (when no shape component is set).
    void SetBoundingPolygon(std::vector<Vector2> worldPoints);
    /// True when a border is set and describes an area.
    bool hasShape() const;
    /// Forgets the cached border; call after the shape moved or changed size.
    void InvalidateCache();

    /// The centre a view of the given half size may have nearest to `center`.
    Vector2 Confine(Vector2 center, Vector2 halfExtents);

    void Fields(FieldVisitor& v) override;

private:
    const std::vector<Vector2>& Hull();
    const std::vector<Vector2>& Region(Vector2 halfExtents);

    Ref<Component> m_boundingShape;
    std::vector<Vector2> m_points;
    bool m_hullValid = false;
    std::vector<Vector2> m_hull;
    bool m_regionValid = false;
    Vector2 m_regionHalfExtents;
    std::vector<Vector2> m_region;
};

}  // namespace engine
