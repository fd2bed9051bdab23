#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace app {

/// Moves its object at a steady velocity, bouncing inside an area around the origin: the
/// moving things of the sample scene shown until the game's own scenes are in place.
class SampleBox final : public engine::Behaviour {
    ENGINE_COMPONENT(SampleBox)

    engine::Vector2 velocity;
    /// Half size of the object, to bounce on its edges.
    engine::Vector2 halfSize{0.5f, 0.5f};
    /// Half extents of the area it bounces in, world units around the origin.
    engine::Vector2 bounds{8, 4.5f};

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace app
