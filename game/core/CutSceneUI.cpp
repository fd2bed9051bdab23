/*
 * Shows the cutscene's skip button and its choice board, driven by the events of
 * CutSceneController. The skip button appears after a delay, which each resume starts again and
 * each pause cancels, until a closing event locks it. A board ends by OK, cancel or countdown, and
 * all three go through Answer, which hides it and reports the result. Both parts run on coroutines
 * of this one object, so stopping all of them for the board also stops a pending skip button.
 */
#include "game/core/CutSceneUI.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CutSceneController.h"
#include "game/frame/GameExtension.h"
#include "game/frame/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// Accepts null and objects without a RectTransform, so callers can pass optional parts unchecked.
void Rebuild(engine::GameObject* object) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

void CutSceneUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_board", m_board);
    v.Field("m_textMessage", m_textMessage);
    v.Field("m_textOk", m_textOk);
    v.Field("m_textCancel", m_textCancel);
    v.Field("m_iconAds", m_iconAds);
    v.Field("m_timeProgress", m_timeProgress);
    v.Field("m_buttonCancel", m_buttonCancel);
    v.Field("m_buttonOk", m_buttonOk);
    v.Field("m_messageBox", m_messageBox);
    v.Field("m_skipPanelCanvas", m_skipPanelCanvas);
    v.Field("m_delayShowSkip", m_delayShowSkip);
    v.Field("m_animOk", m_animOk);
}

void CutSceneUI::Awake() {
    Messages("SkipCutsceneOnClick", &CutSceneUI::SkipCutsceneOnClick);
    Messages("OnBoardOk", &CutSceneUI::OnBoardOk);
    Messages("OnBoardCancel", &CutSceneUI::OnBoardCancel);
    if (engine::Canvas* canvas = m_skipPanelCanvas.Get()) canvas->SetEnabled(false);
    CutSceneController::boardEvent.Add(this, &CutSceneUI::OnBoard);
    CutSceneController::showSkipCutsceneEvent.Add(this, &CutSceneUI::OnShowSkip);
    CutSceneController::pauseEvent.Add(this, &CutSceneUI::OnPause);
    CutSceneController::beginFinishEvent.Add(this, &CutSceneUI::OnCloseCutscene);
    // Both closing events share one handler. When a cutscene raises one after the other,
    // m_lockPause makes the second call do nothing.
    CutSceneController::finishEvent.Add(this, &CutSceneUI::OnCloseCutscene);
}

void CutSceneUI::OnDestroy() {
    CutSceneController::boardEvent.Remove(this, &CutSceneUI::OnBoard);
    CutSceneController::showSkipCutsceneEvent.Remove(this, &CutSceneUI::OnShowSkip);
    CutSceneController::pauseEvent.Remove(this, &CutSceneUI::OnPause);
    CutSceneController::beginFinishEvent.Remove(this, &CutSceneUI::OnCloseCutscene);
    CutSceneController::finishEvent.Remove(this, &CutSceneUI::OnCloseCutscene);
}

bool CutSceneUI::skipShown() const {
    const engine::Canvas* canvas = m_skipPanelCanvas.Get();
    return canvas && canvas->enabled();
}

bool CutSceneUI::boardShown() const {
    const engine::GameObject* board = m_board.Get();
    return board && board->activeSelf();
}

// ---- Skip button -----------------------------------------------------------------------------

void CutSceneUI::OnShowSkip() {
    // Lifts the lock left by the previous cutscene; without this, OnPause would go on ignoring
    // every pause and resume.
    m_lockPause = false;
    ArmSkip();
}

void CutSceneUI::ArmSkip() {
    // A timer already running is dropped first, so the delay counts from the latest call and two
    // timers never overlap.
    StopCoroutine(m_coroutine);
    m_coroutine = StartCoroutine(IShowSkip());
}

engine::Routine CutSceneUI::IShowSkip() {
    co_await engine::WaitSeconds(m_delayShowSkip);
    if (engine::Canvas* canvas = m_skipPanelCanvas.Get()) canvas->SetEnabled(true);
}

void CutSceneUI::HideSkip() {
    if (engine::Canvas* canvas = m_skipPanelCanvas.Get()) canvas->SetEnabled(false);
    // Stopping the timer matters as much as hiding the canvas: a delay still running would show
    // the button again during the pause.
    StopCoroutine(m_coroutine);
}

void CutSceneUI::OnPause(bool pause) {
    // After the cutscene has begun to close, a late resume must not bring the skip button back.
    if (m_lockPause) return;
    if (pause) {
        HideSkip();
    } else {
        ArmSkip();
    }
}

void CutSceneUI::OnCloseCutscene() {
    if (m_lockPause) return;
    m_lockPause = true;
    HideSkip();
}

