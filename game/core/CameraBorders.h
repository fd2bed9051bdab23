#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace game {

/// The border rays of a follow camera: four unbounded rays (down, left, up, right) from the
/// camera against the colliders of the border layers alone. Physics2D::Raycast would walk the
/// whole world's tree (every tile and bullet) four times a frame; Physics2D::RaycastOnLayers
/// asks only the colliders the physics world keeps on those layers, with the same answers.
class CameraBorders {
public:
    /// The first border collider in each direction.
    struct Hits {
        engine::RaycastHit2D down, left, up, right;
    };

    /// The four rays from `origin`, answered as Physics2D::Raycast answers them on the layers
    /// of `layerMask`.
    static Hits Cast(engine::Vector2 origin, uint32_t layerMask);
};

}  // namespace game
