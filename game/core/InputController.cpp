/*
 * Turns touch flags and keys into static input events once a frame, and runs two kinds of reload
 * beside them. Pointer messages only set or clear flags; Update reads those flags with the
 * keyboard and raises the actions. Events from other controllers gate this through m_stop, which
 * starts true, or clear held input through ResetInput. The reloads run as coroutines that m_stop
 * does not halt. The automatic one belongs to the default weapon and starts after idling, while
 * the forced one counts down per weapon in loadTimer and survives a character swap.
 */
#include "game/core/InputController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/core/ModalPanel.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

using engine::Input;
using engine::KeyCode;

constexpr const char* ICON_CHILD = "icon";
constexpr const char* WEAPON_ICON_CHILD = "icon/weapon-icon";
constexpr float AMMO_TEXT_HEIGHT = 35.0f;
const engine::Vector2 BANNER_OFFSET{0.0f, 200.0f};
const engine::Color AUTO_ON{93.0f / 255.0f, 1.0f, 99.0f / 255.0f, 1.0f};
const engine::Color AUTO_OFF{1.0f, 1.0f, 1.0f, 150.0f / 255.0f};

// A button's enter flag counts only together with this test, so a flag left set after the last
// finger lifts presses nothing.
bool Touching() { return Input::touchCount() > 0; }
bool LeftKey() { return Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A); }
bool RightKey() { return Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D); }
bool JumpKey() { return Input::GetKey(KeyCode::Space) || Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W); }

}  // namespace

void InputController::Fields(engine::FieldVisitor& v) {
    v.Field("m_panel", m_panel);
    v.Field("m_buttonLeft", m_buttonLeft);
    v.Field("m_buttonRight", m_buttonRight);
    v.Field("m_buttonJump", m_buttonJump);
    v.Field("m_buttonShoot", m_buttonShoot);
    v.Field("m_buttonAuto", m_buttonAuto);
    v.Field("m_handTutorial", m_handTutorial);
    v.Field("m_textCountDownAmmo", m_textCountDownAmmo);
    v.Field("m_iconAuto", m_iconAuto);
    v.Field("m_fillReload", m_fillReload);
    v.Field("m_fillAutoReload", m_fillAutoReload);
}

// The events joined here are static or belong to other classes and can outlive this object, so
// each Add needs its matching Remove in OnDestroy. The message names must equal the ones bound in
// the level's template.
void InputController::Awake() {
    Messages("OnLeftPointerEnter", &InputController::OnLeftPointerEnter);
    Messages("OnLeftPointerExit", &InputController::OnLeftPointerExit);
    Messages("OnRightPointerEnter", &InputController::OnRightPointerEnter);
    Messages("OnRightPointerExit", &InputController::OnRightPointerExit);
    Messages("OnJumpPointerEnter", &InputController::OnJumpPointerEnter);
    Messages("OnJumpPointerExit", &InputController::OnJumpPointerExit);
    Messages("OnWheeliePointerEnter", &InputController::OnWheeliePointerEnter);
    Messages("OnWheeliePointerExit", &InputController::OnWheeliePointerExit);
    Messages("OnShootPointerEnter", &InputController::OnShootPointerEnter);
    Messages("OnShootPointerExit", &InputController::OnShootPointerExit);
    Messages("OnAutoShootPointerClick", &InputController::OnAutoShootPointerClick);

    GameController::stopPlayerEvent.Add(this, &InputController::OnStop);
    GameController::resumePlayerEvent.Add(this, &InputController::OnResume);
    GameController::readyPlayEvent.Add(this, &InputController::OnReadyPlay);
    GameController::activeInputEvent.Add(this, &InputController::OnActive);
    GameController::activeUIInputEvent.Add(this, &InputController::OnActiveButtonUI);
    GameController::onActiveHandTutorialInputEvent.Add(this, &InputController::OnActiveHandTutorialUI);
    GameController::onReloadAmmoEvent.Add(this, &InputController::OnReloadAmmoUI);
    GameController::onUpdateAmmoWeaponEvent.Add(this, &InputController::OnUpdateAmmoUI);
    GameController::activeAutoFightEvent.Add(this, &InputController::OnActiveAutoFight);
    MainController::changeCharacterEvent.Add(this, &InputController::OnChangeCharacter);
    MainController::updateWeaponAvatarEvent.Add(this, &InputController::OnUpdateWeaponAvatar);
    CutSceneController::transitionEvent.Add(this, &InputController::OnCutscene);
    // The class listens to its own event, so the auto icon changes colour in one place, whether
    // FlipAutoShoot or ResetInput raised it.
    autoAction.Add(this, &InputController::OnAutoFight);
    ModalPanel::openEvent.Add(this, &InputController::OnModalPanel);

    // The panel stays hidden until OnReadyPlay or OnActive(true); OnResume restarts polling but
    // does not show it.
    ShowPanel(false);
    GameExtension::SetActive(m_buttonAuto, false);
}

