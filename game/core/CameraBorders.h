#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Collider2D;
}

namespace game {

/// The border rays of a follow camera: four unbounded rays (down, left, up, right) from the
/// camera against the colliders of the border layers alone. Physics2D::Raycast would walk the
/// whole world's tree (every tile and bullet) four times a frame; this keeps the colliders on
/// the border layers, lists them again whenever the world's colliders change
/// (Physics2D::colliderRevision), and asks only them, with the same answers.
class CameraBorders {
public:
    /// The first border collider in each direction.
    struct Hits {
        engine::RaycastHit2D down, left, up, right;
    };

    /// For checks: every ray is cast over the whole world too (Physics2D::Raycast); `checked`
    /// counts those rays and `mismatches` the answers that differ in any field.
    static inline bool checkAgainstWholeWorld = false;
    static inline int checked = 0;
    static inline int mismatches = 0;

    /// The four rays from `origin`, answered as Physics2D::Raycast answers them on the layers
    /// of `layerMask`.
    Hits Cast(engine::Vector2 origin, uint32_t layerMask);

private:
    void Refresh(uint32_t layerMask);

    uint32_t m_mask = 0;
    bool m_listed = false;
    uint64_t m_revision = 0;
    std::vector<engine::Ref<engine::Collider2D>> m_borders;
    std::vector<engine::Collider2D*> m_scratch;
};

}  // namespace game
