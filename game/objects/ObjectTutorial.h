#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Opens the tutorial panel at the player's first entry, then removes itself.
class ObjectTutorial final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTutorial)

    /// The tutorial's name.
    std::string m_tracking = "object-tutorial";

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