// Awake has already added OnAutoFight, so this first reset also gives the auto icon its off
// colour.
void InputController::Start() { ResetInput(); }

void InputController::OnDestroy() {
    m_stop = true;
    GameController::stopPlayerEvent.Remove(this, &InputController::OnStop);
    GameController::resumePlayerEvent.Remove(this, &InputController::OnResume);
    GameController::readyPlayEvent.Remove(this, &InputController::OnReadyPlay);
    GameController::activeInputEvent.Remove(this, &InputController::OnActive);
    GameController::activeUIInputEvent.Remove(this, &InputController::OnActiveButtonUI);
    GameController::onActiveHandTutorialInputEvent.Remove(this, &InputController::OnActiveHandTutorialUI);
    GameController::onReloadAmmoEvent.Remove(this, &InputController::OnReloadAmmoUI);
    GameController::onUpdateAmmoWeaponEvent.Remove(this, &InputController::OnUpdateAmmoUI);
    GameController::activeAutoFightEvent.Remove(this, &InputController::OnActiveAutoFight);
    MainController::changeCharacterEvent.Remove(this, &InputController::OnChangeCharacter);
    MainController::updateWeaponAvatarEvent.Remove(this, &InputController::OnUpdateWeaponAvatar);
    CutSceneController::transitionEvent.Remove(this, &InputController::OnCutscene);
    autoAction.Remove(this, &InputController::OnAutoFight);
    ModalPanel::openEvent.Remove(this, &InputController::OnModalPanel);
    StopAllCoroutines();
}

void InputController::OnApplicationPause(bool paused) {
    // A pointer exit may not arrive while the app is in the background, so held flags are dropped
    // on return. A forced reload in progress is not touched.
    if (!paused) ResetInput();
}

// ---- Each frame --------------------------------------------------------------------------------

