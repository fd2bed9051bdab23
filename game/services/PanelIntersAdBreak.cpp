/*
 * Follows the ad-break event from Awake to OnDestroy, showing or hiding the panel and its mask
 * together and paying the coin reward on closing.
 */
#include "game/services/PanelIntersAdBreak.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/MainController.h"
#include "game/frame/SystemController.h"

namespace game {

void PanelIntersAdBreak::Fields(engine::FieldVisitor& v) {
    v.Field("m_panel", m_panel);
    v.Field("m_mask", m_mask);
    v.Field("m_valueText", m_valueText);
}

void PanelIntersAdBreak::Awake() { SystemController::waitingAdsAdBreak.Add(this, &PanelIntersAdBreak::OnPanelActive); }

void PanelIntersAdBreak::OnDestroy() {
    SystemController::waitingAdsAdBreak.Remove(this, &PanelIntersAdBreak::OnPanelActive);
}

void PanelIntersAdBreak::OnPanelActive(const std::string& key, bool isActive) {
    // An empty key returns before the reward, whatever isActive says, so a sender can close the
    // overlay without paying.
    if (key.empty()) {
        Show(false);
        return;
    }
    if (isActive) {
        if (engine::Text* text = m_valueText.Get()) text->SetText("+" + std::to_string(BREAK_COINS));
        Show(true);
        return;
    }
    Show(false);
    // Reached only by a closing event with a key; it pays the same constant that the opening text
    // showed.
    MainController::BonusCoin(BREAK_COINS);
}

void PanelIntersAdBreak::Show(bool show) {
    if (engine::GameObject* panel = m_panel.Get()) panel->SetActive(show);
    if (engine::GameObject* mask = m_mask.Get()) mask->SetActive(show);
}

}  // namespace game
