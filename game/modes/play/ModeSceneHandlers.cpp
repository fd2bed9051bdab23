/*
 * Connects a level scene to the static events of GameController and MainController, and
 * disconnects it again. Add and Remove are mirror images: each event is paired with the same
 * GamePlayScene member in both. The events do not belong to the scene, and nothing here takes a
 * handler off but Remove, so a scene that calls Add needs a matching Remove while it still exists.
 */
#include "game/modes/play/ModeSceneHandlers.h"

#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/frame/MainController.h"

namespace game {

void ModeSceneHandlers::Add(GamePlayScene& scene) {
    // The receiver is passed as a GamePlayScene pointer whatever the scene's real class is, so Add
    // and Remove name the same receiver type. A handler that is virtual still reaches the derived
    // class's override when called through its member pointer.
    GamePlayScene* base = &scene;
    GameController::initUIEvent.Add(base, &GamePlayScene::InitUI);
    GameController::updateHealthEvent.Add(base, &GamePlayScene::OnUpdateHealth);
    GameController::updateTargetEvent.Add(base, &GamePlayScene::OnTargetUpdate);
    GameController::levelLoadedEvent.Add(base, &GamePlayScene::OnLevelLoaded);
    GameController::reviveEvent.Add(base, &GamePlayScene::OnShowRevive);
    GameController::activeBossEvent.Add(base, &GamePlayScene::OnActiveBoss);
    GameController::activeWarningBossEvent.Add(base, &GamePlayScene::OnActiveWarningBoss);
    GameController::updateTreasureKeyEvent.Add(base, &GamePlayScene::OnUpdateTreasureKey);
    GameController::buffHeartEvent.Add(base, &GamePlayScene::OnBuffHeart);
    GameController::buffPetHeartEvent.Add(base, &GamePlayScene::OnBuffPetHeart);
    GameController::quitEvent.Add(base, &GamePlayScene::OnShowHome);
    GameController::updateBossHpEvent.Add(base, &GamePlayScene::OnUpdateBossHp);
    GameController::readyEvent.Add(base, &GamePlayScene::OnReady);
    GameController::updateCoinAnimaEvent.Add(base, &GamePlayScene::OnUpdateCoinAnim);
    GameController::pauseAllProcessEvent.Add(base, &GamePlayScene::OnPauseAllProcess);
    // The last three events live on MainController, not on GameController.
    MainController::updateHeartEvent.Add(base, &GamePlayScene::OnUpdateHeart);
    MainController::noticeEvent.Add(base, &GamePlayScene::OnNotice);
    MainController::changeSkinEvent.Add(base, &GamePlayScene::OnChangeSkin);
}

// Must list exactly the pairs that Add lists. A line added there and forgotten here would leave
// that handler registered after Remove returns.
void ModeSceneHandlers::Remove(GamePlayScene& scene) {
    GamePlayScene* base = &scene;
    GameController::initUIEvent.Remove(base, &GamePlayScene::InitUI);
    GameController::updateHealthEvent.Remove(base, &GamePlayScene::OnUpdateHealth);
    GameController::updateTargetEvent.Remove(base, &GamePlayScene::OnTargetUpdate);
    GameController::levelLoadedEvent.Remove(base, &GamePlayScene::OnLevelLoaded);
    GameController::reviveEvent.Remove(base, &GamePlayScene::OnShowRevive);
    GameController::activeBossEvent.Remove(base, &GamePlayScene::OnActiveBoss);
    GameController::activeWarningBossEvent.Remove(base, &GamePlayScene::OnActiveWarningBoss);
    GameController::updateTreasureKeyEvent.Remove(base, &GamePlayScene::OnUpdateTreasureKey);
    GameController::buffHeartEvent.Remove(base, &GamePlayScene::OnBuffHeart);
    GameController::buffPetHeartEvent.Remove(base, &GamePlayScene::OnBuffPetHeart);
    GameController::quitEvent.Remove(base, &GamePlayScene::OnShowHome);
    GameController::updateBossHpEvent.Remove(base, &GamePlayScene::OnUpdateBossHp);
    GameController::readyEvent.Remove(base, &GamePlayScene::OnReady);
    GameController::updateCoinAnimaEvent.Remove(base, &GamePlayScene::OnUpdateCoinAnim);
    GameController::pauseAllProcessEvent.Remove(base, &GamePlayScene::OnPauseAllProcess);
    MainController::updateHeartEvent.Remove(base, &GamePlayScene::OnUpdateHeart);
    MainController::noticeEvent.Remove(base, &GamePlayScene::OnNotice);
    MainController::changeSkinEvent.Remove(base, &GamePlayScene::OnChangeSkin);
}

}  // namespace game