void InputController::Update() {
    // Nothing reaches the level from behind a panel that stops play.
    if (m_stop || ModalPanel::Blocking()) return;
    const bool touching = Touching();
    // Left and right are tested independently: with both held, both actions are raised in the same
    // frame. The results are kept for the releaseMove test further down.
    const bool leftHeld = (m_leftEnter && touching) || LeftKey();
    const bool rightHeld = (m_rightEnter && touching) || RightKey();

    if (leftHeld) {
        TrackingDetailTap(DetailTap::TapLeft);
        leftAction.Invoke();
        UpdateHandTutorialUI(HandTutorialPos::Left);
    }
    if (rightHeld) {
        TrackingDetailTap(DetailTap::TapRight);
        rightAction.Invoke();
        UpdateHandTutorialUI(HandTutorialPos::Right);
    }
    if ((m_jumpEnter && touching) || JumpKey()) {
        TrackingDetailTap(DetailTap::TapJump);
        jumpAction.Invoke(true);
        UpdateHandTutorialUI(HandTutorialPos::Jump);
    } else {
        jumpAction.Invoke(false);
    }
    wheelieAction.Invoke((m_wheelieEnter && touching) || Input::GetKey(KeyCode::J));

    // This reads the press, not the hold, because a held key would flip the state again every
    // frame.
    if (Input::GetKeyDown(KeyCode::Q)) FlipAutoShoot();
    // The fire key is read held, not pressed: a key still down when play resumes (after a
    // cutscene, a revive, a stop) shoots again, as a walk key still down walks. A panel that
    // stops play lets every key go until it is pressed again, so nothing held behind it fires.
    if (Input::GetKey(KeyCode::S)) m_keepShoot = true;
    if (Input::GetKeyUp(KeyCode::S)) {
        // Clearing the latch lets the branch below report the end of shooting, unless the shoot
        // button is still held.
        m_shootExit = false;
        m_keepShoot = false;
    }

    if ((m_shootEnter && touching) || m_keepShoot) {
        TrackingDetailTap(DetailTap::TapShoot);
        fightAction.Invoke(true);
        UpdateHandTutorialUI(HandTutorialPos::Shoot);
        // ResetAutoReload switches the idle countdown back on, so the flag must be cleared after
        // it, not before. Firing also throws away an automatic reload that is part way through.
        ResetAutoReload();
        canCountTimeAutoReload = false;
    } else if (!m_shootExit) {
        // m_shootExit is a latch that makes the end of shooting go out once instead of every idle
        // frame. A press of the shoot button, the release of S and OnActiveAutoFight open it
        // again.
        m_shootExit = true;
        fightAction.Invoke(false);
        canCountTimeAutoReload = true;
        timerStartAutoReload = timeStartAutoReload;
    }

    if (!leftHeld && !rightHeld) releaseMove.Invoke();

    // This must follow the shoot branch, whose ResetAutoReload hides the icon and whose release
    // path restarts the countdown. Repeating it each frame keeps the forced reload in charge until
    // m_reload drops.
    if (m_reload) {
        canCountTimeAutoReload = false;
        reloadIcon.Invoke(true);
    }

    if (canCountTimeAutoReload) {
        timerStartAutoReload -= engine::Time::deltaTime;
        // After 0.5 idle seconds a weapon that is not full starts to reload, and AutoReload stops
        // this countdown until it is done. With full ammunition the timer is simply rearmed and
        // the test comes round again.
        if (timerStartAutoReload < 0.0f) {
            if (!MainModel::IsFullAmmo()) AutoReload();
            timerStartAutoReload = timeStartAutoReload;
        }
    }

    if (MainModel::IsHelicopter() && (m_shootEnter || m_keepShoot)) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector2 pointer = Input::mousePosition();
            engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
            // Forcing z to 0 puts the target in the z = 0 plane, whatever depth the camera
            // conversion gives.
            world.z = 0.0f;
            aimAction.Invoke(world);
        }
    }
}

