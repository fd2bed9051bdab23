#pragma once

namespace game {

/// The pet's skill: what the pet does for the player in a level.
enum class PetSkill { Default = 0, Magnet = 1, Heart = 2 };

}  // namespace game
