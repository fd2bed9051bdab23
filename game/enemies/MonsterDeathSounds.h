#pragma once

#include "engine/core/Vector2.h"

namespace game {

/// The sounds of a monster's death, each a random one of three clips: its cry, and the blast
/// of its body a moment later.
class MonsterDeathSounds {
public:
    MonsterDeathSounds() = delete;

    /// The cry at `at`, heard up to `distance` world units.
    static void PlayDie(float distance, engine::Vector2 at);
    /// The blast at `at`, heard up to `distance` world units.
    static void PlayExplode(float distance, engine::Vector2 at);
};

}  // namespace game
