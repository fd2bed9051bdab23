/*
 * Sets up the on-foot character and ties it to the rest of the game. Awake publishes it as
 * MainModel::currentPlayer, finds its parts and subscribes to the input, gameplay, mode and home
 * events; Start hooks the skeleton, remembers its scale and runs Init, which dresses the character
 * and fills the first magazine. Later skin and weapon events use Dress for the look and Refill for
 * the ammunition counts kept in MainModel. OnDestroy undoes the subscriptions, because the hubs'
 * events are static and outlive the player.
 */
#include "game/core/Player.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/StateParam.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

namespace {

const engine::Vector3 CLOUD_OFFSET{0.0f, 1.25f, 0.0f};

// Weapon 3 gives "gun_3", the weapon half of the skin pair that Dress mixes.
std::string WeaponSkin(int weapon) { return "gun_" + DecimalText::FromInt(weapon); }

}  // namespace

// ---- Editor fields ----------------------------------------------------------------------------

void Player::Fields(engine::FieldVisitor& v) {
    // The base class adds its own fields, so they load together with the ones below.
    AnimationHandler::Fields(v);
    v.Field("animWin", animWin);
    v.Field("m_immortalTime", m_immortalTime);
    v.Field("m_layerIgnoreHurt", m_layerIgnoreHurt);
    v.Field("m_gravityScale", m_gravityScale);
    v.Field("m_controller", m_controller);
    v.Field("m_animator", m_animator);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_effectJum", m_effectJum);
    v.Field("m_effectDoubleJump", m_effectDoubleJump);
    v.Field("m_magnet", m_magnet);
    v.Field("m_reload", m_reload);
    v.Field("m_effectBoostDamage", m_effectBoostDamage);
    v.Field("m_effectBoostHealth", m_effectBoostHealth);
    v.Field("m_effectRevival", m_effectRevival);
    v.Field("m_effectBuffHp", m_effectBuffHp);
    v.Field("m_effectCloud", m_effectCloud);
    v.Field("m_effectShield", m_effectShield);
    v.Field("m_effectDamageUp", m_effectDamageUp);
    v.Field("m_effectHeal", m_effectHeal);
    v.Field("m_effectHealOnKill", m_effectHealOnKill);
    v.Field("m_aimAnim", m_aimAnim);
    v.Field("m_lineLaserGun", m_lineLaserGun);
    v.Field("m_bulletSample", m_bulletSample);
    v.Field("m_soundsHurtMale", m_soundsHurtMale);
}

// ---- Creation and first frame ------------------------------------------------------------------

void Player::Awake() {
    MainModel::currentPlayer = engine::Ref<PlayerCharacter>(this);
    // A controller or animator set in the template wins; the object's own component is only the
    // fallback. This has to happen before Subscribe, which hooks the controller's events.
    if (!m_controller) m_controller = GetComponent<CharacterController2D>();
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
    // If the level has no object with this tag, m_layerEffect stays empty and layerEffect()
    // returns nullptr.
    if (engine::GameObject* effect = engine::GameObject::FindWithTag(GameConstant::TAG_EFFECT_INGAME))
        m_layerEffect = effect->transform();
    parent = transform().parent();
    if (engine::GameObject* aim = m_aimAnim.Get()) {
        // Under the effect layer the marker no longer inherits the player's own transform. It
        // starts hidden.
        aim->transform().SetParent(m_layerEffect.Get(), true);
        aim->SetActive(false);
    }
    Subscribe();
}

void Player::Start() {
    m_openDoorToStop = m_ignoreHurt = m_activeAutoFight = false;
    engine::SkeletonAnimation* spine = m_spine.Get();
    // The flag records that the handlers were really added, so Unsubscribe touches the skeleton's
    // events only in that case.
    if (spine && spine->state()) {
        spine->state()->complete.Add(this, &Player::OnAnimComplete);
        spine->state()->event.Add(this, &Player::OnAnimEvent);
        spine->state()->start.Add(this, &Player::OnAnimStart);
        m_skeletonHooked = true;
    }
    // OnFaceChange multiplies this scale by the facing sign, so a skeleton authored at 0.5 turns
    // left as -0.5 and keeps its size. Without a skeleton the default of 1 stays.
    if (spine && spine->skeleton()) m_baseScaleX = spine->skeleton()->scaleX;
    Init();
    if (spine) {
        m_aimBone = spine->FindBoneRef("crosshair");
        // isAnim() reports whether this bone was found, so the target finder stays idle on a
        // skeleton without it.
        m_rootAimBone = spine->FindBoneRef("gun");
        m_rootCenterBone = spine->FindBoneRef("gunx");
    }
    m_layerPlayer = engine::Layers::LayerToName(gameObject().layer);
}

