/*
 * Shows or hides a cover on the hub's loading event and keeps at most one hide timer running, so a
 * cover that is never told to hide still goes away.
 */
#include "game/home/CircleLoading.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "game/frame/MainController.h"

namespace game {

void CircleLoading::Fields(engine::FieldVisitor& v) { v.Field("m_fader", m_fader); }

void CircleLoading::Awake() { MainController::activeLoadingEvent.Add(this, &CircleLoading::OnActive); }

void CircleLoading::OnDestroy() {
    MainController::activeLoadingEvent.Remove(this, &CircleLoading::OnActive);
    StopAllCoroutines();
}

void CircleLoading::OnActive(bool active) {
    if (engine::GameObject* fader = m_fader.Get()) fader->SetActive(active);
    // Drops the timer of an earlier request, so each new one gets the full wait: shown at 0 s and
    // again at 3 s, the cover goes at 8 s, not at 5 s.
    StopAllCoroutines();
    if (active) StartCoroutine(WaitStop());
}

engine::Routine CircleLoading::WaitStop() {
    co_await engine::WaitSeconds(HIDE_AFTER_SECONDS);
    if (engine::GameObject* fader = m_fader.Get()) fader->SetActive(false);
}

}  // namespace game