// Listeners are told of the release as well as the flags being cleared, since Update may be
// stopped and unable to do it. m_stop, m_reload, loadTimer and running coroutines stay as they
// are, so a forced reload carries on through a reset.
void InputController::ResetInput() {
    m_leftEnter = m_rightEnter = m_jumpEnter = m_shootEnter = m_wheelieEnter = false;
    m_keepShoot = m_autoShoot = m_firstTouch = m_hasTutorial = false;
    // The latch is closed because fightAction(false) is raised right here; Update then does not
    // send it a second time.
    m_shootExit = true;
    jumpAction.Invoke(false);
    releaseMove.Invoke();
    fightAction.Invoke(false);
    autoAction.Invoke(false);
    timerStartAutoReload = timeStartAutoReload;
    // The offset is set as an absolute position, not added, so repeated resets do not move the
    // panel further.
    if (RemoteConfig::useBannerAdaptive) {
        if (auto* rect = m_panel ? m_panel->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetAnchoredPosition(BANNER_OFFSET);
    }
}

// Update calls this every frame while a control is held, so the stored flag is tested first and
// each kind of tap is reported once per settings store.
void InputController::TrackingDetailTap(DetailTap tap) {
    // The enum value is the index, so the order must match DetailTap: TapJump is 2 and picks
    // "TAP_JUMP".
    static constexpr const char* KEYS[] = {"TAP_LEFT", "TAP_RIGHT", "TAP_JUMP", "TAP_SHOOT"};
    const char* key = KEYS[static_cast<int>(tap)];
    if (engine::SettingsStore::GetInt(key, 0) != 0) return;
    switch (tap) {
        case DetailTap::TapLeft:
            TrackingManager::DetailLv0TapLeft();
            break;
        case DetailTap::TapRight:
            TrackingManager::DetailLv0TapRight();
            break;
        case DetailTap::TapJump:
            TrackingManager::DetailLv0TapJump();
            break;
        case DetailTap::TapShoot:
            TrackingManager::DetailLv0TapShoot();
            break;
    }
    engine::SettingsStore::SetInt(key, 1);
}

void InputController::UpdateHandTutorialUI(HandTutorialPos state) {
    // Only the control the hand points at dismisses it. Update never passes Team, so a hand in
    // that state stays until OnActiveHandTutorialUI is called again.
    if (!m_hasTutorial || m_stateHandTutorial != state) return;
    GameExtension::SetActive(m_handTutorial, false);
    m_hasTutorial = false;
    m_stateHandTutorial = HandTutorialPos::None;
}

// ---- Pointer -----------------------------------------------------------------------------------

void InputController::OnShootPointerEnter() {
    m_shootEnter = true;
    m_shootExit = false;
    // A quick further press replaces the running timer, so an older one cannot end the new hold
    // early.
    StopCoroutine(m_bonusShootTimer);
    if (m_firstTouch) m_bonusShootTimer = StartCoroutine(IBonusShoot());
    // This is set after the test above, so the first press only arms the bonus and the second
    // starts it. When IBonusShoot finishes it clears the flag, and the next press counts as a
    // first one again.
    m_firstTouch = true;
}

void InputController::OnAutoShootPointerClick() { FlipAutoShoot(); }

// Shared by the Q key and the button. Update does not read m_autoShoot when it decides to fire;
// acting on the new state is left to the handlers of autoAction.
void InputController::FlipAutoShoot() {
    m_autoShoot = !m_autoShoot;
    autoAction.Invoke(m_autoShoot);
}

// Every second press of the shoot button holds the shot for at least one fire interval.
engine::Routine InputController::IBonusShoot() {
    m_keepShoot = true;
    float interval = 0.0f;
    if (ConfigLoader* config = ConfigLoader::instance.Get()) {
        const std::optional<WeaponInfo> weapon = config->games.GetWeapon(MainModel::currentWeapon());
        // A fireSpeed of 4 gives a hold of 0.25 seconds. An unknown weapon or a speed of zero
        // leaves the interval at 0, which also avoids dividing by zero.
        if (weapon && weapon->fireSpeed > 0.0f) interval = 1.0f / weapon->fireSpeed;
    }
    co_await engine::WaitSeconds(interval);
    m_keepShoot = false;
    m_firstTouch = false;
}

// ---- Hub handlers ------------------------------------------------------------------------------

void InputController::OnStop(bool) {
    m_stop = true;
    // Update returns early from now on, so this reset is what tells listeners that movement, jump
    // and fire have ended.
    ResetInput();
}

void InputController::OnResume() {
    m_stop = false;
    ResetInput();
}

void InputController::OnModalPanel(bool open) {
    // Closing needs no work, because Update asks ModalPanel::Blocking itself and m_stop is not
    // changed here.
    if (open) ResetInput();
}

void InputController::OnReadyPlay() {
    m_stop = false;
    ShowPanel(true);
}

// Polling and the panel switch together here, while OnStop leaves the panel as it was.
void InputController::OnActive(bool active) {
    m_stop = !active;
    ShowPanel(active);
}

void InputController::ShowPanel(bool shown) { GameExtension::SetActive(m_panel, shown); }

void InputController::OnActiveButtonUI(bool hasRight, bool hasLeft, bool hasJump, bool hasShoot, bool hasShootAuto) {
    // The button layout is changed only on map level 0; elsewhere the call has no effect.
    if (MainModel::mapLevel != 0) return;
    GameExtension::SetActive(m_buttonRight, hasRight);
    GameExtension::SetActive(m_buttonLeft, hasLeft);
    GameExtension::SetActive(m_buttonJump, hasJump);
    GameExtension::SetActive(m_buttonShoot, hasShoot);
    GameExtension::SetActive(m_buttonAuto, hasShootAuto && RemoteConfig::showAutoShoot);
    // A button hidden under a finger may not send its exit, so the flags are cleared once the
    // layout has changed.
    ResetInput();
}

engine::GameObject* InputController::ButtonFor(HandTutorialPos pos) const {
    switch (pos) {
        case HandTutorialPos::Right:
            return m_buttonRight.Get();
        case HandTutorialPos::Left:
            return m_buttonLeft.Get();
        case HandTutorialPos::Jump:
            return m_buttonJump.Get();
        case HandTutorialPos::Shoot:
            return m_buttonShoot.Get();
        // None and Team have no button; the null result makes the caller leave the hand under its
        // current parent.
        default:
            return nullptr;
    }
}

void InputController::OnActiveHandTutorialUI(HandTutorialPos pos) {
    if (MainModel::mapLevel != 0) return;
    m_stateHandTutorial = pos;
    // None hides the hand, and any other position shows it and lets a matching tap dismiss it.
    m_hasTutorial = pos != HandTutorialPos::None;
    engine::GameObject* hand = m_handTutorial.Get();
    if (!hand) return;
    hand->SetActive(m_hasTutorial);
    if (pos == HandTutorialPos::Team) {
        engine::Transform* home = m_panel ? &m_panel->transform() : &transform();
        hand->transform().SetParent(home, false);
        return;
    }
    engine::GameObject* button = ButtonFor(pos);
    engine::Transform* icon = button ? button->transform().Find(ICON_CHILD) : nullptr;
    // Without a button or its icon child the hand is already shown but keeps its old place.
    if (!icon) return;
    hand->transform().SetParent(icon, false);
    if (auto* rect = hand->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
}

void InputController::OnUpdateAmmoUI(int, int ammo) { ShowAmmo(ammo); }

void InputController::ShowAmmo(int ammo) {
    engine::Text* text = m_textCountDownAmmo.Get();
    if (!text) return;
    const std::string value = std::to_string(ammo);
    // The limit itself is not low: 5 shows in red and 6 in the normal colour.
    text->SetText(ammo < LOW_AMMO ? "<color=\"red\">" + value : value);
    // The width is measured after SetText, so the box fits the new digits; measured earlier it
    // would fit the old ones.
    if (auto* rect = text->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({text->preferredWidth(), AMMO_TEXT_HEIGHT});
}

void InputController::OnActiveAutoFight(bool active) {
    // m_shootEnter counts only with a finger down, so m_keepShoot is what fires without a touch.
    // On false, the opened latch makes the next polled frame raise fightAction(false), unless S is
    // held.
    m_shootEnter = active;
    m_keepShoot = active;
    m_shootExit = false;
}

void InputController::OnUpdateWeaponAvatar(int weapon) {
    engine::GameObject* button = m_buttonShoot.Get();
    engine::Transform* icon = button ? button->transform().Find(WEAPON_ICON_CHILD) : nullptr;
    engine::Image* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    ConfigLoader* config = ConfigLoader::instance.Get();
    // The sprite is left alone if the button, its icon child, the image or the configuration is
    // absent.
    if (image && config) image->SetSprite(config->games.GetWeaponAvatar(weapon));
}

void InputController::OnAutoFight(bool autoFire) {
    if (engine::Image* icon = m_iconAuto.Get()) icon->SetColor(autoFire ? AUTO_ON : AUTO_OFF);
    if (autoFire) TrackingManager::ButtonImpression("AUTO_SHOOT_ON");
}

// ---- Reloads -----------------------------------------------------------------------------------

void InputController::SetFill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* fill = image.Get()) fill->SetFillAmount(amount);
}

void InputController::ResetAutoReload() {
    // Helicopter mode returns before anything is changed, including the icon and the countdown.
    if (MainModel::IsHelicopter()) return;
    reloadIcon.Invoke(false);
    StopCoroutine(m_autoReloadTimer);
    m_autoReloadTimer = {};
    SetFill(m_fillAutoReload, 0.0f);
    // Counting is switched back on here, so a caller that wants it off must clear the flag
    // afterwards, as OnReloadAmmoUI and the shoot branch of Update do.
    canCountTimeAutoReload = true;
    timerStartAutoReload = timeStartAutoReload;
}

void InputController::AutoReload() {
    reloadIcon.Invoke(true);
    // With the countdown off, Update cannot start a second automatic reload over this one;
    // IAutoReload turns it on again at its end.
    canCountTimeAutoReload = false;
    StopCoroutine(m_autoReloadTimer);
    m_autoReloadTimer = StartCoroutine(IAutoReload());
}

engine::Routine InputController::IAutoReload() {
    float elapsed = 0.0f;
    SetFill(m_fillAutoReload, 0.0f);
    while (elapsed < timeAutoReload) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
        // After 0.6 of 1.5 seconds the fill is 0.4. The cap at 1 covers the last frame, which
        // usually overshoots.
        SetFill(m_fillAutoReload, timeAutoReload > 0.0f ? std::min(elapsed / timeAutoReload, 1.0f) : 1.0f);
    }
    // The weapon is read after the wait, so the one that is default at the end gets the
    // ammunition. Nothing is granted before this point, so a reload cut short by a shot gives no
    // rounds.
    const int weapon = MainModel::defaultWeapon;
    const auto max = MainModel::maxAmmoWeapon.find(weapon);
    if (max != MainModel::maxAmmoWeapon.end()) MainModel::currentAmmoWeapon[weapon] = max->second;
    canCountTimeAutoReload = true;
    SetFill(m_fillAutoReload, 0.0f);
    // The model was written directly above, so the counter is refreshed by hand. A weapon without
    // a maximum keeps its ammunition and the counter stays unchanged.
    if (max != MainModel::maxAmmoWeapon.end()) ShowAmmo(max->second);
    reloadIcon.Invoke(false);
    m_autoReloadTimer = {};
}

