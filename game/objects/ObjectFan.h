#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class BuoyancyEffector2D;
class Transform;
}  // namespace engine

namespace game {

/// A wind fan: its buoyancy effector lifts what is in the wind zone, and the player entering the
/// zone stops counting as grounded so the controller lets him float.
class ObjectFan final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectFan)

    /// The wind zone.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// The lift.
    engine::Ref<engine::BuoyancyEffector2D> m_effector;
    /// The wind picture.
    engine::Ref<engine::Transform> m_wind;
    /// Height of the wind zone.
    float m_height = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Fits the zone, the wind picture and the effector's surface to `m_height`.
    void UpdateHeight();
};

}  // namespace game
