#include "game/frame/GameAssetManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonRecord.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/frame/SystemVariable.h"
#include "game/frame/TimeScaleArbiter.h"

namespace game {

void GameAssetManager::Fields(engine::FieldVisitor& v) {
    v.Field("m_assetSound", m_assetSound);
    v.Field("m_assetGame", m_assetGame);
    v.Field("m_assetChallenges", m_assetChallenges);
    v.Field("m_assetDailyReaward", m_assetDailyReaward);
    v.Field("m_assetAutoFire", m_assetAutoFire);
}

void GameAssetManager::Awake() {
    if (!api) api = this;
    if (gameObject().transform().parent() == nullptr) engine::Engine::DontDestroyOnLoad(gameObject());
    m_starting = true;
    StartCoroutine(LoadAsync());
}

void GameAssetManager::OnApplicationPause(bool) { engine::SettingsStore::Save(); }

void GameAssetManager::OnApplicationFocus(bool focused) {
    if (!focused) engine::SettingsStore::Save();
}

void GameAssetManager::OnApplicationQuit() { engine::SettingsStore::Save(); }

void GameAssetManager::RetryStartup() {
    if (m_starting || SystemVariable::assetReady) return;
    m_starting = true;
    StartCoroutine(LoadAsync());
}

void GameAssetManager::LoadScene(SceneState state) { StartCoroutine(LoadSceneAsync(state)); }

void GameAssetManager::Missing(const std::string& what) {
    engine::Log::Error("GameAssetManager: start-up could not load " + what);
    m_missing.push_back(what);
}

const char* GameAssetManager::AddressOf(SceneState state) {
    switch (state) {
        case SceneState::Home:
            return HOME_SCENE;
        case SceneState::Game:
            return GAME_SCENE;
        default:
            return nullptr;
    }
}

std::string GameAssetManager::WarmUpAddress() {
    LevelConfig* levels = LevelConfig::instance.Get();
    if (!levels) return "";
    return LevelConfig::LEVEL_PREFIX + levels->GetPlayedLevelName(MainModel::GetMapLevel());
}

engine::Routine GameAssetManager::LoadAsync() {
    m_missing.clear();
    engine::AssetCatalog& catalog = engine::AssetCatalog::Main();
    co_await engine::WaitFrames(1);

    ConfigLoader* loader = ConfigLoader::instance.Get();
    if (!loader) Missing("the configuration holder (no ConfigLoader in the scene)");
    auto game = catalog.LoadTextAsync(m_assetGame);
    co_await game;
    if (!game.succeeded()) {
        Missing(m_assetGame + ": " + game.error());
    } else if (loader) {
        engine::JsonRecord::FromText(game.result()->text, loader->games, m_assetGame);
        loader->games.CheckWeapons();
    }

    // The five loads run together; the waits below end when the last one has.
    engine::AssetHandle<engine::GameObject> sound;
    if (!m_assetSound.empty()) {
        sound = catalog.InstantiateAsync(m_assetSound);
    } else if (!SoundManager::s_api) {
        engine::GameObject& service = engine::GameObject::Create("sound-manager");
        service.AddComponent<SoundManager>();
        engine::Engine::DontDestroyOnLoad(service);
    }
    auto challenges = catalog.LoadTextAsync(m_assetChallenges);
    auto daily = catalog.LoadTextAsync(m_assetDailyReaward);
    auto autoFire = catalog.LoadTextAsync(m_assetAutoFire);
    const std::string level = WarmUpAddress();
    engine::AssetHandle<engine::Template> warmUp;
    if (catalog.Contains(level)) {
        warmUp = catalog.LoadTemplateAsync(level);
    } else {
        engine::Log::Warning("GameAssetManager: no level '" + level + "' to warm up");
    }
    co_await sound;
    co_await challenges;
    co_await daily;
    co_await autoFire;
    co_await warmUp;

    if (sound.valid() && !sound.succeeded()) Missing(m_assetSound + ": " + sound.error());
    if (sound.succeeded() && sound.result()->transform().parent() == nullptr) {
        engine::Engine::DontDestroyOnLoad(*sound.result());
    }
    if (!challenges.succeeded())
        Missing(m_assetChallenges + ": " + challenges.error());
    else if (loader)
        engine::JsonRecord::FromText(challenges.result()->text, loader->challenges, m_assetChallenges);
    if (!daily.succeeded())
        Missing(m_assetDailyReaward + ": " + daily.error());
    else if (loader)
        engine::JsonRecord::FromText(daily.result()->text, loader->dailyReaward, m_assetDailyReaward);
    if (!autoFire.succeeded())
        Missing(m_assetAutoFire + ": " + autoFire.error());
    else if (readAutoFireConfig)
        readAutoFireConfig(autoFire.result()->text, m_assetAutoFire);
    // The warm-up only fills the bundle cache; a level that does not load is reported when played.
    if (warmUp.valid() && !warmUp.succeeded())
        engine::Log::Warning("GameAssetManager: warm-up of '" + level + "' failed");
    warmUp.Release();

    const SceneState state = RemoteConfig::forcePlayBegin ? SceneState::Game : SceneState::Home;
    if (!m_missing.empty()) {
        m_starting = false;
        co_return;
    }
    engine::SceneHandle scene = engine::SceneLoader::LoadSceneAsync(AddressOf(state), false, SCENE_PRIORITY);
    co_await scene;
    m_starting = false;
    if (scene.isFailed()) {
        Missing(std::string(AddressOf(state)) + ": " + scene.error());
        co_return;
    }
    SystemVariable::assetReady = true;
    completeEvent.Invoke(state);
    co_await ActivateWhenAllowed(scene);
}

engine::Routine GameAssetManager::LoadSceneAsync(SceneState state) {
    m_activeScene = false;
    const char* address = AddressOf(state);
    if (!address) {
        engine::Log::Warning("GameAssetManager: the loading scene is never loaded again");
        co_return;
    }
    engine::SceneHandle scene = engine::SceneLoader::LoadSceneAsync(address, false, SCENE_PRIORITY);
    co_await scene;
    if (scene.isFailed()) {
        engine::Log::Error("GameAssetManager: scene '" + std::string(address) + "' failed to load: " + scene.error());
        co_return;
    }
    completeEvent.Invoke(state);
    co_await ActivateWhenAllowed(scene);
}

engine::Routine GameAssetManager::ActivateWhenAllowed(engine::SceneHandle scene) {
    co_await engine::WaitUntil(&m_activeScene);
    // The holds on the time scale belong to the scene that took them.
    TimeScaleArbiter::Reset();
    scene.Activate();
    co_await scene.WaitActivated();
}

}  // namespace game