void InputController::OnReloadAmmoUI() {
    // The fill image is required: without it no forced reload starts at all.
    if (!m_fillReload) return;
    m_reload = true;
    // ResetAutoReload hides the icon and restarts the countdown, so the two lines after it must
    // stay after it to reverse both.
    ResetAutoReload();
    canCountTimeAutoReload = false;
    reloadIcon.Invoke(true);
    timeLoad = MainModel::buttonSwap1 || MainModel::buttonSwap2 ? TIME_LOAD_TEAM : TIME_LOAD_SINGLE;
    const int weapon = MainModel::defaultWeapon;
    float& remaining = loadTimer[weapon];
    // The index operator creates an entry of 0 for a new weapon. Any other value means its
    // countdown is already running, and a second IReloadAmmo would drain the same timer twice as
    // fast.
    if (remaining != 0.0f) return;
    remaining = timeLoad;
    StopForcedFill();
    // The picture and the countdown are separate coroutines, so StopForcedFill can drop the
    // picture on a swap while the refill goes on. IReloadAmmo keeps no handle; apart from
    // finishing, it ends through StopAllCoroutines.
    m_fillReloadTimer = StartCoroutine(IFillReload(1.0f, timeLoad));
    StartCoroutine(IReloadAmmo(weapon));
}

