#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The approach area of the helicopter exits: reports the player inside (each physics step)
/// and leaving through ObjectHelicopter::areaEvent.
class ObjectHelicopterChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectHelicopterChild)

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
