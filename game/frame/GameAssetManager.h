#pragma once

#include <string>
#include <vector>

#include "engine/assets/SceneHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/SceneState.h"

namespace game {

/// The persistent loader of the run, made by the loading scene and kept across scene switches.
/// At start-up it loads the configuration assets into the configuration holder and the auto-fire
/// model, creates the audio service, warms up the bundle of the player's current level and
/// preloads the first scene (the level scene when RemoteConfig::forcePlayBegin, else home).
/// Afterwards it loads the home or level scene on request. Every scene it loads waits, inactive,
/// until ActiveScene. It flushes the settings store when the app pauses, resumes, loses focus
/// or quits.
class GameAssetManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameAssetManager)

public:
    /// Catalog addresses of the two scenes it loads.
    static constexpr const char* HOME_SCENE = "Home";
    static constexpr const char* GAME_SCENE = "Level";
    /// Priority of the scene loads among asset requests.
    static constexpr int SCENE_PRIORITY = 100;

    /// The first instance; never replaced.
    static inline engine::Ref<GameAssetManager> api;
    /// A requested scene has loaded and waits, inactive, for ActiveScene.
    static inline engine::Event<SceneState> completeEvent;

    /// Catalog address of the audio service template; empty makes a plain object with a
    /// SoundManager instead.
    std::string m_assetSound;
    /// Catalog address of the game configuration text.
    std::string m_assetGame = "game-config";
    /// Catalog address of the challenge configuration text.
    std::string m_assetChallenges = "challenge-config";
    /// Catalog address of the daily-reward configuration text.
    std::string m_assetDailyReaward = "daily-reward-config";
    /// Catalog address of the auto-fire configuration text.
    std::string m_assetAutoFire = "auto-fire-config";

    /// Reads the auto-fire configuration text (text, address) into the auto-fire model, which
    /// sets it from the layer above; this loader only fetches the text.
    static inline void (*readAutoFireConfig)(const std::string& text, const std::string& address) = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    /// Starts loading the scene of `state` (nothing for Loading), not awaited.
    void LoadScene(SceneState state);
    /// Allows the waiting scene to activate (within a frame; or as soon as it has loaded).
    void ActiveScene() { m_activeScene = true; }
    /// Runs the start-up load again after it failed (the loading screen's retry).
    void RetryStartup();

    bool activeSceneAllowed() const { return m_activeScene; }
    /// The start-up load is running.
    bool isStarting() const { return m_starting; }
    /// What the last start-up load could not load, one entry each ("game-config: ...").
    const std::vector<std::string>& missing() const { return m_missing; }

private:
    engine::Routine LoadAsync();
    engine::Routine LoadSceneAsync(SceneState state);
    engine::Routine ActivateWhenAllowed(engine::SceneHandle handle);
    void Missing(const std::string& what);
    static std::string WarmUpAddress();
    static const char* AddressOf(SceneState state);

    bool m_activeScene = false;
    bool m_starting = false;
    std::vector<std::string> m_missing;
};

}  // namespace game
