#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A hint that shows while the player lingers in its zone, once m_time seconds of the level have
/// passed.
class ObjectHint final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectHint)

    /// Seconds after start before the hint may show.
    float m_time = 0.0f;
    /// The hint shown while the player is inside.
    engine::Ref<engine::GameObject> m_anim;
    bool m_active = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine IArm();
};

}  // namespace game
