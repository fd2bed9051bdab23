/*
 * Mirrors the take-a-break event's flag onto the panel for as long as this component exists.
 */
#include "game/services/PanelIntersTakeABreak.h"

#include "engine/core/GameObject.h"
#include "game/frame/SystemController.h"

namespace game {

void PanelIntersTakeABreak::Fields(engine::FieldVisitor& v) { v.Field("m_panel", m_panel); }

void PanelIntersTakeABreak::Awake() {
    SystemController::waitingAdsTakeABreak.Add(this, &PanelIntersTakeABreak::OnPanelActive);
}

// Undoes the subscription from Awake, so the static event, which outlives this object, does not
// keep a handler to it.
void PanelIntersTakeABreak::OnDestroy() {
    SystemController::waitingAdsTakeABreak.Remove(this, &PanelIntersTakeABreak::OnPanelActive);
}

void PanelIntersTakeABreak::OnPanelActive(bool isActive) {
    if (engine::GameObject* panel = m_panel.Get()) panel->SetActive(isActive);
}

}  // namespace game
