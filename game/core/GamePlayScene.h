#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/frame/GameplayTypes.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class InGamePlayerBar;
class PanelBoostItems;

/// The controller of a normal-mode level: the root of the mode's scene template, owner of the
/// level's HUD and panels. At its first frame it starts the run (GameController::Init); when the
/// level template is in place it opens the scene around the player and announces readiness; it
/// pauses and resumes the level for its panels, freezes the level while the device is offline
/// (on the levels that require a network), flies the revival heart to the save point, hides the
/// HUD during cutscenes and closes the scene when the hub quits the level.
class GamePlayScene : public engine::Behaviour {
    ENGINE_COMPONENT(GamePlayScene)

public:
    /// Offset from the player to the centre of the scene opening.
    static constexpr engine::Vector2 MASK_OFFSET{0.0f, 1.0f};
    /// Revival heart: appear (scale and fade in), then the flight to the save point.
    static constexpr float HEART_APPEAR_TIME = 0.5f;
    static constexpr float HEART_FLIGHT_TIME = 0.8f;
    /// Children of the player bar used by the revival heart.
    static constexpr const char* AVATAR_CHILD = "avatar";
    static constexpr const char* HEART_CHILD = "item-heart";
    /// The boss fight's music.
    static constexpr const char* BOSS_MUSIC = "music_boss";
    static constexpr const char* CLICK_SOUND = "click";
    static constexpr const char* SPIN_IMPRESSION = "SPIN_INGAME";

    /// The HUD key icon of the running level; a used key flies from it. Cleared with its scene.
    static inline engine::Ref<engine::Transform> keyTarget;

    // Set in the template.
    engine::Ref<engine::GameObject> m_panelPause;
    engine::Ref<engine::GameObject> m_panelRivive;
    engine::Ref<engine::GameObject> m_panelSpin;
    engine::Ref<PanelBoostItems> m_panelBoostItems;
    engine::Ref<engine::Transform> m_keyTarget;
    /// HUD objects hidden while a cutscene plays.
    std::vector<engine::Ref<engine::GameObject>> m_hiddenCutSceneUI;
    /// The player bar; its "avatar" and "item-heart" children serve the revival heart.
    engine::Ref<InGamePlayerBar> m_playerBar;
    /// The HUD pause button, shown only from a remote level on.
    engine::Ref<engine::GameObject> m_buttonPause;
    /// The boss bar; while it shows, the level's goal does not start play.
    engine::Ref<engine::GameObject> m_bossBar;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Hub handlers.
    void OnLevelLoaded();
    void OnTargetUpdate(TargetType type);
    void OnShowRevive(int time);
    void OnActiveBoss(engine::Component* avatar, bool activeItem);
    void OnBuffHeart(engine::Vector2 savePoint);
    void OnBuffPetHeart(engine::Vector2 savePoint, engine::Vector2 petPoint);
    void OnShowHome(QuitGameReason reason);
    void OnPauseAllProcess(bool pause);
    void OnActiveUI(bool active);
    void OnCutScene(bool isFull, float duration, bool finish);

    // HUD buttons.
    void ShowPanelPauseOnclick();
    void ShowPannelSpinOnclick();

    /// Finds the player and opens the scene around it; without a player the level is left.
    void ShowMask();
    /// Opens the scene around the player; when the opening has finished the level is ready.
    void SceneIn();
    /// Closes the scene for `reason`.
    void SceneOut(QuitGameReason reason);

    /// The opening has finished.
    bool ready() const { return m_ready; }
    /// The handlers are added (the first frame ran with the configuration loaded).
    bool started() const { return m_started; }
    engine::GameObject* player() const { return m_player.Get(); }

private:
    void AddHandlers();
    void RemoveHandlers();
    /// Re-centres the opening on the player once, the frame after it started.
    void UpdateMaskOnce();
    void CheckInternet();
    /// The heart flies from startPoint to targetPoint, then the player is revived.
    void BuffHeart(engine::Vector2 targetPoint, engine::Vector2 startPoint);
    engine::Transform* PlayerBarChild(const char* name) const;
    bool PauseButtonAllowed() const;

    engine::Ref<engine::GameObject> m_player;
    bool m_started = false;
    bool m_ready = false;
    bool m_readyToCheckInternet = false;
    engine::Vector2 m_bonusMaskPos{0.0f, 0.0f};
    bool m_lockUpdateMask = false;
    /// What the last connectivity check saw; the level is frozen only on a change.
    bool m_checkedInternet = false;
    bool m_offline = false;
};

}  // namespace game