void InputController::StopForcedFill() {
    StopCoroutine(m_fillReloadTimer);
    m_fillReloadTimer = {};
    SetFill(m_fillReload, 0.0f);
}

// The forced-reload fill goes from `from` down to empty over `seconds`, linearly.
engine::Routine InputController::IFillReload(float from, float seconds) {
    float elapsed = 0.0f;
    SetFill(m_fillReload, from);
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
        // The result is scaled by the starting level: from 0.5 over 1.5 seconds, the fill is 0.25
        // after 0.75 seconds.
        SetFill(m_fillReload, seconds > 0.0f ? from * std::max(1.0f - elapsed / seconds, 0.0f) : 0.0f);
    }
    m_fillReloadTimer = {};
}

// Each weapon's countdown goes on while the character has swapped to the other team member.
engine::Routine InputController::IReloadAmmo(int weapon) {
    while (true) {
        co_await engine::WaitEndOfFrame();
        float& remaining = loadTimer[weapon];
        remaining -= engine::Time::deltaTime;
        if (remaining <= 0.0f) break;
    }
    const auto max = MainModel::maxAmmoWeapon.find(weapon);
    if (max != MainModel::maxAmmoWeapon.end()) GameController::UpdateAmmoWeapon(weapon, max->second);
    // The loop leaves zero or a little less, such as -0.01. It must be exactly 0 again, because
    // OnReloadAmmoUI takes any other value for a running reload and would refuse the next one.
    loadTimer[weapon] = 0.0f;
    reloadAction.Invoke(false);
    m_reload = false;
}

