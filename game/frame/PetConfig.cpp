/*
 * Looks up pet skins and skills and hands out copies, so a record stays usable when the vectors
 * change; a caller that must tell a match from the fallback compares the returned `skin` or `id`.
 */
#include "game/frame/PetConfig.h"

#include "engine/platform/Log.h"

namespace game {

PetSkinConfig PetConfig::GetSkinInfo(int skin) const {
    for (const PetSkinConfig& s : skins) {
        if (s.skin == skin) return s;
    }
    if (skins.empty()) {
        engine::Log::Warning("PetConfig: no pet skin configured; using an empty one");
        return {};
    }
    return skins.front();
}

PetSkillConfig PetConfig::GetSkillConfig(int skill) const {
    for (const PetSkillConfig& s : skills) {
        if (s.id == skill) return s;
    }
    if (skills.empty()) {
        engine::Log::Warning("PetConfig: no pet skill configured; using an empty one");
        return {};
    }
    return skills.front();
}

}  // namespace game
