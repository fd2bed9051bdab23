#pragma once

#include <box2d/b2_types.h>

#include <array>
#include <cstdint>
#include <vector>

class b2Fixture;

namespace engine {

class Collider2D;

/// The registered colliders of the physics world filed by layer, as the world last read their
/// objects' layers: when a collider joins, when its shapes are made, and at each step (where the
/// world reads every layer anyway). An object moved to another layer between steps is filed
/// anew at the next step. Each layer counts the changes of what it holds (a collider filed or
/// taken out, its shapes made or gone), so a list made from the index can tell it is stale.
class ColliderLayerIndex2D {
public:
    static constexpr int LAYERS = 32;

    /// One shape of a filed collider: a fixture and which of its children.
    struct Shape {
        Collider2D* collider = nullptr;
        b2Fixture* fixture = nullptr;
        int32 child = 0;
        bool polygon = false;  // a polygon (Box2D's box and polygon shapes)
    };

    /// Files the collider under `layer` (a layer outside 0..31 files it nowhere).
    void Add(Collider2D& collider, int layer);
    /// Takes the collider out of `layer`, where it was filed.
    void Remove(Collider2D& collider, int layer);
    /// The collider filed under `from` now sits on `to`.
    void Move(Collider2D& collider, int from, int to);
    /// The shapes of a collider filed under `layer` were made or destroyed.
    void ShapesChanged(int layer);
    /// Empties the index; every list made from it is stale.
    void Clear();

    /// The colliders filed under `layer` (empty outside 0..31), in no particular order.
    const std::vector<Collider2D*>& On(int layer) const;
    /// Moves whenever the colliders filed on the layers of `mask`, or their shapes, change.
    uint64_t Revision(uint32_t mask) const;

    /// A list of shapes kept for `mask`, with the revision it was made at (0: never made). The
    /// world fills it; it stays where it is while the index lives.
    struct ShapeList {
        uint32_t mask = 0;
        uint64_t revision = 0;
        std::vector<Shape> shapes;
    };
    ShapeList& ListFor(uint32_t mask);

private:
    static bool Valid(int layer) { return layer >= 0 && layer < LAYERS; }

    std::array<std::vector<Collider2D*>, LAYERS> m_on;
    // Starts at 1 so that a list never made (revision 0) is stale.
    std::array<uint64_t, LAYERS> m_revision{};
    uint64_t m_cleared = 1;
    std::vector<ShapeList> m_lists;
};

}  // namespace engine
