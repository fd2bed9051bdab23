/*
 * Plays a randomly chosen clip at a point in the world for a monster's cry or blast.
 */
#include "game/enemies/MonsterDeathSounds.h"

#include "engine/core/Random.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {
constexpr const char* DIE_SOUNDS[] = {"enemy_die_1", "enemy_die_2", "enemy_die_3"};
constexpr const char* EXPLODE_SOUNDS[] = {"explode_1", "explode_2", "explode_4"};
}  // namespace

void MonsterDeathSounds::PlayDie(float distance, engine::Vector2 at) {
    // The index relies on the integer Range leaving out its upper bound: 0 to 2 for three clips.
    SoundManager::PlaySound3D(DIE_SOUNDS[engine::Random::Range(0, 3)], distance, false, at);
}

void MonsterDeathSounds::PlayExplode(float distance, engine::Vector2 at) {
    SoundManager::PlaySound3D(EXPLODE_SOUNDS[engine::Random::Range(0, 3)], distance, false, at);
}

}  // namespace game
