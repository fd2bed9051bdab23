/*
 * Gives static access to the configuration held by one shared component, with nullptr until that
 * component has woken.
 */
#include "game/frame/ConfigLoader.h"

namespace game {

const GameConfigObject* ConfigLoader::Games() {
    ConfigLoader* loader = instance.Get();
    return loader ? &loader->games : nullptr;
}

const ChallengeConfigObject* ConfigLoader::Challenges() {
    const ConfigLoader* loader = instance.Get();
    return loader ? &loader->challenges : nullptr;
}

void ConfigLoader::Awake() {
    // A later holder doesn't replace one that is still set.
    if (!instance) instance = this;
}

void ConfigLoader::Fields(engine::FieldVisitor& v) { v.Field("weaponOrder", weaponOrder); }

}  // namespace game
