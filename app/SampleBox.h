#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace app {

/// A coloured box that bounces inside the view: the sample scene shown until the game's own
/// scenes are in place.
class SampleBox final : public engine::Behaviour {
    ENGINE_COMPONENT(SampleBox)

    engine::Color color;
    engine::Vector2 size{1, 1};
    engine::Vector2 velocity;
    /// Half extents of the area it bounces in, world units around the origin.
    engine::Vector2 bounds{8, 4.5f};

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace app
