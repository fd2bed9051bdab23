#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// A lucky-spin token: the player's touch adds one in-level spin.
class ObjectSpin final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSpin)

    bool m_opened = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
