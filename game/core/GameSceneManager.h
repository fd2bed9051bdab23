#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/ModeType.h"
#include "game/frame/SceneState.h"

namespace engine {
class GameObject;
}

namespace game {

/// The root of the level scene. At its first frame it settles the mode being played and builds
/// that mode's template under itself; a mode without a template, or whose template fails or
/// holds nothing to run (no behaviour at its root), is logged and the player goes home. When a level's closing
/// transition has finished (GameController::onReadySceneEvent) it waits until the next scene has loaded and lets the
/// asset manager activate it.
class GameSceneManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameSceneManager)

public:
    /// Catalog addresses of the five mode templates.
    std::string m_game = "mode-normal";
    /// Catalog address of the challenge mode's scene template.
    std::string m_challenge = "mode-challenge";
    /// Catalog address of the helicopter mode's scene template.
    std::string m_helicopter = "mode-helicopter";
    /// Catalog address of the motorbike mode's scene template.
    std::string m_moto = "mode-moto";
    /// Catalog address of the auto-fire mode's scene template.
    std::string m_autoFire = "mode-auto-fire";

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The closing transition has finished: wait for the next scene and activate it.
    void OnReadyScene(ModeType mode, QuitGameReason reason);
    /// The requested scene has loaded (whatever it is).
    void OnSceneLoaded(SceneState state);

    /// Replaces the current mode template by the one of `sceneType`.
    engine::Routine IOpenScene(ModeType sceneType);
    /// Logs why the mode cannot be played and closes the level towards home.
    static void GoHome(ModeType mode, const std::string& why);
    /// Waits (checking now, then at every end of frame) for the loaded scene, then allows activation.
    engine::Routine IWaitSceneLoad();

    /// The template address of a mode; empty when the mode has none.
    const std::string& TemplateOf(ModeType mode) const;
    engine::GameObject* currentScene() const { return m_currentScene.Get(); }
    bool sceneLoaded() const { return m_sceneLoaded; }

private:
    engine::Ref<engine::GameObject> m_currentScene;
    bool m_sceneLoaded = false;
};

}  // namespace game
