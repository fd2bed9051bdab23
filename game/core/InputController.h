#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/frame/GameplayTypes.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The on-screen control panel of every level scene: left, right, jump, shoot, auto-shoot and
/// wheelie buttons, the ammunition counter, the reload fills and the tutorial hand. Each frame
/// it turns the buttons that are held (and, on a keyboard, the arrow keys or A/D, Space, W or
/// Up, S, Q and J) into its static input actions, and it runs the forced reload of an empty
/// weapon and the automatic reload after a short idle time.
///
/// The buttons' pointer enter and exit events are bound to the On...Pointer... operations in
/// the level's template: a finger sliding onto a button presses it.
class InputController final : public engine::Behaviour {
    ENGINE_COMPONENT(InputController)

    /// Which first tap to report.
    enum class DetailTap { TapLeft = 0, TapRight = 1, TapJump = 2, TapShoot = 3 };

    /// Seconds of the automatic reload, and of idling before it starts.
    static constexpr float TIME_AUTO_RELOAD = 1.5f;
    static constexpr float TIME_START_AUTO_RELOAD = 0.5f;
    /// Forced reload with or without a team-swap button in use.
    static constexpr float TIME_LOAD_TEAM = 3.0f;
    static constexpr float TIME_LOAD_SINGLE = 1.2f;
    /// Below this the ammunition counter shows in red.
    static constexpr int LOW_AMMO = 6;

    // The input vocabulary of the whole game; raised only when handlers exist.
    static inline engine::Event<> leftAction;
    static inline engine::Event<> rightAction;
    /// True while jump is held, false otherwise (every frame).
    static inline engine::Event<bool> jumpAction;
    /// True every frame while shooting is held, false once when it ends.
    static inline engine::Event<bool> fightAction;
    /// Neither direction is held.
    static inline engine::Event<> releaseMove;
    /// Helicopter mode: the world point under the pointer while shooting.
    static inline engine::Event<engine::Vector3> aimAction;
    static inline engine::Event<bool> reloadAction;
    /// The new auto-shoot state.
    static inline engine::Event<bool> autoAction;
    static inline engine::Event<bool> wheelieAction;
    /// The reload icon above the character is shown or hidden.
    static inline engine::Event<bool> reloadIcon;

    // Editor fields.
    /// The object shown and hidden as the panel (the component's own object stays active so
    /// that it keeps polling and counting).
    engine::Ref<engine::GameObject> m_panel;
    /// The walk-left button.
    engine::Ref<engine::GameObject> m_buttonLeft;
    /// The walk-right button.
    engine::Ref<engine::GameObject> m_buttonRight;
    /// The jump button.
    engine::Ref<engine::GameObject> m_buttonJump;
    /// The shoot button (child "icon/weapon-icon" shows the weapon).
    engine::Ref<engine::GameObject> m_buttonShoot;
    /// The auto-shoot button, shown only where the level and the remote setting allow.
    engine::Ref<engine::GameObject> m_buttonAuto;
    /// The tutorial hand, moved onto the button it points at.
    engine::Ref<engine::GameObject> m_handTutorial;
    /// The ammunition counter (red below LOW_AMMO).
    engine::Ref<engine::Text> m_textCountDownAmmo;
    /// The auto-shoot icon, green while auto-shoot is on.
    engine::Ref<engine::Image> m_iconAuto;
    /// The forced reload's fill, from full to empty over the reload.
    engine::Ref<engine::Image> m_fillReload;
    /// The automatic reload's fill, from empty to full over the reload.
    engine::Ref<engine::Image> m_fillAutoReload;

    /// Seconds of the forced reload (set at each one).
    float timeLoad = 2.0f;
    float timeStartAutoReload = TIME_START_AUTO_RELOAD;
    float timerStartAutoReload = 0.0f;
    bool canCountTimeAutoReload = true;
    float timeAutoReload = TIME_AUTO_RELOAD;
    /// Remaining forced-reload seconds per weapon (0 when none).
    std::map<int, float> loadTimer;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Pointer handlers bound in the template.
    void OnLeftPointerEnter() { m_leftEnter = true; }
    void OnLeftPointerExit() { m_leftEnter = false; }
    void OnRightPointerEnter() { m_rightEnter = true; }
    void OnRightPointerExit() { m_rightEnter = false; }
    void OnJumpPointerEnter() { m_jumpEnter = true; }
    void OnJumpPointerExit() { m_jumpEnter = false; }
    void OnWheeliePointerEnter() { m_wheelieEnter = true; }
    void OnWheeliePointerExit() { m_wheelieEnter = false; }
    void OnShootPointerEnter();
    void OnShootPointerExit() { m_shootEnter = false; }
    void OnAutoShootPointerClick();

    // Hub handlers.
    void OnStop(bool isFinish);
    void OnResume();
    void OnReadyPlay();
    void OnActive(bool active);
    void OnActiveButtonUI(bool hasRight, bool hasLeft, bool hasJump, bool hasShoot, bool hasShootAuto);
    void OnActiveHandTutorialUI(HandTutorialPos pos);
    void OnReloadAmmoUI();
    void OnUpdateAmmoUI(int weapon, int ammo);
    void OnActiveAutoFight(bool active);
    void OnChangeCharacter(int skin, int weapon);
    void OnUpdateWeaponAvatar(int weapon);
    void OnCutscene(bool isFull, float duration, bool finish);
    void OnAutoFight(bool autoFire);
    /// A panel that stops play opened (true) or the last one closed: everything held is let go.
    void OnModalPanel(bool open);

    /// Clears every held flag and reports the release of everything.
    void ResetInput();
    /// Stops and empties the automatic reload and restarts its idle countdown.
    void ResetAutoReload();

    bool polling() const { return !m_stop; }
    bool reloading() const { return m_reload; }
    bool autoShoot() const { return m_autoShoot; }
    bool autoReloading() const { return m_autoReloadTimer.IsRunning(); }
    HandTutorialPos handTutorialState() const { return m_stateHandTutorial; }

private:
    void ShowPanel(bool shown);
    void TrackingDetailTap(DetailTap tap);
    void UpdateHandTutorialUI(HandTutorialPos state);
    void AutoReload();
    void FlipAutoShoot();
    void SetFill(const engine::Ref<engine::Image>& image, float amount);
    void StopForcedFill();
    void ShowAmmo(int ammo);
    engine::GameObject* ButtonFor(HandTutorialPos pos) const;
    engine::Routine IBonusShoot();
    engine::Routine IAutoReload();
    engine::Routine IFillReload(float from, float seconds);
    engine::Routine IReloadAmmo(int weapon);

    bool m_stop = true;
    bool m_leftEnter = false;
    bool m_rightEnter = false;
    bool m_jumpEnter = false;
    bool m_shootEnter = false;
    bool m_wheelieEnter = false;
    bool m_shootExit = true;
    bool m_keepShoot = false;
    bool m_autoShoot = false;
    bool m_firstTouch = false;
    bool m_hasTutorial = false;
    bool m_reload = false;
    HandTutorialPos m_stateHandTutorial = HandTutorialPos::None;
    engine::CoroutineHandle m_bonusShootTimer;
    engine::CoroutineHandle m_autoReloadTimer;
    engine::CoroutineHandle m_fillReloadTimer;
};

}  // namespace game
