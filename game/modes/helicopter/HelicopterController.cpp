/*
 * Raises the helicopter mode's static events: each method forwards its arguments to one or more
 * handler lists and keeps no state. A combined call raises its events in a fixed order, so finish
 * handlers run after the kill handlers. Nothing here checks the flight's phase, so callers must
 * keep Init, Begin and Ready in order.
 */
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

void HelicopterController::Init() { onInitHelicopterEvent.Invoke(); }
void HelicopterController::Begin() { onBeginEvent.Invoke(); }
void HelicopterController::Ready() { onReadyEvent.Invoke(); }

void HelicopterController::Finish() {
    onKillMonsterEvent.Invoke();
    onKillBulletEvent.Invoke();
    onFinishEvent.Invoke();
}

void HelicopterController::KillAllMonsterAndBullet() {
    onKillMonsterEvent.Invoke();
    onKillBulletEvent.Invoke();
}

void HelicopterController::StopAllMonster() {
    onStopAllMonsterEvent.Invoke();
    onKillBulletEvent.Invoke();
}

void HelicopterController::UpdateTimeUI(float time) { onUpdateTimePlayEvent.Invoke(time); }

void HelicopterController::UpdateLaserGun(engine::Vector3 worldPos, float angle) {
    onUpdateLaserGunEvent.Invoke(worldPos, angle);
}

void HelicopterController::HandTutorialUI(bool active) { onHandTutorialUIEvent.Invoke(active); }

void HelicopterController::PauseTimePlay(bool pause) { onPauseTimePlay.Invoke(pause); }

}  // namespace game
