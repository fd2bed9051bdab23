/*
 * Writes the level's name into a text once, at Start; a later change of the map level is not
 * followed.
 */
#include "game/objects/ObjectLevel.h"

#include "engine/render/TextMesh.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"

namespace game {

void ObjectLevel::Fields(engine::FieldVisitor& v) { v.Field("m_text", m_text); }

std::string ObjectLevel::LabelFor(int mapLevel) {
    if (const LevelConfig* config = LevelConfig::instance.Get()) {
        // The bonus test comes first, so a bonus level shows no number. Without a LevelConfig it
        // is skipped: 0 gives "Tutorial" and 7 gives "Level 7".
        if (LevelConfig::IsBonusLevel(config->GetLevelName(config->GetRealLevelIndex(mapLevel)))) return "Bonus";
    }
    return mapLevel == 0 ? "Tutorial" : "Level " + std::to_string(mapLevel);
}

void ObjectLevel::Start() {
    if (m_text) m_text->SetText(LabelFor(MainModel::mapLevel));
}

}  // namespace game
