#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// An invisible zone that raises one key on the trigger bus the first time the player walks
/// in, then removes itself.
class ObjectTrigger final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTrigger)

    /// The key it raises.
    std::string m_key;
    /// The state it raises.
    bool m_value = true;
    /// Set when it has fired.
    bool m_stop = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
