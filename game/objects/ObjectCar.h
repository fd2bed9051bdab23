#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// An editing aid of a trolley's rail with no role in play: it keeps a start and an end point
/// and stretches and turns the rail sprite between them.
class ObjectCar final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectCar)

    /// The start of the car's track (made at start when not set).
    engine::Ref<engine::Transform> m_startPoint;
    /// The end of the car's track (made at start when not set).
    engine::Ref<engine::Transform> m_endPoint;
    /// The track's picture; its ends place the start and end points.
    engine::Ref<engine::SpriteRenderer> m_line;

    void Fields(engine::FieldVisitor& v) override;

    /// Places the rail halfway between the points, as long as they are apart, along their line.
    void UpdateLine();
    /// Puts the points back at the rail's two ends.
    void UpdatePos();
    /// Makes the point objects when there are none.
    void InitPoint();
    engine::Vector3 GetStartPoint() const;
    engine::Vector3 GetEndPoint() const;
};

}  // namespace game
