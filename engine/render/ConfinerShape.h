#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Component;

/// Turns a shape component (a 2D collider, typically) into a world polygon for the camera
/// confiner, without the render module depending on physics. A resolver installed by whoever
/// knows the shape types wins; otherwise the component's listed fields are read: a point list
/// ("m_points" / "points") makes a polygon, a size ("m_size" / "size") a box and a radius
/// ("m_radius" / "radius") a circle, each moved by an offset ("m_offset" / "offset") and placed
/// by the component's transform. Given a Transform, the first shape-like component of its
/// object is used (colliders first).
class ConfinerShape {
public:
    using Resolver = std::function<bool(const Component& shape, std::vector<Vector2>& worldPolygon)>;

    /// The world outline of a shape component; false when it describes no shape.
    static bool WorldPolygon(const Component& shape, std::vector<Vector2>& out);
    /// Installs (or, with an empty function, removes) the resolver asked first.
    static void SetResolver(Resolver resolver);
};

}  // namespace engine
