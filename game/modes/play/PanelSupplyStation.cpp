/*
 * Shows and hides the supply offer in answer to one event whose flag says which. Showing switches
 * the canvas on and pauses the game before the animations start; hiding plays the animations
 * first, and the end of the mask's fade switches the canvas off and lifts the pause. The handler
 * is registered in Awake, after the panel has been hidden, and removed in OnDestroy.
 */
#include "game/modes/play/PanelSupplyStation.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/modes/play/ItemSupplyStation.h"

namespace game {

namespace {

float ImageAlpha(engine::Image& image) { return image.color().a; }
void SetImageAlpha(engine::Image& image, float alpha) { image.SetColor(image.color().WithAlpha(alpha)); }

}  // namespace

void PanelSupplyStation::Fields(engine::FieldVisitor& v) {
    v.Field("m_itemSupplyStations", m_itemSupplyStations);
    v.Field("m_mainContent", m_mainContent);
    v.Field("m_mask", m_mask);
    v.Field("m_canvasGroup", m_canvasGroup);
}

void PanelSupplyStation::Awake() {
    ActiveCanvas(false);
    GameController::showPopupSupplyStation.Add(this, &PanelSupplyStation::OnShowPopupSupplyStation);
}

// The choices read the configuration, which is loaded before any room starts.
void PanelSupplyStation::Start() {
    const BoosterType kinds[] = {BoosterType::HealFull, BoosterType::Tanker};
    // Bounded by the number of kinds as well as by the list, so a shorter list or an empty slot is
    // tolerated.
    for (size_t i = 0; i < m_itemSupplyStations.size() && i < 2; ++i) {
        if (ItemSupplyStation* item = m_itemSupplyStations[i].Get()) item->Init(kinds[i]);
    }
}

void PanelSupplyStation::OnDestroy() {
    GameController::showPopupSupplyStation.Remove(this, &PanelSupplyStation::OnShowPopupSupplyStation);
}

// The mask is the modal part: shown only while the offer is, so the room's controls work again
// once it has faded out.
void PanelSupplyStation::ActiveCanvas(bool active) {
    m_shown = active;
    if (engine::Image* mask = m_mask.Get()) {
        // Cleared before the mask is activated, so that it does not flash at its laid-out opacity
        // before fading in.
        if (active) SetImageAlpha(*mask, 0.0f);
        mask->gameObject().SetActive(active);
    }
    if (engine::CanvasGroup* group = m_canvasGroup.Get()) {
        group->SetAlpha(active ? 1.0f : 0.0f);
        group->SetInteractable(active);
        group->SetBlocksRaycasts(active);
    }
}

void PanelSupplyStation::OnShowPopupSupplyStation(bool show) {
    engine::Transform* content = m_mainContent.Get();
    engine::Image* mask = m_mask.Get();
    // Cancels the opposite animation if it is still running. A show that arrives during the
    // fade-out must drop the pending closing callback, which would otherwise hide the reopened
    // offer and resume the game.
    if (content) engine::Tweens::Kill(*content);
    if (mask) engine::Tweens::Kill(*mask);
    if (show) {
        SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
        ActiveCanvas(true);
        GameController::PauseAllProcessGame(true);
        if (content) {
            content->SetLocalScale(engine::Vector3::zero());
            // SetUpdate(true) keeps the tween on real time, so it plays although the game has just
            // been paused.
            engine::TransformTweens::DOScale(*content, 1.0f, OPEN_TIME).SetEase(engine::Ease::OutBack).SetUpdate(true);
        }
        if (mask)
            engine::Tweens::ToProperty(*mask, &ImageAlpha, &SetImageAlpha, MASK_ALPHA, MASK_IN_TIME).SetUpdate(true);
        return;
    }
    // Takes 0.4 seconds against the mask's 0.5, so the content has shrunk away before the canvas
    // is switched off.
    if (content)
        engine::TransformTweens::DOScale(*content, 0.0f, CLOSE_TIME).SetEase(engine::Ease::InExpo).SetUpdate(true);
    engine::Ref<PanelSupplyStation> self(this);
    auto closed = [self] {
        if (PanelSupplyStation* panel = self.Get()) panel->ActiveCanvas(false);
        GameController::PauseAllProcessGame(false);
    };
    // Without a mask there is no fade to carry the callback, so the offer closes and the game
    // resumes at once.
    if (!mask) {
        closed();
        return;
    }
    engine::Tweens::ToProperty(*mask, &ImageAlpha, &SetImageAlpha, 0.0f, MASK_OUT_TIME)
        .SetUpdate(true)
        .OnComplete(closed);
}

}  // namespace game
