/*
 * Keeps one mode template alive under this object and hands over to the next scene once a level
 * has closed. Start settles the mode and runs IOpenScene, whose failure branches all go through
 * GoHome. Separately, two events meet in IWaitSceneLoad: OnReadyScene starts the coroutine and
 * OnSceneLoaded sets the flag it polls, so they may arrive in either order.
 */
#include "game/core/GameSceneManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/MainModel.h"
#include "game/frame/ModeType.h"
#include "game/frame/SoundManager.h"

namespace game {

void GameSceneManager::Fields(engine::FieldVisitor& v) {
    v.Field("m_game", m_game);
    v.Field("m_challenge", m_challenge);
    v.Field("m_helicopter", m_helicopter);
    v.Field("m_moto", m_moto);
    v.Field("m_autoFire", m_autoFire);
}

void GameSceneManager::Awake() {
    GameAssetManager::completeEvent.Add(this, &GameSceneManager::OnSceneLoaded);
    GameController::onReadySceneEvent.Add(this, &GameSceneManager::OnReadyScene);
}

void GameSceneManager::OnDestroy() {
    // Mirrors Awake: both events belong to other classes, so a handler left registered would refer
    // to a destroyed manager.
    GameAssetManager::completeEvent.Remove(this, &GameSceneManager::OnSceneLoaded);
    GameController::onReadySceneEvent.Remove(this, &GameSceneManager::OnReadyScene);
}

void GameSceneManager::Start() {
    MainModel::CheckModePlaying();
    StartCoroutine(IOpenScene(MainModel::modePlaying));
}

void GameSceneManager::OnReadyScene(ModeType, QuitGameReason) { StartCoroutine(IWaitSceneLoad()); }

void GameSceneManager::OnSceneLoaded(SceneState) { m_sceneLoaded = true; }

const std::string& GameSceneManager::TemplateOf(ModeType mode) const {
    // The result is a reference, so the fallback needs static storage; a plain local string would
    // dangle after the return.
    static const std::string none;
    switch (mode) {
        case ModeType::Normal:
            return m_game;
        case ModeType::Challenge:
            return m_challenge;
        case ModeType::Helicopter:
            return m_helicopter;
        case ModeType::Moto:
            return m_moto;
        case ModeType::AutoFire:
            return m_autoFire;
    }
    return none;
}

void GameSceneManager::GoHome(ModeType mode, const std::string& why) {
    engine::Log::Error("GameSceneManager: " + why + "; going back home");
    // No scene controller runs to close the level: the root closes it itself.
    GameController::QuitLevel();
    GameController::MaskSceneOut(QuitGameReason::Back, ModeTypeName(mode));
}

engine::Routine GameSceneManager::IOpenScene(ModeType sceneType) {
    SoundManager::StopMusic();
    // The old template goes before the new one is looked up, so a missing or failed template
    // leaves m_currentScene null.
    if (engine::GameObject* current = m_currentScene.Get()) engine::Destroy(current);
    m_currentScene = nullptr;
    // A copy kept in the coroutine frame, so loading, instantiation and the error texts use the
    // same address even if the field changes during a co_await.
    const std::string address = TemplateOf(sceneType);
    const std::string mode = std::string("the ") + ModeTypeName(sceneType) + " mode";
    if (address.empty()) {
        GoHome(sceneType, mode + " has no template");
        co_return;
    }
    engine::AssetCatalog& catalog = engine::AssetCatalog::Main();
    // A template that is already loaded goes straight to instantiation.
    if (!catalog.IsLoaded(address)) {
        auto load = catalog.LoadTemplateAsync(address);
        co_await load;
        if (!load.succeeded()) {
            GoHome(sceneType, "the template '" + address + "' of " + mode + " failed: " + load.error());
            co_return;
        }
    }
    auto instance = catalog.InstantiateAsync(address, &transform());
    co_await instance;
    if (!instance.succeeded()) {
        GoHome(sceneType, "the template '" + address + "' of " + mode + " failed: " + instance.error());
        co_return;
    }
    m_currentScene = instance.result();
    // Unlike the earlier failures, the instance already exists here and stays in m_currentScene
    // while the level closes.
    if (!m_currentScene->GetComponent<engine::Behaviour>()) {
        GoHome(sceneType, "the template '" + address + "' of " + mode + " has nothing to run");
    }
}

engine::Routine GameSceneManager::IWaitSceneLoad() {
    while (!m_sceneLoaded) co_await engine::WaitEndOfFrame();
    if (GameAssetManager* manager = GameAssetManager::api.Get()) manager->ActiveScene();
    // The flag is used up even when there is no asset manager, so the next wait needs a new load
    // event.
    m_sceneLoaded = false;
}

}  // namespace game