void CutSceneUI::SkipCutsceneOnClick() {
    SoundManager::PlayClick();
    // Only raises the request. The button is hidden when a closing event arrives, not by this
    // click.
    CutSceneController::SkipCutscene();
    TrackingManager::ButtonImpression("SKIP_CUTSCENE");
}

// ---- Board -----------------------------------------------------------------------------------

void CutSceneUI::OnBoard(const std::string& message, const std::string& textOk, const std::string& textCancel,
                         bool showAds, int timeWait, bool) {
    // Ends the countdown of an earlier board, which could otherwise answer this one, and also a
    // skip button still waiting for its delay.
    StopAllCoroutines();
    m_showAds = showAds;
    GameExtension::SetActive(m_board, true);
    if (engine::Image* fill = m_timeProgress.Get()) {
        // The fill image sits inside a strip, and the whole strip is hidden when there is no
        // countdown.
        if (engine::Transform* strip = fill->transform().parent()) strip->gameObject().SetActive(timeWait > 0);
    }
    GameExtension::SetActive(m_iconAds, showAds);
    GameExtension::SetActive(m_messageBox, !message.empty());
    GameExtension::SetActive(m_buttonCancel, !textCancel.empty());
    if (engine::Text* label = m_textMessage.Get()) label->SetText(message);
    if (engine::Text* label = m_textOk.Get()) label->SetText(textOk);
    if (engine::Text* label = m_textCancel.Get()) label->SetText(textCancel);
    if (engine::LegacyAnimation* anim = m_animOk.Get()) {
        if (showAds) {
            anim->Play();
        } else {
            anim->Stop();
            // Stopping the animation can leave the button at a scale from the middle of a cycle,
            // so normal size is restored by hand.
            anim->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    // Runs after the texts and visibility are set, since the sizes depend on both.
    RebuildLayout();
    if (timeWait > 0) StartCoroutine(ICountdown(timeWait));
}

void CutSceneUI::RebuildLayout() {
    engine::GameObject* ok = m_buttonOk.Get();
    // Works from the inside out: the buttons, then the row holding them, then the message box and
    // the board, so each container is measured with its contents already laid out.
    Rebuild(ok);
    Rebuild(m_buttonCancel.Get());
    if (ok && ok->transform().parent()) Rebuild(&ok->transform().parent()->gameObject());
    Rebuild(m_messageBox.Get());
    Rebuild(m_board.Get());
}

engine::Routine CutSceneUI::ICountdown(int timeWait) {
    engine::Image* fill = m_timeProgress.Get();
    // Starts full, because the loop writes its first value only a frame later.
    if (fill) fill->SetFillAmount(1.0f);
    const float start = engine::Time::time;
    const float total = static_cast<float>(timeWait);
    while (true) {
        co_await engine::WaitFrames(1);
        const float elapsed = engine::Time::time - start;
        // The image is looked up again after each wait, since it may have been destroyed
        // meanwhile; the countdown goes on without it. With 5 seconds in total and 2 elapsed the
        // fill is (5 - 2) / 5 = 0.6.
        if ((fill = m_timeProgress.Get())) fill->SetFillAmount((total - elapsed) / total);
        if (elapsed >= total) break;
    }
    Answer(false);  // as the cancel button, from inside the countdown itself
}

void CutSceneUI::OnBoardOk() {
    SoundManager::PlayClick();
    if (!m_showAds) {
        CloseBoard(true);
        return;
    }
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Warning("CutSceneUI: no ad service; the board's video cannot be offered");
        // The board stays open with no answer sent, so cancel and a running countdown still work.
        return;
    }
    engine::Ref<CutSceneUI> self(this);
    // OK counts only when the reward callback arrives; until then the board stays open. The Ref
    // covers this object being destroyed while the video plays.
    ads->ShowVideoReward(PLACEMENT, [self] {
        CutSceneUI* ui = self.Get();
        if (!ui) return;
        ui->CloseBoard(true);
        TrackingManager::WatchAd(PLACEMENT);
    });
}

void CutSceneUI::OnBoardCancel() {
    SoundManager::PlayClick();
    CloseBoard(false);
}

// The countdown stops with any answer, so that it cannot cancel a later board.
void CutSceneUI::CloseBoard(bool isOk) {
    // Has to come before Answer: the answer can resume the cutscene, which starts the skip
    // button's timer through OnPause, and stopping coroutines afterwards would kill that timer.
    StopAllCoroutines();
    Answer(isOk);
}

void CutSceneUI::Answer(bool isOk) {
    // Hidden before the event is raised, so a handler that opens another board at once does not
    // have it closed again here.
    GameExtension::SetActive(m_board, false);
    CutSceneController::DoBoardResult(isOk);
}

}  // namespace game
