#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The character a level is played with (the player, or the motorbike rider), as the saved
/// model sees it. The concrete characters derive from it and register themselves in
/// MainModel when they are created.
class PlayerCharacter : public engine::Behaviour {
public:
    /// True while hits must not lower the health (for example just after a hit).
    virtual bool Immortal() const = 0;
    /// True once the character is out of the level's play (out of health, or wrecked).
    virtual bool isDead() const = 0;
};

}  // namespace game
