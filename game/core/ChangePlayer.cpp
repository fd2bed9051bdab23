/*
 * Runs a button that trades its held skin and weapon for the pair in play. Start fills the held
 * pair from the current team, or hides the button if that team is missing; each accepted tap
 * exchanges the pairs, redraws the portrait and starts the lock. The flag canSwap is shared by the
 * countdown, the stop and resume events and SetCanSwap, and the last writer decides. The movement
 * and fade methods only animate the button and leave the held pair alone.
 */
#include "game/core/ChangePlayer.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"

namespace game {

void ChangePlayer::Fields(engine::FieldVisitor& v) {
    // A template's "type" key names the component, so the button's member travels as "m_type".
    v.Field("m_type", type);
    v.Field("avatar", avatar);
    v.Field("nameText", nameText);
    v.Field("countdownImage", countdownImage);
    v.Field("timeText", timeText);
    v.Field("fx", fx);
    v.Field("swapSound", swapSound);
    v.Field("countdown", countdown);
}

void ChangePlayer::Awake() {
    if (!buttonImage) buttonImage = GetComponent<engine::Image>();
    Messages("SwapOnClick", &ChangePlayer::SwapOnClick);
    GameController::stopPlayerEvent.Add(this, &ChangePlayer::OnStop);
    GameController::resumePlayerEvent.Add(this, &ChangePlayer::OnResume);
}

void ChangePlayer::Start() { Init(MainModel::currentTeam()); }

// The events are static members, so each Add in Awake has its Remove here.
void ChangePlayer::OnDestroy() {
    GameController::stopPlayerEvent.Remove(this, &ChangePlayer::OnStop);
    GameController::resumePlayerEvent.Remove(this, &ChangePlayer::OnResume);
}

// Stopping the coroutines also ends a running ICountdown before it can unlock the button, so the
// lock and its fill are cleared by hand.
void ChangePlayer::OnDisable() {
    StopAllCoroutines();
    canSwap = true;
    if (engine::Image* fill = countdownImage.Get()) fill->SetFillAmount(0.0f);
}

void ChangePlayer::OnStop(bool) { canSwap = false; }
void ChangePlayer::OnResume() { canSwap = true; }

void ChangePlayer::SetFlag(bool inUse) const {
    (type == SwapButton::p1 ? MainModel::buttonSwap1 : MainModel::buttonSwap2) = inUse;
}

void ChangePlayer::Init(int team) {
    ConfigLoader* config = ConfigLoader::instance.Get();
    const std::optional<TeamInfo> info = config ? config->games.GetTeam(team) : std::nullopt;
    if (!info) {
        SetFlag(false);
        gameObject().SetActive(false);
        return;
    }
    SetFlag(true);
    currentSkin = type == SwapButton::p1 ? info->skin1 : info->skin2;
    currentWeapon = type == SwapButton::p1 ? info->weapon1 : info->weapon2;
    // config is not null here: info can only hold a value if the loader was found.
    const std::optional<WeaponInfo> weapon = config->games.GetWeapon(currentWeapon);
    const int total = weapon ? weapon->totalAmmo : 0;
    // The held weapon starts with full ammo; an unknown weapon gets 0 for both figures.
    MainModel::maxAmmoWeapon[currentWeapon] = total;
    MainModel::currentAmmoWeapon[currentWeapon] = total;
    ShowAvatar();
}

void ChangePlayer::ShowAvatar() {
    ConfigLoader* config = ConfigLoader::instance.Get();
    if (!config) return;
    if (engine::Image* image = avatar.Get()) image->SetSprite(config->games.GetPlayerAvatar(currentSkin));
    if (engine::Text* name = nameText.Get()) {
        const std::optional<WeaponInfo> weapon = config->games.GetWeapon(currentWeapon);
        name->SetText(weapon ? weapon->name : std::string());
    }
}

void ChangePlayer::SwapOnClick() {
    if (!canSwap || MainModel::health <= 0) return;
    if (!swapSound.empty()) SoundManager::PlaySound(swapSound, false, false);
    MainController::updateHandTutorialEvent.Invoke();
    // Read before the change below, so the button takes over the outgoing pair even if that change
    // writes these model values.
    const int playingSkin = MainModel::defaultSkin;
    const int playingWeapon = MainModel::defaultWeapon;
    GameController::ShowEffectChangeSkinInGame();
    MainController::ChangeCharacter(currentSkin, currentWeapon);
    GameController::Swap(type);
    currentSkin = playingSkin;
    currentWeapon = playingWeapon;
    ShowAvatar();
    // At most one countdown may run, or an older one would unlock the button early.
    StopCoroutine(m_countdown);
    m_countdown = StartCoroutine(ICountdown());
}

engine::Routine ChangePlayer::ICountdown() {
    canSwap = false;
    float remaining = countdown;
    if (engine::Image* fill = countdownImage.Get()) fill->SetFillAmount(1.0f);
    while (remaining > 0.0f) {
        co_await engine::WaitFrames(1);
        // With a countdown of 1.5, 0.3 seconds leave 1.2 and a fill of 0.8. The last frame usually
        // overshoots below zero, which the max turns into an empty fill.
        remaining -= engine::Time::deltaTime;
        if (engine::Image* fill = countdownImage.Get())
            fill->SetFillAmount(countdown > 0.0f ? std::max(remaining, 0.0f) / countdown : 0.0f);
    }
    canSwap = true;
}

bool ChangePlayer::IsDefault() const {
    // Challenge levels keep their selected weapon in a separate model value; the skin is shared by
    // both modes.
    const int weapon = MainModel::IsChallenge() ? MainModel::currentWeaponChallenge() : MainModel::currentWeapon();
    return currentSkin == MainModel::currentSkin() && currentWeapon == weapon;
}

void ChangePlayer::PlayEffect() {
    engine::SkeletonGraphic* flash = fx.Get();
    if (!flash) return;
    flash->gameObject().SetActive(true);
    if (flash->state()) flash->state()->SetAnimation(0, "animation", false);
    StartCoroutine(IHideFx());
}

void ChangePlayer::MoveLocal(engine::Vector3 position) {
    engine::TransformTweens::DOLocalMove(transform(), position, MOVE_SECONDS);
}

void ChangePlayer::MoveLocalWithEffect(engine::Vector3 start, engine::Vector3 end) {
    transform().SetLocalPosition(start);
    FadeImage(avatar.Get(), 0.0f, 1.0f);
    FadeImage(countdownImage.Get(), 0.0f, 0.5f);
    FadeImage(buttonImage.Get(), 0.0f, 1.0f);
    MoveLocal(end);
}

// The image turns to alpha `from` at once, then to `to` over MOVE_SECONDS.
void ChangePlayer::FadeImage(engine::Image* image, float from, float to) {
    if (!image) return;
    // An older fade on the same image would keep writing its alpha against the new one. SetTarget
    // below ties the new tween to the image so that this call can find it next time.
    engine::Tweens::Kill(*image);
    engine::Color color = image->color();
    color.a = from;
    image->SetColor(color);
    engine::Ref<engine::Image> target(image);
    engine::Tweens::Virtual(from, to, MOVE_SECONDS, [target](float a) {
        if (!target) return;
        // The colour is read afresh at each step and only alpha is replaced, so a tint changed
        // during the fade survives.
        engine::Color c = target->color();
        c.a = a;
        target->SetColor(c);
    }).SetTarget(*image);
}

engine::Routine ChangePlayer::IHideFx() {
    co_await engine::WaitSeconds(FX_SECONDS);
    if (engine::SkeletonGraphic* flash = fx.Get()) flash->gameObject().SetActive(false);
}

}  // namespace game