// Brings the character to its starting state for the current mode. Called from Start after the
// skeleton hooks are in place, it relies on MainModel already holding the mode.
void Player::Init() {
    // In the other modes the bonus keeps its initial value of 1.
    if (MainModel::IsAutoFire()) m_attackSpeedBonus = AutoFireModel::GetHeroStatsBonus(StatsType::AttackSpeed);
    GameExtension::SetActive(m_magnet, MainModel::IsHelicopter());
    // Comes before the steps below that read defaultWeapon, defaultSkin and currentSkin from the
    // model.
    MainModel::SetDefaultCharacter();
    if (!MainModel::IsHelicopter()) MainController::UpdateWeaponAvatar(MainModel::defaultWeapon);
    if (MainModel::IsChallenge()) {
        // The zeros are placeholders: the handler ignores both arguments and takes the default
        // skin and weapon from MainModel.
        OnChangeWeaponChallenge(0, 0);
    } else {
        OnChangeSkin(0, MainModel::currentSkin());
    }
    UpdateNewWeapon();
    FaceTheExit();
    StartParachute();
}

// The exits (the door, the keyed door and the helicopter) are level objects; the player faces
// the first one the level holds. Until a level holds one, the template's facing stays.
void Player::FaceTheExit() {}

void Player::StartParachute() {
    CharacterController2D* body = m_controller.Get();
    // Only a body already marked as flying starts by parachute; otherwise gravity, pose and
    // jumping stay as they are.
    if (!body || !body->IsFlying) return;
    body->UpdateGravityScale(m_gravityScale);
    SetAnimatorTrigger(StateParam::PARACHUTE);
    // Keeps the player from jumping during the descent.
    body->m_lockJump = true;
}

// Every Add here needs its matching Remove in Unsubscribe; a handler left behind would be called
// on a destroyed player. The mode hubs are hooked in all modes, and their handlers run only when
// those hubs raise an event.
void Player::Subscribe() {
    InputController::fightAction.Add(this, &Player::OnFight);
    InputController::aimAction.Add(this, &Player::OnAim);
    InputController::reloadAction.Add(this, &Player::OnReaload);
    InputController::autoAction.Add(this, &Player::OnAutoFight);
    InputController::reloadIcon.Add(this, &Player::OnReloadIcon);
    GameController::loadSavePointEvent.Add(this, &Player::OnResetSavePoint);
    GameController::updateHealthEvent.Add(this, &Player::OnUpdateHp);
    GameController::activeMagnetEvent.Add(this, &Player::OnActiveMagnet);
    GameController::useBoostItemEvent.Add(this, &Player::OnUseBoostItem);
    GameController::boostItemEvent.Add(this, &Player::OnBoostItem);
    // OnChangeSkin is overloaded, and the cast picks the version without arguments, which spawns
    // the cloud. The home hub's changeSkinEvent below takes the version with two ints, which
    // changes the clothes.
    GameController::changedSkinEvent.Add(this, static_cast<void (Player::*)()>(&Player::OnChangeSkin));
    GameController::playerWinEvent.Add(this, &Player::OnPlayerWin);
    GameController::onIgnoreHurtPlayerEvent.Add(this, &Player::OnIgnorePlayer);
    GameController::onDoorWinEvent.Add(this, &Player::OnDoorWin);
    GameController::onHelicopterWinEvent.Add(this, &Player::OnHelicopterWin);
    GameController::onReloadAmmoEvent.Add(this, &Player::OnReloadAmmo);
    GameController::onUpdateAmmoWeaponEvent.Add(this, &Player::OnUpdateAmmoWeapon);
    GameController::onMaskTeleClosedEvent.Add(this, &Player::OnMaskTeleClosed);
    GameController::onMaskTransitionTeleportEvent.Add(this, &Player::OnMaskTransitionTeleport);
    ChallengeController::onDetailGachaEvent.Add(this, &Player::OnUseBoosterChallenge);
    ChallengeController::onBoostHealOnKillEvent.Add(this, &Player::OnBoostHealOnKill);
    HelicopterController::onInitHelicopterEvent.Add(this, &Player::OnInitHelicopter);
    HelicopterController::onReadyEvent.Add(this, &Player::OnReadyHelicopter);
    HelicopterController::onFinishEvent.Add(this, &Player::OnFinishHelicopter);
    MainController::changeSkinEvent.Add(this, static_cast<void (Player::*)(int, int)>(&Player::OnChangeSkin));
    MainController::changeWeaponEvent.Add(this, &Player::OnChangeWeapon);
    MainController::changeCharacterEvent.Add(this, &Player::OnChangeCharacter);
    // Here the hub's event and the player's handler share one name; the left one is the event.
    AutoFireController::OnUpdateBoosterEffect.Add(this, &Player::OnUpdateBoosterEffect);
    MainController::swapComboEvent.Add(this, &Player::OnSwapCombo);
    // These events belong to this one body rather than to a static hub, so without a controller
    // there are no jump, landing or turning reactions.
    if (CharacterController2D* body = m_controller.Get()) {
        body->jumpEvent.Add(this, &Player::OnJump);
        body->groundEvent.Add(this, &Player::OnGround);
        body->faceChangeEvent.Add(this, &Player::OnFaceChange);
    }
}

