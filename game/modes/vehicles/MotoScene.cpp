/*
 * Sets up a motorbike level's scene on top of the vehicle scene: it adds the boss and win-door
 * events to the vehicle handlers, names the rider as the player, and carries the wheelie button's
 * pointer messages to the input controller. Awake registers those messages before Start moves the
 * button into the control panel. AddHandlers and RemoveHandlers must stay mirror images of each
 * other.
 */
#include "game/modes/vehicles/MotoScene.h"

#include "engine/core/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/modes/vehicles/PlayerMoto.h"

namespace game {

void MotoScene::Awake() {
    GamePlayScene::Awake();
    Messages("OnWheeliePointerEnter", &MotoScene::OnWheeliePointerEnter);
    Messages("OnWheeliePointerExit", &MotoScene::OnWheeliePointerExit);
}

void MotoScene::Start() {
    VehicleScene::Start();
    JoinWheelieToControls();
}

void MotoScene::JoinWheelieToControls() {
    engine::Transform* button = transform().Find("canvas/button-wheelie");
    const InputController* input = engine::GameObject::FindObjectOfType<InputController>();
    engine::GameObject* panel = input ? input->m_panel.Get() : nullptr;
    // The move needs both the button and the panel; without either one the button keeps its place
    // in the scene.
    if (!button || !panel) return;
    button->SetParent(&panel->transform(), false);
}

void MotoScene::OnWheeliePointerEnter() {
    if (InputController* input = engine::GameObject::FindObjectOfType<InputController>())
        input->OnWheeliePointerEnter();
}

void MotoScene::OnWheeliePointerExit() {
    if (InputController* input = engine::GameObject::FindObjectOfType<InputController>()) input->OnWheeliePointerExit();
}

void MotoScene::AddHandlers() {
    AddVehicleHandlers();
    // The handlers are members of GamePlayScene, so the receiver is passed as that type;
    // RemoveHandlers names the same pairs.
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
