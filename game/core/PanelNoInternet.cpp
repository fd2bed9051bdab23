/*
 * Listens to the hub's static no-internet event from Awake to OnDestroy and passes its flag on to
 * both overlay objects.
 */
#include "game/core/PanelNoInternet.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/core/GameController.h"

namespace game {

void PanelNoInternet::Fields(engine::FieldVisitor& v) {
    v.Field("m_content", m_content);
    v.Field("m_mask", m_mask);
}

void PanelNoInternet::Awake() { GameController::onNoInternetEvent.Add(this, &PanelNoInternet::OnNoInternet); }

void PanelNoInternet::OnDestroy() { GameController::onNoInternetEvent.Remove(this, &PanelNoInternet::OnNoInternet); }

void PanelNoInternet::OnNoInternet(bool active) {
    // The two references are checked apart, so one object still switches when the other is
    // missing.
    if (engine::GameObject* content = m_content.Get()) content->SetActive(active);
    if (engine::GameObject* mask = m_mask.Get()) mask->SetActive(active);
}

}  // namespace game
