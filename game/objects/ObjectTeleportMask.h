#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

/// Moves the player to its destination behind the closing screen bars; used once unless
/// `m_hasDestroy` is off, when it re-arms after twice the bars' time.
class ObjectTeleportMask final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTeleportMask)

    /// Where the player is taken (world point).
    engine::Vector3 m_destination;
    /// Seconds the bars take to close.
    float m_duration = 1.0f;
    /// The object goes once used (after twice the mask's time).
    bool m_hasDestroy = true;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void UpdateDestination(engine::Vector3 destination) { m_destination = destination; }
    engine::Vector3 GetDestination() const { return m_destination; }

private:
    void OnMaskClosed(engine::Vector3 destination);

    engine::Ref<engine::BoxCollider2D> m_collider;
    engine::Ref<engine::Tween> m_reactiveRoutine;
    bool m_used = false;
};

}  // namespace game
