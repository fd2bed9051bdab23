/*
 * Runs one question in a cutscene, from the timeline marker to the action chosen. OnTrigger marks
 * this instance as waiting and opens the board through the hub, and the answer comes back to
 * OnBoardResult. A pausing trigger switches its branch on at once and resumes; a non-pausing one
 * speeds the timeline up and leaves the branch to OnFastEnd.
 */
#include "game/core/CutSceneBoardTrigger.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Wait.h"
#include "game/core/CutSceneController.h"

namespace game {

void CutSceneBoardTrigger::Fields(engine::FieldVisitor& v) {
    v.Field("mesage", mesage);
    v.Field("textOk", textOk);
    v.Field("textCancel", textCancel);
    v.Field("m_okAction", m_okAction);
    v.Field("m_cancelAction", m_cancelAction);
    v.Field("m_showAds", m_showAds);
    v.Field("m_timeWaiting", m_timeWaiting);
    v.Field("m_hasToPause", m_hasToPause);
    v.Field("okGroups", okGroups);
    v.Field("cancelGroup", cancelGroup);
}

void CutSceneBoardTrigger::Awake() {
    Messages("OnTrigger", &CutSceneBoardTrigger::OnTrigger);
    Messages("OnFastEnd", &CutSceneBoardTrigger::OnFastEnd);
    CutSceneController::boardResultEvent.Add(this, &CutSceneBoardTrigger::OnBoardResult);
}

void CutSceneBoardTrigger::OnDestroy() {
    CutSceneController::boardResultEvent.Remove(this, &CutSceneBoardTrigger::OnBoardResult);
}

// Both branches stay muted until a choice is made (the cutscene triggers, which listen from
// their own first frame, hear this one frame later).
void CutSceneBoardTrigger::Start() { StartCoroutine(IMuteBranches()); }

engine::Routine CutSceneBoardTrigger::IMuteBranches() {
    co_await engine::WaitFrames(1);
    CutSceneController::ActiveGroups(false, okGroups);
    CutSceneController::ActiveGroups(false, cancelGroup);
}

void CutSceneBoardTrigger::OnTrigger() {
    // The result event reaches every subscribed trigger, so this flag marks the one whose board is
    // open. It is set before the board opens, so even an immediate answer is accepted.
    m_trigger = true;
    // Sent before the board opens and also when the value is false. In CutSceneUI a false re-arms
    // the skip button, and the board that follows then stops that pending timer.
    CutSceneController::PauseCutScene(m_hasToPause);
    CutSceneController::ActiveBoard(mesage, textOk, textCancel, m_showAds, m_timeWaiting, m_hasToPause);
}

void CutSceneBoardTrigger::OnBoardResult(bool isOk) {
    if (!m_trigger) return;
    m_trigger = false;  // a second answer is ignored
    switch (isOk ? m_okAction : m_cancelAction) {
        case ActionType::Stop:
            // Only announces the end; the hub's Finish is not called here.
            CutSceneController::BeginFinish();
            break;
        case ActionType::ActiveGroup:
            // Kept for OnFastEnd, which runs later and has no answer of its own.
            m_result = isOk;
            if (m_hasToPause) {
                // The branch is switched on before the timeline resumes, so it does not run on
                // with its groups still muted.
                CutSceneController::ActiveGroups(true, Branch(isOk));
                CutSceneController::PauseCutScene(false);
            } else {
                // The timeline never stopped, so the stretch up to the OnFastEnd marker is passed
                // at triple speed: 6 seconds take 2.
                CutSceneController::UpdateCutsceneSpeed(3.0f);
            }
            break;
        case ActionType::Continue:
            CutSceneController::PauseCutScene(false);
            break;
    }
}

void CutSceneBoardTrigger::OnFastEnd() {
    // A pausing trigger has already switched its branch on in OnBoardResult and never changed the
    // speed.
    if (m_hasToPause) return;
    CutSceneController::UpdateCutsceneSpeed(1.0f);
    CutSceneController::ActiveGroups(true, Branch(m_result));
}

}  // namespace game
