/*
 * Lights a fire effect 0.75 s after the start and ends the popup after 3.5 s or at the button,
 * whichever comes first. Start launches one coroutine for each wait. The timer and the button both
 * end in Finish, which hides the effect, asks for the tutorial and then requests the close.
 */
#include "game/home/PopupUnlockNewMode.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/PopupType.h"
#include "game/frame/SoundManager.h"

namespace game {

void PopupUnlockNewMode::Fields(engine::FieldVisitor& v) { v.Field("m_fxFire", m_fxFire); }

void PopupUnlockNewMode::Awake() { Messages("CloseOnclick", &PopupUnlockNewMode::CloseOnclick); }

void PopupUnlockNewMode::Start() {
    m_fire = StartCoroutine(IWaitFxFire());
    m_autoClose = StartCoroutine(IWaitUnlockNewMode(AUTO_CLOSE_SECONDS));
}

engine::Routine PopupUnlockNewMode::IWaitFxFire() {
    co_await engine::WaitSeconds(FIRE_DELAY);
    if (engine::GameObject* fire = m_fxFire.Get()) fire->SetActive(true);
}

engine::Routine PopupUnlockNewMode::IWaitUnlockNewMode(float time) {
    co_await engine::WaitSeconds(time);
    Finish();
}

void PopupUnlockNewMode::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Both waits must stop before Finish: a pending fire would light the effect after it was
    // hidden, and a pending timer would run Finish again.
    if (m_fire.valid()) StopCoroutine(m_fire);
    if (m_autoClose.valid()) StopCoroutine(m_autoClose);
    Finish();
}

void PopupUnlockNewMode::Finish() {
    if (engine::GameObject* fire = m_fxFire.Get()) fire->SetActive(false);
    // The tutorial is asked for once, whichever of the button and the timer comes first.
    if (!m_finished) {
        m_finished = true;
        MainController::ShowTutorialUnlockNewMode(true);
    }
    MainController::ClosePopup(PopupType::UnlockNewMode);
}

}  // namespace game
