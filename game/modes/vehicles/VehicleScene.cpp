/*
 * Adapts the normal level scene to vehicle levels by adding steps around three inherited methods
 * and by connecting the scene to the game's static events. InitUI and OnReady both restart the
 * music that the subclass names through Music(). AddVehicleHandlers and RemoveVehicleHandlers are
 * meant to be called as a pair by a subclass; their lists mirror each other entry by entry, so a
 * change to one needs the same change in the other.
 */
#include "game/modes/vehicles/VehicleScene.h"

#include "game/core/GameController.h"
#include "game/frame/MainController.h"
#include "game/frame/SoundManager.h"

namespace game {

void VehicleScene::PlayMusic() const {
    // Another track may be running by the time OnReady calls this, so it is stopped before the
    // mode's own music starts.
    SoundManager::StopMusic();
    SoundManager::PlaySound(Music(), true, true);
}

void VehicleScene::Start() {
    // The base start runs first, so nothing it does to the swap buttons can undo the hiding.
    GamePlayScene::Start();
    HideTeamSwap();
}

void VehicleScene::InitUI(int maxPoint) {
    PlayMusic();
    GamePlayScene::InitUI(maxPoint);
}

void VehicleScene::OnReady() {
    PlayMusic();
    GamePlayScene::OnReady();
}

void VehicleScene::AddVehicleHandlers() {
    // The handlers are registered as GamePlayScene members. InitUI and OnReady are virtual, so
    // their events still reach the overrides above and start the music.
    GamePlayScene* scene = this;
    GameController::initUIEvent.Add(scene, &GamePlayScene::InitUI);
    GameController::updatePointEvent.Add(scene, &GamePlayScene::OnUpdatePoint);
    GameController::updateHealthEvent.Add(scene, &GamePlayScene::OnUpdateHealth);
    GameController::updateTargetEvent.Add(scene, &GamePlayScene::OnTargetUpdate);
    GameController::levelLoadedEvent.Add(scene, &GamePlayScene::OnLevelLoaded);
    GameController::reviveEvent.Add(scene, &GamePlayScene::OnShowRevive);
    GameController::updateTreasureKeyEvent.Add(scene, &GamePlayScene::OnUpdateTreasureKey);
    GameController::buffHeartEvent.Add(scene, &GamePlayScene::OnBuffHeart);
    GameController::buffPetHeartEvent.Add(scene, &GamePlayScene::OnBuffPetHeart);
    GameController::quitEvent.Add(scene, &GamePlayScene::OnShowHome);
    GameController::readyEvent.Add(scene, &GamePlayScene::OnReady);
    GameController::updateCoinAnimaEvent.Add(scene, &GamePlayScene::OnUpdateCoinAnim);
    GameController::pauseAllProcessEvent.Add(scene, &GamePlayScene::OnPauseAllProcess);
    MainController::updateHeartEvent.Add(scene, &GamePlayScene::OnUpdateHeart);
    MainController::noticeEvent.Add(scene, &GamePlayScene::OnNotice);
    MainController::changeSkinEvent.Add(scene, &GamePlayScene::OnChangeSkin);
}

void VehicleScene::RemoveVehicleHandlers() {
    // Each removal names the same object and method as its registration. The events belong to the
    // hub classes and not to the scene, so they do not disappear with it.
    GamePlayScene* scene = this;
    GameController::initUIEvent.Remove(scene, &GamePlayScene::InitUI);
    GameController::updatePointEvent.Remove(scene, &GamePlayScene::OnUpdatePoint);
    GameController::updateHealthEvent.Remove(scene, &GamePlayScene::OnUpdateHealth);
    GameController::updateTargetEvent.Remove(scene, &GamePlayScene::OnTargetUpdate);
    GameController::levelLoadedEvent.Remove(scene, &GamePlayScene::OnLevelLoaded);
    GameController::reviveEvent.Remove(scene, &GamePlayScene::OnShowRevive);
    GameController::updateTreasureKeyEvent.Remove(scene, &GamePlayScene::OnUpdateTreasureKey);
    GameController::buffHeartEvent.Remove(scene, &GamePlayScene::OnBuffHeart);
    GameController::buffPetHeartEvent.Remove(scene, &GamePlayScene::OnBuffPetHeart);
    GameController::quitEvent.Remove(scene, &GamePlayScene::OnShowHome);
    GameController::readyEvent.Remove(scene, &GamePlayScene::OnReady);
    GameController::updateCoinAnimaEvent.Remove(scene, &GamePlayScene::OnUpdateCoinAnim);
    GameController::pauseAllProcessEvent.Remove(scene, &GamePlayScene::OnPauseAllProcess);
    MainController::updateHeartEvent.Remove(scene, &GamePlayScene::OnUpdateHeart);
    MainController::noticeEvent.Remove(scene, &GamePlayScene::OnNotice);
    MainController::changeSkinEvent.Remove(scene, &GamePlayScene::OnChangeSkin);
}

}  // namespace game
