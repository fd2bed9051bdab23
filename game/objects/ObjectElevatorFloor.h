#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The floor of a lift: the player standing in its zone rides it as its child and is put back
/// under its own parent, upright at unit scale, when it leaves.
class ObjectElevatorFloor final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectElevatorFloor)

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