void InputController::OnChangeCharacter(int, int weapon) {
    OnUpdateWeaponAvatar(weapon);
    ResetAutoReload();
    StopForcedFill();
    // The flag describes the weapon in hand, so it is dropped for the old one and set again only
    // if the new one is still counting down.
    m_reload = false;
    const auto entry = loadTimer.find(weapon);
    if (entry == loadTimer.end() || entry->second <= 0.0f) return;
    m_reload = true;
    // With 1.5 of 3 seconds left the fill resumes at 0.5 and empties in those 1.5 seconds, in step
    // with the IReloadAmmo still running for this weapon.
    const float from = timeLoad > 0.0f ? entry->second / timeLoad : 1.0f;
    m_fillReloadTimer = StartCoroutine(IFillReload(from, entry->second));
}

void InputController::OnCutscene(bool, float, bool finish) {
    if (!finish) return;
    // This also ends IReloadAmmo and IBonusShoot before their closing steps, so the flags and
    // timers they would have cleared are cleared by hand below.
    StopAllCoroutines();
    m_bonusShootTimer = m_autoReloadTimer = m_fillReloadTimer = {};
    m_keepShoot = false;
    m_firstTouch = false;
    SetFill(m_fillReload, 0.0f);
    // A timer left above 0 would have no coroutine to finish it and would block later forced
    // reloads of that weapon.
    for (auto& [weapon, remaining] : loadTimer) remaining = 0.0f;
    m_reload = false;
    MainModel::ReloadAllWeapon();
    // The count is read after ReloadAllWeapon so that the counter shows the ammunition as it
    // stands after that call.
    const auto ammo = MainModel::currentAmmoWeapon.find(MainModel::defaultWeapon);
    if (ammo != MainModel::currentAmmoWeapon.end()) ShowAmmo(ammo->second);
    reloadAction.Invoke(false);
}

}  // namespace game
