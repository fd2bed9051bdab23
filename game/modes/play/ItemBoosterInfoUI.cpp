/*
 * Turns a booster's configured row into a line with an icon and a text; LineText is static and
 * works without an instance.
 */
#include "game/modes/play/ItemBoosterInfoUI.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

void ItemBoosterInfoUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_icon", m_icon);
    v.Field("m_text", m_text);
}

std::string ItemBoosterInfoUI::LineText(const std::string& description, float value) {
    const std::string number = std::to_string(static_cast<long long>(std::lround(value)));
    std::string text = description;
    // The search resumes behind the inserted number, so replaced text is not scanned again.
    // std::lround rounds halves away from zero: "+{0}%" with 12.5 gives "+13%".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size())) {
        text.replace(at, 3, number);
    }
    return text;
}

void ItemBoosterInfoUI::Init(BoosterType type, float percent) {
    const BoosterData row = AutoFireModel::GetBoosterData(type);
    if (engine::Image* icon = m_icon.Get()) icon->SetSprite(row.sprite);
    if (engine::Text* text = m_text.Get()) text->SetText(LineText(row.description, percent));
}

}  // namespace game
