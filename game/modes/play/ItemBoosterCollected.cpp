/*
 * Keeps one booster's counter current by listening to AutoFireController between Awake and
 * OnDestroy. Init picks the kind and shows the first count; later events only trigger a fresh read
 * from AutoFireModel.
 */
#include "game/modes/play/ItemBoosterCollected.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

void ItemBoosterCollected::Fields(engine::FieldVisitor& v) {
    v.Field("m_icon", m_icon);
    v.Field("m_quantityText", m_quantityText);
    v.Field("m_boosterType", m_boosterType);
}

void ItemBoosterCollected::Awake() {
    AutoFireController::OnUpdateBoosterEffect.Add(this, &ItemBoosterCollected::OnUpdateBoosterEffect);
}

void ItemBoosterCollected::OnDestroy() {
    AutoFireController::OnUpdateBoosterEffect.Remove(this, &ItemBoosterCollected::OnUpdateBoosterEffect);
}

void ItemBoosterCollected::Init(BoosterType boosterType, int quantity) {
    m_boosterType = boosterType;
    if (engine::Image* icon = m_icon.Get()) icon->SetSprite(AutoFireModel::GetBoosterData(boosterType).sprite);
    if (engine::Text* text = m_quantityText.Get()) text->SetText(std::to_string(quantity));
}

// The event's values serve as a filter only. The number shown is the count the model holds at that
// moment, so a gain has to reach the model before the event fires to be included.
void ItemBoosterCollected::OnUpdateBoosterEffect(const AutoFireController::BoosterValues& dictBooster) {
    if (!dictBooster.contains(m_boosterType)) return;
    if (engine::Text* text = m_quantityText.Get())
        text->SetText(std::to_string(AutoFireModel::GetQuantityBooster(m_boosterType)));
}

}  // namespace game