void Player::Unsubscribe() {
    InputController::fightAction.Remove(this, &Player::OnFight);
    InputController::aimAction.Remove(this, &Player::OnAim);
    InputController::reloadAction.Remove(this, &Player::OnReaload);
    InputController::autoAction.Remove(this, &Player::OnAutoFight);
    InputController::reloadIcon.Remove(this, &Player::OnReloadIcon);
    GameController::loadSavePointEvent.Remove(this, &Player::OnResetSavePoint);
    GameController::updateHealthEvent.Remove(this, &Player::OnUpdateHp);
    GameController::activeMagnetEvent.Remove(this, &Player::OnActiveMagnet);
    GameController::useBoostItemEvent.Remove(this, &Player::OnUseBoostItem);
    GameController::boostItemEvent.Remove(this, &Player::OnBoostItem);
    // The cast must name the same overload as in Subscribe, or the removal would not match the
    // handler that was added.
    GameController::changedSkinEvent.Remove(this, static_cast<void (Player::*)()>(&Player::OnChangeSkin));
    GameController::playerWinEvent.Remove(this, &Player::OnPlayerWin);
    GameController::onIgnoreHurtPlayerEvent.Remove(this, &Player::OnIgnorePlayer);
    GameController::onDoorWinEvent.Remove(this, &Player::OnDoorWin);
    GameController::onHelicopterWinEvent.Remove(this, &Player::OnHelicopterWin);
    GameController::onReloadAmmoEvent.Remove(this, &Player::OnReloadAmmo);
    GameController::onUpdateAmmoWeaponEvent.Remove(this, &Player::OnUpdateAmmoWeapon);
    GameController::onMaskTeleClosedEvent.Remove(this, &Player::OnMaskTeleClosed);
    GameController::onMaskTransitionTeleportEvent.Remove(this, &Player::OnMaskTransitionTeleport);
    ChallengeController::onDetailGachaEvent.Remove(this, &Player::OnUseBoosterChallenge);
    ChallengeController::onBoostHealOnKillEvent.Remove(this, &Player::OnBoostHealOnKill);
    HelicopterController::onInitHelicopterEvent.Remove(this, &Player::OnInitHelicopter);
    HelicopterController::onReadyEvent.Remove(this, &Player::OnReadyHelicopter);
    HelicopterController::onFinishEvent.Remove(this, &Player::OnFinishHelicopter);
    MainController::changeSkinEvent.Remove(this, static_cast<void (Player::*)(int, int)>(&Player::OnChangeSkin));
    MainController::changeWeaponEvent.Remove(this, &Player::OnChangeWeapon);
    MainController::changeCharacterEvent.Remove(this, &Player::OnChangeCharacter);
    AutoFireController::OnUpdateBoosterEffect.Remove(this, &Player::OnUpdateBoosterEffect);
    MainController::swapComboEvent.Remove(this, &Player::OnSwapCombo);
    if (CharacterController2D* body = m_controller.Get()) {
        body->jumpEvent.Remove(this, &Player::OnJump);
        body->groundEvent.Remove(this, &Player::OnGround);
        body->faceChangeEvent.Remove(this, &Player::OnFaceChange);
    }
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (m_skeletonHooked && spine && spine->state()) {
        spine->state()->complete.Remove(this, &Player::OnAnimComplete);
        spine->state()->event.Remove(this, &Player::OnAnimEvent);
        spine->state()->start.Remove(this, &Player::OnAnimStart);
    }
}

