/*
 * Puts the static state of several gameplay classes back to its starting values in one pass.
 * Events are emptied with Clear, plain values are assigned, references are reset, and ModalPanel
 * and BulletObstacles are reset through their own functions. The lists are written out by hand, so
 * a new static event is covered only once its line is added here.
 */
#include "game/core/CoreStatics.h"

#include "game/core/BulletObstacles.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/core/InputController.h"
#include "game/core/LevelManager.h"
#include "game/core/ModalPanel.h"

namespace game {

// Meant for the time between scenes or tests, not during play. CutSceneUI and
// CutSceneBoardTrigger, for example, subscribe only in Awake, so an instance still alive after
// this call no longer hears the cutscene events.
void CoreStatics::Reset() {
    // The events are static and outlive the objects that subscribe to them, so a handler left
    // behind by one test would still be registered in the next. Clearing raises nothing, so the
    // order of these lines does not matter.
    GameController::loadMapEvent.Clear();
    GameController::initUIEvent.Clear();
    GameController::levelLoadedEvent.Clear();
    GameController::onMaskSceneInEvent.Clear();
    GameController::updatePosMaskEvent.Clear();
    GameController::readyEvent.Clear();
    GameController::updateTargetEvent.Clear();
    GameController::readyPlayEvent.Clear();
    GameController::pauseAllProcessEvent.Clear();
    GameController::onNoInternetEvent.Clear();
    GameController::finishEvent.Clear();
    GameController::quitEvent.Clear();
    GameController::onMaskSceneOutEvent.Clear();
    GameController::onReadySceneEvent.Clear();
    GameController::onMaskTransitionTeleportEvent.Clear();
    GameController::onMaskTeleClosedEvent.Clear();
    GameController::activeInputEvent.Clear();
    GameController::activeUIEvent.Clear();
    GameController::showTutorialEvent.Clear();
    GameController::activeUIInputEvent.Clear();
    GameController::onActiveHandTutorialInputEvent.Clear();
    GameController::updateHealthEvent.Clear();
    GameController::reviveEvent.Clear();
    GameController::updateRevivalCameraEvent.Clear();
    GameController::buffHeartEvent.Clear();
    GameController::buffPetHeartEvent.Clear();
    GameController::loadSavePointEvent.Clear();
    GameController::stopPlayerEvent.Clear();
    GameController::resumePlayerEvent.Clear();
    GameController::onIgnoreHurtPlayerEvent.Clear();
    GameController::updatePointEvent.Clear();
    GameController::updateCoinAnimaEvent.Clear();
    GameController::activeCoinEvent.Clear();
    GameController::activeMagnetEvent.Clear();
    GameController::keyPickupEvent.Clear();
    GameController::keyActiveEvent.Clear();
    GameController::updateTreasureKeyEvent.Clear();
    GameController::onUpdateSpinEvent.Clear();
    GameController::changedSkinEvent.Clear();
    GameController::onDoorWinEvent.Clear();
    GameController::playerInHomeEvent.Clear();
    GameController::playerWinEvent.Clear();
    GameController::onHelicopterWinEvent.Clear();
    GameController::activeBossEvent.Clear();
    GameController::activeWarningBossEvent.Clear();
    GameController::beginBossEvent.Clear();
    GameController::updateBossHpEvent.Clear();
    GameController::updateProgressBossPowerEvent.Clear();
    GameController::hideBossEvent.Clear();
    GameController::activeBoostItemEvent.Clear();
    GameController::useBoostItemEvent.Clear();
    GameController::boostItemEvent.Clear();
    GameController::updateTargetYCameraEvent.Clear();
    GameController::zoomCameraEvent.Clear();
    GameController::shakeCameraEvent.Clear();
    GameController::shakeCameraWeakEvent.Clear();
    GameController::shakeCameraCustomLoopEvent.Clear();
    GameController::shakeCameraLoopEvent.Clear();
    GameController::vibrateCameraEvent.Clear();
    GameController::vibrateCameraYEvent.Clear();
    GameController::updateBlendTimeEvent.Clear();
    GameController::updateTargetVirtualCameraEvent.Clear();
    GameController::onChangeCameraSmoothTimeEvent.Clear();
    GameController::onReloadAmmoEvent.Clear();
    GameController::onUpdateAmmoWeaponEvent.Clear();
    GameController::activeAutoFightEvent.Clear();
    GameController::swapEvent.Clear();
    GameController::triggerEvent.Clear();
    GameController::onInitSummonMonsterEvent.Clear();
    GameController::onSummonMonsterEvent.Clear();
    GameController::showPopupSupplyStation.Clear();
    GameController::selectWeaponTabEvent.Clear();
    GameController::selectWeaponEvent.Clear();
    GameController::selectSkinEvent.Clear();
    GameController::unlockWeaponEvent.Clear();
    // Plain values have no Clear and are written out. The two starting values differ: the level
    // begins at -1, the count at 0. They have to stay equal to the values a new process starts
    // with, or a test would begin in a state the game never starts in.
    GameController::s_failStreakLevel = -1;
    GameController::s_failStreak = 0;
    // These lines cover the events declared in CutSceneController one for one. Only handlers are
    // dropped: the flag MainModel::inCutscene, which CutSceneController::Finish lowers, is not
    // written here.
    CutSceneController::transitionEvent.Clear();
    CutSceneController::nextActionEvent.Clear();
    CutSceneController::pauseEvent.Clear();
    CutSceneController::activeGroupEvent.Clear();
    CutSceneController::boardEvent.Clear();
    CutSceneController::boardResultEvent.Clear();
    CutSceneController::beginFinishEvent.Clear();
    // Separate from GameController::finishEvent above, despite the shared name, so each needs its
    // own line.
    CutSceneController::finishEvent.Clear();
    CutSceneController::updateSpeedEvent.Clear();
    CutSceneController::showSkipCutsceneEvent.Clear();
    CutSceneController::skipCutsceneEvent.Clear();
    // The input hub's events are static too. CharacterController2D, for one, attaches its handlers
    // to the input actions and keeps its own inputAttached flag, which this does not change.
    InputController::leftAction.Clear();
    InputController::rightAction.Clear();
    InputController::jumpAction.Clear();
    InputController::fightAction.Clear();
    InputController::releaseMove.Clear();
    InputController::aimAction.Clear();
    InputController::reloadAction.Clear();
    InputController::autoAction.Clear();
    InputController::wheelieAction.Clear();
    InputController::reloadIcon.Clear();

    // The two targets refer to objects of a scene. Resetting them keeps the next scene from
    // starting with references to the previous one.
    GamePlayScene::keyTarget.Reset();
    GamePlayScene::pointTarget.Reset();
    LevelManager::levelName.clear();
    // The starting value is true, unlike most flags, so setting this to false for uniformity would
    // change what a new process does.
    LevelManager::checkLevels = true;
    // ModalPanel resets its own statics, so a new one there belongs in ResetStatics and needs no
    // line here.
    ModalPanel::ResetStatics();
    // Set by the breakable doors and hidden tiles when they wake.
    BulletObstacles::SetBreakDoor(nullptr);
    // Null takes out both hooks, so no function installed during an earlier scene stays behind.
    BulletObstacles::SetHiddenOpen(nullptr);
    // Kept, as a new process has it: Player::firstExitPosition, set by the exits' file as soon as
    // it is linked.
}

}  // namespace game
