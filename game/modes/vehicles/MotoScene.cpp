#include "game/modes/vehicles/MotoScene.h"

#include "engine/core/GameObject.h"
#include "game/core/GameController.h"
#include "game/modes/vehicles/PlayerMoto.h"

namespace game {

void MotoScene::AddHandlers() {
    AddVehicleHandlers();
    GamePlayScene* scene = this;
    GameController::activeBossEvent.Add(scene, &GamePlayScene::OnActiveBoss);
    GameController::updateBossHpEvent.Add(scene, &GamePlayScene::OnUpdateBossHp);
    GameController::onDoorWinEvent.Add(scene, &GamePlayScene::OnDoorWin);
}

void MotoScene::RemoveHandlers() {
    RemoveVehicleHandlers();
    GamePlayScene* scene = this;
    GameController::activeBossEvent.Remove(scene, &GamePlayScene::OnActiveBoss);
    GameController::updateBossHpEvent.Remove(scene, &GamePlayScene::OnUpdateBossHp);
    GameController::onDoorWinEvent.Remove(scene, &GamePlayScene::OnDoorWin);
}

engine::GameObject* MotoScene::FindPlayer() const {
    PlayerMoto* rider = engine::GameObject::FindObjectOfType<PlayerMoto>();
    return rider ? &rider->gameObject() : nullptr;
}

}  // namespace game
