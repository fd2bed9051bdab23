#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Player;

/// Marks one of the character's extra colliders so that level objects reach the Player from it.
class PlayerChild final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerChild)

    /// The player this part belongs to (the nearest one above when not set).
    engine::Ref<Player> player;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace game
