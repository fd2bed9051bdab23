#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A marker that switches its look to reached at the player's first entry (no save, no report).
class ObjectOnOff final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectOnOff)

    /// Plays the switch sound when reached.
    bool m_isSound = false;
    /// The look while not reached.
    engine::Ref<engine::GameObject> m_off;
    /// The look once reached.
    engine::Ref<engine::GameObject> m_on;
    bool m_saved = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
