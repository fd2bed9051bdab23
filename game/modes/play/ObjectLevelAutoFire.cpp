/*
 * Fills in the room counter text once, at Start, from the current world and room of the auto-fire
 * model.
 */
#include "game/modes/play/ObjectLevelAutoFire.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/TextMesh.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

void ObjectLevelAutoFire::Fields(engine::FieldVisitor& v) { v.Field("m_textLevel", m_textLevel); }

void ObjectLevelAutoFire::Start() {
    if (engine::TextMesh* text = m_textLevel.Get()) text->SetText(Label());
}

std::string ObjectLevelAutoFire::Label() {
    const size_t rooms = AutoFireModel::GetWorldData(AutoFireModel::currentWorldIndex).levelPaths.size();
    std::string label = FORMAT_AREA;
    // The index counts from 0: index 2 in a world of 10 rooms gives "Area: 3/10". The 3 is the
    // length of the placeholder.
    label.replace(label.find("{0}"), 3, std::to_string(AutoFireModel::currentLevelIndex + 1));
    label.replace(label.find("{1}"), 3, std::to_string(rooms));
    return label;
}

}  // namespace game
