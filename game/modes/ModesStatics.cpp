/*
 * Returns the static state of the game modes to its starting point, so that listeners registered
 * by one test cannot be called in the next. It works through one controller's events at a time and
 * ends with the auto-fire model, which resets itself.
 */
#include "game/modes/ModesStatics.h"

#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/moto/MotoController.h"

namespace game {

// The list is kept by hand and nothing here checks it for completeness: an event left out still
// compiles and simply carries its listeners over into the next run.
void ModesStatics::Reset() {
    // Events are static members, so they outlive the objects that subscribed to them; clearing
    // drops subscriptions whose owners never removed them.
    AutoFireController::OnPlayMode.Clear();
    AutoFireController::OnUpdateBoosterEffect.Clear();
    AutoFireController::OnShowRoomClear.Clear();
    AutoFireController::OnShowPopupBooster.Clear();
    AutoFireController::OnShowRewardInfo.Clear();
    AutoFireController::trackCompleteLevelEvent.Clear();
    AutoFireController::OnNewBoosterCollectedDisplay.Clear();
    AutoFireController::OnUpdateLaserGun.Clear();
    AutoFireController::onAddMonsterToCameraTargetListEvent.Clear();
    AutoFireController::onRemoveMonsterFromCameraTargetListEvent.Clear();
    AutoFireController::onChangeCameraZoomRoomTypeEvent.Clear();
    // Challenge mode has the longest list, covering waves, gacha, boosters and the camera.
    ChallengeController::onPlayChallengeEvent.Clear();
    ChallengeController::trackPlayEvent.Clear();
    ChallengeController::updateLevelCoinEvent.Clear();
    ChallengeController::onUpdateMonstersEvent.Clear();
    ChallengeController::addMonstersToWaveEvent.Clear();
    ChallengeController::onActiveTransferPortEvent.Clear();
    ChallengeController::onActiveGachaEvent.Clear();
    ChallengeController::onDetailGachaEvent.Clear();
    ChallengeController::onUpdateWaveEvent.Clear();
    ChallengeController::onUpdateBoosterHealEvent.Clear();
    ChallengeController::onActiveBoosterHealOnKillEvent.Clear();
    ChallengeController::onUpdateBoosterDamageEvent.Clear();
    ChallengeController::onBoostHealOnKillEvent.Clear();
    ChallengeController::onChangeWeaponEvent.Clear();
    ChallengeController::onNewWaveEvent.Clear();
    ChallengeController::onBonusGachaRiviveEvent.Clear();
    ChallengeController::onSlowMotionEvent.Clear();
    ChallengeController::updateCameraEvent.Clear();
    // Several names recur in the helicopter block, such as onBeginEvent and onReadyEvent; each
    // controller's events are cleared under its own class, so one block does not stand in for the
    // other.
    MotoController::onBeginEvent.Clear();
    MotoController::onReadyEvent.Clear();
    MotoController::onCompletedEvent.Clear();
    MotoController::onFailedEvent.Clear();
    MotoController::onFinishEvent.Clear();
    MotoController::onKillMonsterEvent.Clear();
    MotoController::onKillBulletEvent.Clear();
    MotoController::onStopAllMonsterEvent.Clear();
    MotoController::onDistanceCameraEvent.Clear();
    HelicopterController::onInitHelicopterEvent.Clear();
    HelicopterController::onBeginEvent.Clear();
    HelicopterController::onReadyEvent.Clear();
    HelicopterController::onFinishEvent.Clear();
    HelicopterController::onKillMonsterEvent.Clear();
    HelicopterController::onKillBulletEvent.Clear();
    HelicopterController::onStopAllMonsterEvent.Clear();
    HelicopterController::onUpdateTimePlayEvent.Clear();
    HelicopterController::onUpdateLaserGunEvent.Clear();
    HelicopterController::onHandTutorialUIEvent.Clear();
    HelicopterController::onPauseTimePlay.Clear();
    // The model holds plain values rather than events, among them the world and room indices that
    // AutoFireConfig::GetLevelPath reads. Its fields are reset inside its own function, so a new
    // one is handled there and not in this list.
    AutoFireModel::ResetState();
}

}  // namespace game
