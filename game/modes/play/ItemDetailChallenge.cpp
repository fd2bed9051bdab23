/*
 * Fills a row from the challenge configuration: Initialized looks up the booster's entry and
 * DetailText builds its text.
 */
#include "game/modes/play/ItemDetailChallenge.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"

namespace game {

void ItemDetailChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("booster", booster);
    v.Field("m_icon", m_icon);
    v.Field("m_textDetail", m_textDetail);
}

std::string ItemDetailChallenge::DetailText(BoosterType type, const std::string& detail, float value) {
    if (type == BoosterType::HealOnKill) return detail;
    std::string text = detail;
    const std::string number = DecimalText::FromDouble(static_cast<double>(value));
    // Continues behind the inserted number, so each placeholder is replaced once and the loop
    // ends. The value is formatted as a decimal without being rounded here first.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size())) {
        text.replace(at, 3, number);
    }
    return text;
}

void ItemDetailChallenge::Initialized(BoosterType type, float value) {
    booster = type;
    const ChallengeConfigObject* challenges = ConfigLoader::Challenges();
    const std::optional<BoosterInfo> info = challenges ? challenges->GetBoosterChallenge(type) : std::nullopt;
    // Without an entry the row keeps its old icon and text, although booster already names the new
    // kind.
    if (!info) return;
    if (engine::Image* icon = m_icon.Get()) icon->SetSprite(info->sprite);
    if (engine::Text* text = m_textDetail.Get()) text->SetText(DetailText(type, info->detail, value));
}

}  // namespace game
