/*
 * Runs the coin counter while the teams popup is enabled and closes the popup on the
 * "CloseOnclick" message; showing and hiding the counter are paired in OnEnable and OnDisable.
 */
#include "game/meta/PopupTeam.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/frame/MainController.h"
#include "game/frame/PopupType.h"
#include "game/meta/MetaUi.h"

namespace game {

void PopupTeam::Fields(engine::FieldVisitor& v) { v.Field("m_textCoin", m_textCoin); }

void PopupTeam::Awake() { Messages("CloseOnclick", &PopupTeam::CloseOnclick); }

void PopupTeam::OnEnable() { m_coinCounter.Show(m_textCoin); }

void PopupTeam::OnDisable() { m_coinCounter.Hide(); }

void PopupTeam::CloseOnclick() {
    MetaUi::Click();
    MainController::ClosePopup(PopupType::Team);
}

}  // namespace game
