#pragma once

#include <vector>

#include "game/frame/PetSkillConfig.h"
#include "game/frame/PetSkinConfig.h"

namespace game {

/// The pet configuration, read from its JSON text at start-up.
struct PetConfig {
    std::vector<PetSkinConfig> skins;
    std::vector<PetSkillConfig> skills;

    /// The first skin whose `skin` equals `skin`, else the first skin (an empty record, with a
    /// warning, when none is configured).
    PetSkinConfig GetSkinInfo(int skin) const;
    /// The first skill whose `id` equals `skill`, else the first skill (an empty record, with a
    /// warning, when none is configured).
    PetSkillConfig GetSkillConfig(int skill) const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("skins", skins);
        v.Field("skills", skills);
    }
};

}  // namespace game
