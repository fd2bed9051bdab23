/*
 * Runs the tutorial card from showing to closing. OnShow resets whatever an earlier showing left
 * running, scales the card in and schedules the close button; CloseOnclick cancels that schedule,
 * scales the card out and hides the panel at the end. Both share m_closeDelay, the pending
 * schedule, and m_tracking, which ties the close report to the tutorial that was shown.
 */
#include "game/core/TutorialUI.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void TutorialUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_timeDelay", m_timeDelay);
    v.Field("m_panel", m_panel);
    v.Field("m_content", m_content);
    v.Field("m_buttonClose", m_buttonClose);
}

void TutorialUI::Awake() {
    Messages("CloseOnclick", &TutorialUI::CloseOnclick);
    GameController::showTutorialEvent.Add(this, &TutorialUI::OnShow);
}

void TutorialUI::OnDestroy() { GameController::showTutorialEvent.Remove(this, &TutorialUI::OnShow); }

void TutorialUI::ShowCloseButton(bool show) {
    if (engine::GameObject* button = m_buttonClose.Get()) button->SetActive(show);
}

void TutorialUI::OnShow(const std::string& tracking) {
    m_tracking = tracking;
    TrackingManager::Tutorial(tracking);
    ShowCloseButton(false);
    // A delay left from an earlier showing would bring up the close button too early for this one.
    if (engine::Sequence* pending = m_closeDelay.Get()) pending->Kill();
    if (engine::Transform* content = m_content.Get()) {
        // A closing card may still be scaling out, and its completion would hide the panel just
        // shown. Zero scale is set before the panel is activated, so the card does not flash at
        // its old size.
        engine::TransformTweens::DOKill(*content);
        content->SetLocalScale(engine::Vector3::zero());
    }
    if (engine::GameObject* panel = m_panel.Get()) panel->SetActive(true);
    if (engine::Transform* content = m_content.Get()) {
        engine::TransformTweens::DOScale(*content, 1.0f, SCALE_SECONDS).SetEase(engine::Ease::OutBack);
    }
    engine::Ref<TutorialUI> self(this);
    engine::Sequence& delay = engine::Tweens::DelayedCall(m_timeDelay, [self] {
        // The reference is checked because the component may be gone when the delay ends.
        if (TutorialUI* tutorial = self.Get()) tutorial->ShowCloseButton(true);
    });
    delay.SetTarget(*this);
    m_closeDelay = engine::Ref<engine::Sequence>(delay);
}

void TutorialUI::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    TrackingManager::TutorialClose(m_tracking);
    ShowCloseButton(false);
    // Without this, closing before the delay has run out would let the button reappear on the
    // shrinking card.
    if (engine::Sequence* pending = m_closeDelay.Get()) pending->Kill();
    engine::Ref<engine::GameObject> panel = m_panel;
    auto hidePanel = [panel] {
        if (engine::GameObject* object = panel.Get()) object->SetActive(false);
    };
    engine::Transform* content = m_content.Get();
    // With no card to animate there is no completion to wait for, so the panel is hidden at once.
    if (!content) {
        hidePanel();
        return;
    }
    engine::TransformTweens::DOKill(*content);
    engine::TransformTweens::DOScale(*content, 0.0f, SCALE_SECONDS).SetEase(engine::Ease::InBack).OnComplete(hidePanel);
}

}  // namespace game
