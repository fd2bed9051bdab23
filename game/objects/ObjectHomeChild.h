#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The approach area of the door exits: reports the player inside (each physics step) and
/// leaving through ObjectHome::areaEvent.
class ObjectHomeChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectHomeChild)

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
