/*
 * Draws a strip item from its kind. ChangeInfo stores the kind before the icon is set, so a Start
 * that runs later redraws the changed kind.
 */
#include "game/modes/play/ItemBoosterUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

void ItemBoosterUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_booster", m_booster);
    v.Field("m_iconBooster", m_iconBooster);
}

void ItemBoosterUI::Start() { ChangeInfo(m_booster); }

void ItemBoosterUI::ChangeInfo(BoosterType type) {
    m_booster = type;
    if (engine::Image* icon = m_iconBooster.Get()) icon->SetSprite(AutoFireModel::GetBoosterData(type).sprite);
}

}  // namespace game
