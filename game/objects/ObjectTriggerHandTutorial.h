#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// At the player's first entry asks the helicopter scene for its tap hint (which holds the
/// scene's timer and the helicopter's path until tapped), then removes itself.
class ObjectTriggerHandTutorial final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTriggerHandTutorial)

    bool m_opened = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