// The level's player goes with the level scene: the saved model no longer names it.
void Player::OnDestroy() {
    // The check leaves the model alone when another player has registered itself in the meantime.
    if (MainModel::currentPlayer.Get() == this) MainModel::currentPlayer.Reset();
    Unsubscribe();
    // A tween still running on the transform would otherwise go on moving an object that is being
    // destroyed.
    engine::Tweens::Kill(transform());
    StopAllCoroutines();
}

// ---- Properties --------------------------------------------------------------------------------

bool Player::Immortal() const { return engine::Time::time - m_startImmortal < m_immortalTime; }

CharacterController2D* Player::controller() const { return m_controller.Get(); }

// Health of exactly 0 already counts as dead.
bool Player::isDead() const { return MainModel::health <= 0; }

bool Player::isGround() const {
    const CharacterController2D* body = m_controller.Get();
    // A player without a controller counts as being in the air.
    return body && body->isGrounded;
}

int Player::Direction() const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
    // Turning flips the skeleton and not the object, so the skeleton's scale is asked first; the
    // object's own scale serves only when there is no skeleton.
    if (spine && spine->skeleton()) return spine->skeleton()->scaleX >= 0.0f ? 1 : -1;
    return transform().localScale().x >= 0.0f ? 1 : -1;
}

engine::Collider2D* Player::GetCollider() const {
    const CharacterController2D* body = m_controller.Get();
    return body ? body->GetColidder() : nullptr;
}

// ---- Dressing ----------------------------------------------------------------------------------

void Player::Dress(const std::string& skin, const std::string& weapon) {
    if (engine::SkeletonAnimation* spine = m_spine.Get()) GameExtension::SetMixSkin(*spine, skin, weapon);
}

// The weapon's magazine is announced and filled to its size.
void Player::Refill(int weapon) {
    const std::optional<WeaponInfo> info = WeaponOf(weapon);
    // A weapon without a record, or a missing configuration, gives a magazine of size 0.
    const int total = info ? info->totalAmmo : 0;
    // The announcement goes out before the two maps are written, so code it runs at once still
    // finds the old counts there.
    GameController::ChangeAmmoWeapon(weapon, total);
    MainModel::maxAmmoWeapon[weapon] = total;
    MainModel::currentAmmoWeapon[weapon] = total;
}

// Changes the clothes only: the weapon in hand and its ammunition stay as they are.
void Player::OnChangeSkin(int, int skin) { Dress(DecimalText::FromInt(skin), MainModel::GetCurrentWeapon()); }

// Both arguments are ignored. The new weapon is read from MainModel, so whoever raises the event
// must have stored the choice there first.
void Player::OnChangeWeapon(int, int) {
    Dress(DecimalText::FromInt(MainModel::currentSkin()), MainModel::GetCurrentWeapon());
    UpdateNewWeapon();
}

// Unlike OnSwapCombo, this keeps the rounds left in the weapon: it announces the magazine size but
// does not write the stored counts.
void Player::OnChangeCharacter(int skin, int weapon) {
    Dress(DecimalText::FromInt(skin), WeaponSkin(weapon));
    const std::optional<WeaponInfo> info = WeaponOf(weapon);
    GameController::ChangeAmmoWeapon(weapon, info ? info->totalAmmo : 0);
    // The reload state of the previous weapon is cleared first, then raised again only if the new
    // weapon needs it.
    GameExtension::SetActive(m_reload, false);
    SetAnimatorBool(StateParam::IS_RELOAD, false);
    // Looking up with find adds no entry for a weapon never filled, and such a weapon does not
    // count as empty. A stored 0 shows the reload icon, a stored 7 leaves it hidden.
    const auto ammo = MainModel::currentAmmoWeapon.find(weapon);
    if (ammo != MainModel::currentAmmoWeapon.end() && ammo->second == 0) {
        GameExtension::SetActive(m_reload, true);
        SetAnimatorBool(StateParam::IS_RELOAD, true);
    }
    isChangeCharacter = true;
}

