/*
 * Forwards each command of the auto-fire mode to the handlers of its matching static event.
 * Starting a run and gaining boosters change AutoFireModel before their own event, so handlers
 * that read the model see the new state. The model also calls back into this class when a room
 * ends or a booster kind is new.
 */
#include "game/modes/autofire/AutoFireController.h"

#include "game/modes/autofire/AutoFireModel.h"

namespace game {

void AutoFireController::PlayMode(int worldIndex) {
    AutoFireModel::StartMode(worldIndex);
    OnPlayMode.Invoke();
}

void AutoFireController::UpdateBoosterEffect(const BoosterValues& dictBooster) {
    // A kind new to the run raises OnNewBoosterCollectedDisplay from inside this loop, when the
    // values of later map entries are not yet added.
    for (const auto& [type, value] : dictBooster) AutoFireModel::UpdateBooster(type, value);
    OnUpdateBoosterEffect.Invoke(dictBooster);
}

void AutoFireController::ShowRoomClear(bool isClearBoss) { OnShowRoomClear.Invoke(isClearBoss); }

void AutoFireController::ShowPopupBooster(bool show) { OnShowPopupBooster.Invoke(show); }

void AutoFireController::ShowRewardInfo(const AutoFireRewardComplete& reward) { OnShowRewardInfo.Invoke(reward); }

void AutoFireController::NewBoosterCollectedDisplay(BoosterType boosterType) {
    OnNewBoosterCollectedDisplay.Invoke(boosterType);
}

void AutoFireController::UpdateLaserGun(engine::Vector3 worldPos, float angle) {
    OnUpdateLaserGun.Invoke(worldPos, angle);
}

void AutoFireController::AddMonsterToCameraTargetList(engine::Transform* target) {
    onAddMonsterToCameraTargetListEvent.Invoke(target);
}

void AutoFireController::RemoveMonsterFromCameraTargetList(engine::Transform* target) {
    onRemoveMonsterFromCameraTargetListEvent.Invoke(target);
}

void AutoFireController::ChangeCameraZoomRoomType(CameraZoomRoomType type) {
    onChangeCameraZoomRoomTypeEvent.Invoke(type);
}

void AutoFireController::TrackCompleteLevel(int roomIndex, int heartUsing) {
    trackCompleteLevelEvent.Invoke(roomIndex, heartUsing);
}

}  // namespace game
