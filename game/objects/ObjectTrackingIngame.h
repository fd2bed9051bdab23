#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Reports an in-level action at the player's first entry (nothing when unnamed), then removes
/// itself.
class ObjectTrackingIngame final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTrackingIngame)

    /// The in-game action reported (empty: none).
    std::string m_keyTracking;
    bool m_opened = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
