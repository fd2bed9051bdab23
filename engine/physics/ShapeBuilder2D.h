#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/ColliderShape2D.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

/// Turns collider outlines into valid Box2D shapes: maps them into a body's frame, cuts
/// concave outlines into convex pieces and drops (or thins to a segment) shapes too small for
/// Box2D to handle.
class ShapeBuilder2D {
public:
    /// x' = a x + b y + tx, y' = c x + d y + ty.
    struct Affine {
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
        Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
        /// The larger of the lengths the two axes are stretched to.
        float MaxScale() const;
        /// True when every entry is within `tolerance` of the other's.
        bool NearlyEquals(const Affine& other, float tolerance) const;
    };

    /// Convex pieces of at most 8 points each that together cover a simple outline (either
    /// winding). Empty for fewer than 3 distinct points or no area.
    static std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline);
    /// The convex hull, counter-clockwise, with points closer than `weld` merged.
    static std::vector<Vector2> ConvexHull(std::vector<Vector2> points, float weld);
    /// One Box2D shape made from a collider's shapes, before it becomes a fixture.
    struct MadeShape {
        b2Shape::Type type = b2Shape::e_circle;
        b2CircleShape circle;
        b2EdgeShape edge;
        b2PolygonShape polygon;
        const b2Shape& shape() const;
    };

    /// The Box2D shapes for shapes given in collider space; `toBody` maps collider space into
    /// the body's frame. Fills `out` (cleared first).
    static void MakeShapes(const std::vector<ColliderShape2D>& shapes, const Affine& toBody,
                           std::vector<MadeShape>& out);
    /// Creates fixtures on `body` for made shapes. `def` supplies the material, sensor flag and
    /// user data. Appends the created fixtures to `out`.
    static void CreateFixtures(b2Body& body, const std::vector<MadeShape>& made, const b2FixtureDef& def,
                               std::vector<b2Fixture*>& out);
    /// MakeShapes and CreateFixtures in one.
    static void CreateFixtures(b2Body& body, const std::vector<ColliderShape2D>& shapes, const Affine& toBody,
                               const b2FixtureDef& def, std::vector<b2Fixture*>& out);
    /// True when the fixtures' shapes are exactly the made ones, in order.
    static bool SameGeometry(const std::vector<b2Fixture*>& fixtures, const std::vector<MadeShape>& made);
    /// Gives the fixtures the geometry of the made shapes in place, where Box2D allows it: as
    /// many shapes, of the same kinds, polygons with as many points. False (nothing changed)
    /// otherwise. The caller brings the broad phase and the mass up to date.
    static bool Reshape(const std::vector<b2Fixture*>& fixtures, const std::vector<MadeShape>& made);
};

}  // namespace engine