// A swap hands over a full magazine, whatever was left in that weapon before.
void Player::OnSwapCombo(int skin, int weapon) {
    Dress(DecimalText::FromInt(skin), WeaponSkin(weapon));
    isChangeCharacter = true;
    Refill(weapon);
}

void Player::OnChangeWeaponChallenge(int, int) {
    Dress(DecimalText::FromInt(MainModel::defaultSkin), WeaponSkin(MainModel::defaultWeapon));
    isChangeCharacter = true;
    // Init calls UpdateNewWeapon afterwards, which fills the same default weapon to the same size
    // again, so the counts come out unchanged.
    Refill(MainModel::defaultWeapon);
}

void Player::UpdateNewWeapon() { Refill(MainModel::defaultWeapon); }

void Player::OnChangeSkin() { StartCoroutine(IDelayEffectCloud()); }

engine::Routine Player::IDelayEffectCloud() {
    // Spawn returns nullptr for an empty or failing address, and then there is no cloud to remove.
    engine::GameObject* cloud = Spawn(m_effectCloud, parent.Get(), transform().position() + CLOUD_OFFSET);
    // The removal is scheduled on the object itself, so the cloud still goes away if this
    // routine's owner stops its coroutines.
    if (cloud) engine::Destroy(cloud, CLOUD_SECONDS);
    co_return;
}

void Player::OnFaceChange(EDirection direction) {
    const float sign = direction == EDirection::Left ? -1.0f : direction == EDirection::Right ? 1.0f : 0.0f;
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (spine && spine->skeleton()) spine->skeleton()->scaleX = m_baseScaleX * sign;
    // The skeleton's placeholder look is a sprite on the skeleton's object; it turns too.
    if (spine && sign != 0.0f) {
        if (auto* sprite = spine->GetComponent<engine::SpriteRenderer>()) sprite->SetFlipX(sign < 0.0f);
    }
}

// Only the sign counts: 3 turns the player right and -3 turns it left.
void Player::UpdateFace(int faceDirection) {
    OnFaceChange(faceDirection > 0 ? EDirection::Right : faceDirection < 0 ? EDirection::Left : EDirection::None);
}

// ---- Helpers -----------------------------------------------------------------------------------

// The skeleton's placeholder look (a sprite on the skeleton's object) shows and hides with it.
void Player::SetMeshVisible(bool visible) {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (!spine) return;
    spine->SetMeshVisible(visible);
    if (auto* sprite = spine->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(visible);
}

// Creates an effect or bullet from its catalog address at a world position. Callers must check the
// result, since an empty address or a failed load returns nullptr without a message.
engine::GameObject* Player::Spawn(const std::string& address, engine::Transform* under,
                                  engine::Vector3 position) const {
    if (address.empty()) return nullptr;
    std::string error;
    engine::GameObject* object = engine::AssetCatalog::Main().Instantiate(address, under, &error);
    if (!object) return nullptr;
    // The position is set before activation, so the object does not become active at the
    // template's spot first.
    object->transform().SetPosition(position);
    object->SetActive(true);
    return object;
}

// Without an animator the call does nothing, so the callers need no check of their own.
void Player::SetAnimatorBool(const char* name, bool value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(name, value);
}

bool Player::IsAnimatorBool(const char* name) const {
    const engine::Animator* animator = m_animator.Get();
    // Without an animator every parameter reads as false.
    return animator && animator->GetBool(name);
}

void Player::SetAnimatorTrigger(const char* name) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(name);
}

std::optional<WeaponInfo> Player::WeaponOf(int weapon) {
    const GameConfigObject* games = ConfigLoader::Games();
    // Callers get an empty optional both when no configuration is loaded and when GetWeapon finds
    // no record, and choose their own default, as Refill does with 0 rounds.
    return games ? games->GetWeapon(weapon) : std::nullopt;
}

// Drops the depth, so distances taken from the result ignore z.
engine::Vector2 Player::Position2D() const {
    const engine::Vector3 at = transform().position();
    return {at.x, at.y};
}

}  // namespace game
