/*
 * Shows one supply choice and pays it out on a click. Init looks up the supply's data by type,
 * keeps both and draws the icon and text; the click later grants the kept type and percent, so
 * Init has to come first.
 */
#include "game/modes/play/ItemSupplyStation.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/ItemBoosterInfoUI.h"

namespace game {

void ItemSupplyStation::Fields(engine::FieldVisitor& v) {
    v.Field("m_supplyIcon", m_supplyIcon);
    v.Field("m_supplNameText", m_supplNameText);
}

void ItemSupplyStation::Awake() { Messages("GetSupplyStationOnClick", &ItemSupplyStation::GetSupplyStationOnClick); }

void ItemSupplyStation::Init(BoosterType type) {
    m_type = type;
    m_supplyInfo = AutoFireModel::GetSupplyData(type);
    if (engine::Image* icon = m_supplyIcon.Get()) icon->SetSprite(m_supplyInfo.sprite);
    if (engine::Text* text = m_supplNameText.Get())
        text->SetText(ItemBoosterInfoUI::LineText(m_supplyInfo.description, m_supplyInfo.percent));
}

void ItemSupplyStation::GetSupplyStationOnClick() {
    // Any other type, including the Unknown held before Init, grants nothing, yet the click still
    // closes the popup.
    if (m_type == BoosterType::Tanker || m_type == BoosterType::HealFull)
        AutoFireController::UpdateBoosterEffect({{m_type, m_supplyInfo.percent}});
    GameController::ShowPopupSupplyStation(false);
}

}  // namespace game
