/*
 * Raises the motorbike mode's static events, with no state and no check of the ride's phase.
 * CompletedMission raises its own event alone; the kill and finish events come only from a
 * separate call to Finish.
 */
#include "game/modes/moto/MotoController.h"

namespace game {

void MotoController::Begin() { onBeginEvent.Invoke(); }
void MotoController::Ready() { onReadyEvent.Invoke(); }
void MotoController::CompletedMission() { onCompletedEvent.Invoke(); }
void MotoController::FailedMission() { onFailedEvent.Invoke(); }

void MotoController::Finish() {
    onKillMonsterEvent.Invoke();
    onKillBulletEvent.Invoke();
    onFinishEvent.Invoke();
}

void MotoController::KillAllMonsterAndBullet() {
    onKillMonsterEvent.Invoke();
    onKillBulletEvent.Invoke();
}

void MotoController::StopAllMonster() {
    onStopAllMonsterEvent.Invoke();
    onKillBulletEvent.Invoke();
}

void MotoController::DistanceCamera(float offsetX) { onDistanceCameraEvent.Invoke(offsetX); }

}  // namespace game
