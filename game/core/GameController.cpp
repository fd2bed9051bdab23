#include "game/core/GameController.h"

#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/modes/challenge/WaveChallenge.h"
#include "game/services/TrackingManager.h"

#include "engine/core/GameObject.h"

namespace game {

void GameController::MaskSceneIn(engine::Vector2 position, const std::string& featureName, GameCallback callback) { onMaskSceneInEvent.Invoke(position, featureName, callback); }
void GameController::UpdatePositionMask(engine::Vector2 position, bool force) { updatePosMaskEvent.Invoke(position, force); }
void GameController::Ready() { readyEvent.Invoke(); }
void GameController::UpdateTarget(TargetType type) { updateTargetEvent.Invoke(type); }
void GameController::ReadyPlay() { readyPlayEvent.Invoke(); }
void GameController::PauseAllProcessGame(bool pause) { pauseAllProcessEvent.Invoke(pause); }
void GameController::ShowNoInternet(bool active) { onNoInternetEvent.Invoke(active); }
void GameController::Quit(QuitGameReason reason) { quitEvent.Invoke(reason); }
void GameController::MaskSceneOut(QuitGameReason reason, const std::string& featureName) { onMaskSceneOutEvent.Invoke(reason, featureName); }
void GameController::SceneReady(ModeType mode, QuitGameReason reason) { onReadySceneEvent.Invoke(mode, reason); }
void GameController::MaskTransitionTeleport(engine::Vector3 destination, float duration) { onMaskTransitionTeleportEvent.Invoke(destination, duration); }
void GameController::MaskTeleClosed(engine::Vector3 destination) { onMaskTeleClosedEvent.Invoke(destination); }
void GameController::ActiveInput(bool active) { activeInputEvent.Invoke(active); }
void GameController::ActiveUI(bool active) { activeUIEvent.Invoke(active); }
void GameController::ShowTutorial(const std::string& tracking) { showTutorialEvent.Invoke(tracking); }
void GameController::ActiveUIInput(bool pressRight, bool pressLeft, bool pressJump, bool pressShoot, bool pressAuto) { activeUIInputEvent.Invoke(pressRight, pressLeft, pressJump, pressShoot, pressAuto); }
void GameController::ActiveHandUIInput(HandTutorialPos handTutorial) { onActiveHandTutorialInputEvent.Invoke(handTutorial); }
void GameController::StopPlayer(bool isFinish) { stopPlayerEvent.Invoke(isFinish); }
void GameController::ResumePlayer() { resumePlayerEvent.Invoke(); }
void GameController::IgnoreHurtPlayer(bool ignore) { onIgnoreHurtPlayerEvent.Invoke(ignore); }
void GameController::ActiveMagnet() { activeMagnetEvent.Invoke(); }
void GameController::ShowEffectChangeSkinInGame() { changedSkinEvent.Invoke(); }
void GameController::DoorWin(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint) { onDoorWinEvent.Invoke(startFinishPoint, finishPoint); }
void GameController::PlayerInHome(Player* player) { playerInHomeEvent.Invoke(player); }
void GameController::PlayerWin() { playerWinEvent.Invoke(); }
void GameController::HelicopterWin() { onHelicopterWinEvent.Invoke(); }
void GameController::ActiveBoss(engine::Component* avatar, bool activeItem) { activeBossEvent.Invoke(avatar, activeItem); }
void GameController::ActiveWarningBoss(bool active) { activeWarningBossEvent.Invoke(active); }
void GameController::BeginBoss(engine::Vector3 bossPosition) { beginBossEvent.Invoke(bossPosition); }
void GameController::UpdateBossHp(float remain) { updateBossHpEvent.Invoke(remain); }
void GameController::UpdateProgressBossPower(float remain) { updateProgressBossPowerEvent.Invoke(remain); }
void GameController::HideUIBoss() { hideBossEvent.Invoke(); }
void GameController::ActiveBoostItem(engine::Object* item) { activeBoostItemEvent.Invoke(item); }
void GameController::UseBoostItem(engine::Object* item) { useBoostItemEvent.Invoke(item); }
void GameController::BoostItem() { boostItemEvent.Invoke(); }
void GameController::UpdateTargetYCamera(float y) { updateTargetYCameraEvent.Invoke(y); }
void GameController::ZoomCamera(float ratio, float time) { zoomCameraEvent.Invoke(ratio, time); }
void GameController::ShakeCamera() { shakeCameraEvent.Invoke(); }
void GameController::ShakeCameraWeak() { shakeCameraWeakEvent.Invoke(); }
void GameController::ShakeCameraCustomLoop(float force, float time) { shakeCameraCustomLoopEvent.Invoke(force, time); }
void GameController::ShakeCameraLoop(float time) { shakeCameraLoopEvent.Invoke(time); }
void GameController::VibrateCamera(float force) { vibrateCameraEvent.Invoke(force); }
void GameController::VibrateCameraY() { vibrateCameraYEvent.Invoke(); }
void GameController::UpdateBlendTime(float time) { updateBlendTimeEvent.Invoke(time); }
void GameController::UpdateTargetVirtualCamera(engine::GameObject* target) { updateTargetVirtualCameraEvent.Invoke(target); }
void GameController::ChangeCameraSmoothTime(CameraSmoothTimeState state) { onChangeCameraSmoothTimeEvent.Invoke(state); }
void GameController::ReloadAmmoWeapon() { onReloadAmmoEvent.Invoke(); }
void GameController::UpdateAmmoWeapon(int weapon, int ammo) { onUpdateAmmoWeaponEvent.Invoke(weapon, ammo); }
void GameController::ActiveAutoFight(bool fight) { activeAutoFightEvent.Invoke(fight); }
void GameController::Swap(SwapButton swap) { swapEvent.Invoke(swap); }
void GameController::DoTrigger(const std::string& key, bool state) { triggerEvent.Invoke(key, state); }
void GameController::InitSummonMonster(int maximun, engine::GameObject* sender) { onInitSummonMonsterEvent.Invoke(maximun, sender); }
void GameController::SummonMonster(engine::Vector3 spawn) { onSummonMonsterEvent.Invoke(spawn); }
void GameController::ShowPopupSupplyStation(bool show) { showPopupSupplyStation.Invoke(show); }
void GameController::SelectWeaponTab(const std::string& name) { selectWeaponTabEvent.Invoke(name); }
void GameController::SelectWeapon(int weapon) { selectWeaponEvent.Invoke(weapon); }
void GameController::SelectSkin(int skin) { selectSkinEvent.Invoke(skin); }
void GameController::UnlockWeapon(int id) { unlockWeaponEvent.Invoke(id); }

void GameController::Init() {
    if (MainModel::fromHome) {
        MainModel::InitGameInfo();
    } else if (MainModel::IsAutoFire()) {
        MainModel::InitNextLevelAutoFire();
    } else {
        const int health = MainModel::health;
        MainModel::InitGameInfo();
        MainModel::health = health;
    }
    if (MainModel::GetRemainHealth() <= 0) {
        MainModel::ResetSavePoint();
        if (MainModel::totalHeart > 0) MainModel::UpdateHeart(-1);
    }
    updateHealthEvent.Invoke(MainModel::GetRemainHealth(), true);
    loadMapEvent.Invoke();
    updateTreasureKeyEvent.Invoke(MainModel::levelTreasureKeys, std::nullopt, 0);
}

void GameController::LevelReady() {
    const int stars = static_cast<int>(engine::GameObject::FindGameObjectsWithTag("star").size());
    MainModel::remainPoint = stars;
    AnnounceLevel(stars);
}

void GameController::ChallengeReady() {
    const int waves = static_cast<int>(engine::GameObject::FindObjectsOfType<WaveChallenge>().size());
    MainModel::remainPoint = waves;
    MainModel::maxWaveChallenge = waves;
    AnnounceLevel(waves);
}

void GameController::AutoFireReady() {
    initUIEvent.Invoke(0);
    levelLoadedEvent.Invoke();
    MainController::UpdateHeart(0);
}

void GameController::AnnounceLevel(int points) {
    initUIEvent.Invoke(points);
    if (points > 0) updatePointEvent.Invoke(points, std::nullopt, 0);
    levelLoadedEvent.Invoke();
    MainController::UpdateHeart(0);
}

void GameController::QuitLevel() {
    TrackingManager::TrackLevelQuit();
    MainModel::levelResult.reset();
    Quit(QuitGameReason::Back);
}

void GameController::UpdateTryWeapon() {
    const auto [trying, weapon] = MainModel::UpdateTryWeaponLevel();
    if (!trying) MainController::SelectWeapon(weapon);
}

void GameController::UpdateTrySkin() {
    const auto [trying, skin] = MainModel::UpdateTrySkinLevel();
    if (trying) MainController::SelectSkin(skin);
}

}  // namespace game
