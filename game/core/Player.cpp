#include "game/core/Player.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CharacterController2D.h"
#include "game/core/EffectDead.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/core/ObjectBase.h"
#include "game/core/PlayerBullet.h"
#include "game/core/PlayerBulletAutoFire.h"
#include "game/frame/BoostOffer.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/DecimalText.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/frame/StateParam.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/autofire/BoosterCategoryType.h"
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

namespace {

const engine::Vector3 SMOKE_OFFSET{0.0f, 0.15f, 0.0f};
const engine::Vector3 CLOUD_OFFSET{0.0f, 1.25f, 0.0f};
constexpr float DOOR_SOUND_DISTANCE = 10.0f;

std::optional<WeaponInfo> Weapon(int id) {
    ConfigLoader* config = ConfigLoader::instance.Get();
    if (!config) return std::nullopt;
    return config->games.GetWeapon(id);
}

std::string WeaponSkin(int weapon) { return "gun_" + DecimalText::FromInt(weapon); }

}  // namespace

void Player::Fields(engine::FieldVisitor& v) {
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
    if (!m_controller) m_controller = GetComponent<CharacterController2D>();
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
    if (engine::GameObject* effect = engine::GameObject::FindWithTag(GameConstant::TAG_EFFECT_INGAME))
        m_layerEffect = effect->transform();
    parent = transform().parent();
    if (engine::GameObject* aim = m_aimAnim.Get()) {
        aim->transform().SetParent(m_layerEffect.Get(), true);
        aim->SetActive(false);
    }
    Subscribe();
}

void Player::Start() {
    m_openDoorToStop = m_ignoreHurt = m_activeAutoFight = false;
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (spine && spine->state()) {
        spine->state()->complete.Add(this, &Player::OnAnimComplete);
        spine->state()->event.Add(this, &Player::OnAnimEvent);
        spine->state()->start.Add(this, &Player::OnAnimStart);
        m_skeletonHooked = true;
    }
    if (spine && spine->skeleton()) m_baseScaleX = spine->skeleton()->scaleX;
    Init();
    if (spine) {
        m_aimBone = spine->FindBoneRef("crosshair");
        m_rootAimBone = spine->FindBoneRef("gun");
        m_rootCenterBone = spine->FindBoneRef("gunx");
    }
    m_layerPlayer = engine::Layers::LayerToName(gameObject().layer);
}

void Player::Init() {
    if (MainModel::IsAutoFire()) m_attackSpeedBonus = AutoFireModel::GetHeroStatsBonus(StatsType::AttackSpeed);
    GameExtension::SetActive(m_magnet, MainModel::IsHelicopter());
    MainModel::SetDefaultCharacter();
    if (!MainModel::IsHelicopter()) MainController::UpdateWeaponAvatar(MainModel::defaultWeapon);
    if (MainModel::IsChallenge()) {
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
    if (!body || !body->IsFlying) return;
    body->UpdateGravityScale(m_gravityScale);
    SetAnimatorTrigger(StateParam::PARACHUTE);
    body->m_lockJump = true;
}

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
    AutoFireController::OnUpdateBoosterEffect.Add(this, &Player::OnUpdateBoosterEffect);
    MainController::swapComboEvent.Add(this, &Player::OnSwapCombo);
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
    if (MainModel::currentPlayer.Get() == this) MainModel::currentPlayer.Reset();
    Unsubscribe();
    engine::Tweens::Kill(transform());
    StopAllCoroutines();
}

// ---- Properties --------------------------------------------------------------------------------

bool Player::Immortal() const { return engine::Time::time - m_startImmortal < m_immortalTime; }

CharacterController2D* Player::controller() const { return m_controller.Get(); }

bool Player::isDead() const { return MainModel::health <= 0; }

bool Player::isGround() const {
    const CharacterController2D* body = m_controller.Get();
    return body && body->isGrounded;
}

int Player::Direction() const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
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
    const std::optional<WeaponInfo> info = Weapon(weapon);
    const int total = info ? info->totalAmmo : 0;
    GameController::ChangeAmmoWeapon(weapon, total);
    MainModel::maxAmmoWeapon[weapon] = total;
    MainModel::currentAmmoWeapon[weapon] = total;
}

void Player::OnChangeSkin(int, int skin) { Dress(DecimalText::FromInt(skin), MainModel::GetCurrentWeapon()); }

void Player::OnChangeWeapon(int, int) {
    Dress(DecimalText::FromInt(MainModel::currentSkin()), MainModel::GetCurrentWeapon());
    UpdateNewWeapon();
}

void Player::OnChangeCharacter(int skin, int weapon) {
    Dress(DecimalText::FromInt(skin), WeaponSkin(weapon));
    const std::optional<WeaponInfo> info = Weapon(weapon);
    GameController::ChangeAmmoWeapon(weapon, info ? info->totalAmmo : 0);
    GameExtension::SetActive(m_reload, false);
    SetAnimatorBool(StateParam::IS_RELOAD, false);
    const auto ammo = MainModel::currentAmmoWeapon.find(weapon);
    if (ammo != MainModel::currentAmmoWeapon.end() && ammo->second == 0) {
        GameExtension::SetActive(m_reload, true);
        SetAnimatorBool(StateParam::IS_RELOAD, true);
    }
    isChangeCharacter = true;
}

void Player::OnSwapCombo(int skin, int weapon) {
    Dress(DecimalText::FromInt(skin), WeaponSkin(weapon));
    isChangeCharacter = true;
    Refill(weapon);
}

void Player::OnChangeWeaponChallenge(int, int) {
    Dress(DecimalText::FromInt(MainModel::defaultSkin), WeaponSkin(MainModel::defaultWeapon));
    isChangeCharacter = true;
    Refill(MainModel::defaultWeapon);
}

void Player::UpdateNewWeapon() { Refill(MainModel::defaultWeapon); }

void Player::OnChangeSkin() { StartCoroutine(IDelayEffectCloud()); }

engine::Routine Player::IDelayEffectCloud() {
    engine::GameObject* cloud = Spawn(m_effectCloud, parent.Get(), transform().position() + CLOUD_OFFSET);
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

void Player::UpdateFace(int faceDirection) {
    OnFaceChange(faceDirection > 0 ? EDirection::Right : faceDirection < 0 ? EDirection::Left : EDirection::None);
}

// ---- Health ------------------------------------------------------------------------------------

void Player::OnUpdateHp(float, bool isPlus) {
    if (MainModel::IsHelicopter()) return;
    CharacterController2D* body = m_controller.Get();
    if (!isPlus) {
        m_startImmortal = engine::Time::time;
        if (body) {
            body->m_activeLockX = false;
            body->UnFreezeX();
            body->LockInput();
        }
        m_hitLocked = true;
        StopCoroutine(m_hitTimeout);
        m_hitTimeout = StartCoroutine(IHitTimeout());
        if (!m_ignoreHurt) StartCoroutine(OnIgnoreHurt());
    }
    if (MainModel::health <= 0) {
        GameExtension::SetActive(m_aimAnim, false);
        GameExtension::SetActive(m_magnet, false);
        SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_BALL_DEAD, HURT_SOUND_DISTANCE, false, Position2D());
        if (body) body->LockDie();
        StartCoroutine(IDead());
        return;
    }
    if (isPlus) {
        GameExtension::SetActive(m_effectBuffHp, false);
        GameExtension::SetActive(m_effectBuffHp, true);
        return;
    }
    if (!m_soundsHurtMale.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(m_soundsHurtMale.size()));
        SoundManager::PlaySound3D(m_soundsHurtMale[static_cast<size_t>(pick)], HURT_SOUND_DISTANCE, false,
                                  Position2D());
    }
    SetAnimatorTrigger(StateParam::HIT);
    StopCoroutine(m_blink);
    m_blink = StartCoroutine(OnImmortal(m_immortalTime));
}

engine::Routine Player::OnImmortal(float duration) {
    while (duration > 0.0f) {
        SetMeshVisible(false);
        co_await engine::WaitSeconds(BLINK_STEP);
        SetMeshVisible(true);
        co_await engine::WaitSeconds(BLINK_STEP);
        duration -= 2.0f * BLINK_STEP;
    }
}

engine::Routine Player::OnIgnoreHurt() {
    GameController::IgnoreHurtPlayer(true);
    co_await engine::WaitSeconds(IGNORE_HURT_SECONDS);
    GameController::IgnoreHurtPlayer(false);
}

void Player::OnIgnorePlayer(bool ignoreHurt) {
    m_ignoreHurt = ignoreHurt;
    const std::string& name = ignoreHurt ? m_layerIgnoreHurt : m_layerPlayer;
    const int layer = engine::Layers::NameToLayer(name);
    if (layer < 0) {
        engine::Log::Warning("Player: no physics layer named '" + name + "'; the layer stays");
        return;
    }
    gameObject().layer = layer;
}

void Player::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_HIT) UnlockAfterHit();
}

// A missing or interrupted "hit" animation must not leave the player without input.
engine::Routine Player::IHitTimeout() {
    co_await engine::WaitSeconds(HIT_INPUT_TIMEOUT);
    m_hitTimeout = {};
    if (!m_hitLocked || isDead()) co_return;
    engine::Log::Warning("Player: the \"hit\" animation did not complete; input is given back");
    UnlockAfterHit();
}

void Player::UnlockAfterHit() {
    m_hitLocked = false;
    StopCoroutine(m_hitTimeout);
    m_hitTimeout = {};
    if (CharacterController2D* body = m_controller.Get()) {
        body->UnLockInput();
        body->m_activeLockX = true;
    }
}

// ---- Death and revive --------------------------------------------------------------------------

engine::Routine Player::IDead() {
    if (CharacterController2D* body = m_controller.Get()) body->Stop(false);
    SetAnimatorBool(StateParam::IS_DEAD, true);
    co_await engine::WaitSeconds(DEATH_DELAY);
    engine::GameObject* effect = Spawn(m_effectDead, parent.Get(), transform().position());
    EffectDead* dead = effect ? effect->GetComponent<EffectDead>() : nullptr;
    SetMeshVisible(false);
    if (dead) {
        dead->onComplete.Add(this, &Player::OnDead);
    } else {
        engine::Log::Warning("Player: the death effect '" + m_effectDead + "' cannot be shown; the level goes on");
        OnDead();
    }
}

void Player::OnDead() {
    GameController::StopPlayer(false);
    StartCoroutine(IDelayDead());
}

engine::Routine Player::IDelayDead() {
    co_await engine::WaitSeconds(RESTART_DELAY);
    GameController::RestartLevel();
}

void Player::OnResetSavePoint(std::optional<engine::Vector2> position) {
    SetAnimatorBool(StateParam::IS_DEAD, false);
    transform().SetRotationZ(0.0f);
    if (position) transform().SetPosition({position->x, position->y - 1.0f, 0.0f});
    const engine::Animator* animator = m_animator.Get();
    GameExtension::SetActive(m_magnet, animator && animator->GetBool(StateParam::IS_MAGNET));
    StartCoroutine(IResume());
    Spawn(m_effectRevival, parent.Get(), transform().position());
}

engine::Routine Player::IResume() {
    co_await engine::WaitSeconds(RESUME_DELAY);
    SetMeshVisible(true);
    ActiveImmortal();
    m_hitLocked = false;
    GameController::ResumePlayer();
}

void Player::ActiveImmortal() {
    if (MainModel::IsChallenge() || MainModel::IsAutoFire()) StartCoroutine(IDelayImmortal());
}

engine::Routine Player::IDelayImmortal() {
    GameExtension::SetActive(m_effectShield, true);
    MainModel::immortalRevival = true;
    co_await engine::WaitSeconds(SHIELD_SECONDS);
    GameExtension::SetActive(m_effectShield, false);
    MainModel::immortalRevival = false;
}

// ---- Operations for level objects --------------------------------------------------------------

void Player::Lock() {
    if (CharacterController2D* body = m_controller.Get()) body->LockInput();
}

void Player::UnLock() {
    if (CharacterController2D* body = m_controller.Get()) body->UnLockInput();
}

void Player::LockMove() {
    if (CharacterController2D* body = m_controller.Get()) body->m_activeMoveLeft = body->m_activeMoveRight = false;
}

float Player::OpenDoor() {
    m_lock = true;
    SetAnimatorBool(StateParam::IS_FIRE, false);
    m_activeFight = false;
    SetAnimatorTrigger(StateParam::OPEN_DOOR);
    Lock();
    StartCoroutine(IOpenDoor(OPEN_DOOR_SECONDS));
    return OPEN_DOOR_SECONDS;
}

engine::Routine Player::IOpenDoor(float duration) {
    SoundManager::PlaySound3D(GameConstant::AUDIO_UNLOCK_DOOR, DOOR_SOUND_DISTANCE, false, Position2D());
    co_await engine::WaitSeconds(duration);
    m_lock = false;
    UnLock();
}

void Player::ResetPlayer() {
    if (transform().parent() == parent.Get()) return;
    transform().SetParent(parent.Get(), true);
    transform().SetLocalScale(engine::Vector3::one());
    transform().SetLocalRotationZ(0.0f);
}

void Player::ResetState() {
    if (transform().parent() != parent.Get()) transform().SetParent(parent.Get(), true);
    transform().SetLocalScale(engine::Vector3::one());
    transform().SetLocalRotationZ(0.0f);
    if (CharacterController2D* body = m_controller.Get()) {
        body->m_activeMoveLeft = body->m_activeMoveRight = true;
        body->ResetState();
    }
}

void Player::Reset() {
    transform().SetParent(parent.Get(), true);
    if (CharacterController2D* body = m_controller.Get()) {
        body->m_activeMoveLeft = body->m_activeMoveRight = true;
        body->Reset();
    }
}

float Player::DanceWin() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    if (!state) return 0.0f;
    engine::TrackEntry* win = state->SetAnimation(0, ANIM_FINISH, false);
    if (!win) return 0.0f;
    state->AddAnimation(0, ANIM_RUN, true, 0.0f);
    return win->duration();
}

void Player::ActiveMeshPlayer(bool active) { SetMeshVisible(active); }

void Player::ActiveLineLaserGun(bool active) { GameExtension::SetActive(m_lineLaserGun, active); }

void Player::Hit() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (spine && spine->state()) spine->state()->SetAnimation(0, ANIM_HIT, true);
}

// ---- Controller events -------------------------------------------------------------------------

void Player::OnJump(int) {
    SoundManager::PlaySound(GameConstant::AUDIO_BALL_JUMP, false, false);
    CreateEffectSmoke(transform().position());
}

void Player::OnGround() { CreateEffectSmoke(transform().position()); }

void Player::CreateEffectSmoke(engine::Vector3 position) {
    Spawn(m_effectJum, m_layerEffect.Get(), position - SMOKE_OFFSET);
}

// ---- Aiming ------------------------------------------------------------------------------------

int Player::CurrentWeapon() {
    if (MainModel::IsHelicopter() || MainModel::IsAutoFire()) return MainModel::currentWeapon();
    if (MainModel::buttonSwap1 || MainModel::buttonSwap2) return MainModel::defaultWeapon;
    return MainModel::IsChallenge() ? MainModel::currentWeaponChallenge() : MainModel::currentWeapon();
}

engine::Vector3 Player::BoneWorld(const engine::BoneRef& bone) const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
    const engine::Bone* b = bone.Get();
    if (!spine || !b) return transform().position();
    return b->GetWorldPosition(spine->transform());
}

engine::Vector3 Player::m_aimRootWorldPosition() const { return BoneWorld(m_rootAimBone); }
engine::Vector3 Player::m_aimWorldPosition() const { return BoneWorld(m_aimBone); }
engine::Vector3 Player::m_centerRootWorldPosition() const { return BoneWorld(m_rootCenterBone); }

engine::Vector3 Player::m_aimDefaultTarget() const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
    const float scaleX = spine && spine->skeleton() ? spine->skeleton()->scaleX : 1.0f;
    return m_aimRootWorldPosition() + engine::Vector3{scaleX * DEFAULT_AIM_DISTANCE, 0.0f, 0.0f};
}

engine::Vector3 Player::m_target() const {
    const ObjectBase* target = m_aimTargetObject.Get();
    if (target && target->center) return target->center->position();
    return m_aimDefaultTarget();
}

namespace {

float AngleOf(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::RAD_2_DEG;
}

engine::Vector2 Direction2D(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector2 d{to.x - from.x, to.y - from.y};
    return d.magnitude() < 0.00001f ? engine::Vector2::zero() : d.normalized();
}

}  // namespace

float Player::m_angleLaserGun() const {
    if (!m_activeFight) return 180.0f;
    return AngleOf(m_aimRootWorldPosition(), m_aimWorldPosition());
}

float Player::m_angleLaserGunAutoFire() const {
    if (m_activeFight) return AngleOf(m_aimRootWorldPosition(), m_aimWorldPosition());
    return AngleOf(m_centerRootWorldPosition(), m_aimRootWorldPosition());
}

bool Player::m_hasRangeAutoFight() const {
    const std::optional<WeaponInfo> weapon = Weapon(CurrentWeapon());
    const engine::GameObject* marker = m_aimAnim.Get();
    if (!weapon || !marker) return false;
    const engine::Vector3 head = GetGunHead(Direction2D(m_centerRootWorldPosition(), m_target()));
    const engine::Vector3 at = marker->transform().position();
    return weapon->range >= engine::Vector2(at.x - head.x, at.y - head.y).magnitude();
}

engine::Vector3 Player::GetGunHead(engine::Vector2 direction) const {
    const engine::Vector3 gun = m_aimRootWorldPosition();
    if (direction.magnitude() < 0.00001f) return gun;
    const engine::Vector2 unit = direction.normalized();
    return {gun.x + unit.x, gun.y + unit.y, gun.z};
}

void Player::AimTarget(engine::Vector2 point) {
    engine::SkeletonAnimation* spine = m_spine.Get();
    engine::Bone* bone = m_aimBone.Get();
    if (!spine || !bone || !spine->skeleton()) return;
    const engine::Vector3 local = spine->transform().InverseTransformPoint({point.x, point.y, 0.0f});
    const engine::Vector2 wanted{local.x * spine->skeleton()->scaleX, local.y * spine->skeleton()->scaleY};
    const engine::Vector2 old = bone->localPosition();
    bone->SetLocalPosition({old.x + (wanted.x - old.x) * AIM_LAG, old.y + (wanted.y - old.y) * AIM_LAG});
}

void Player::UpdateTarget(ObjectBase* target) {
    m_aimTargetObject = engine::Ref<ObjectBase>(target);
    if (MainModel::IsAutoFire()) m_activeFight = target != nullptr;
    if (!target) {
        GameExtension::SetActive(m_aimAnim, false);
        if (MainModel::IsAutoFire()) {
            StopCoroutine(m_delaySetHasTargetFalseCoroutine);
            m_delaySetHasTargetFalseCoroutine = StartCoroutine(IDelaySetHasTargetFalse());
        }
        return;
    }
    GameExtension::SetActive(m_aimAnim, true);
    if (engine::GameObject* marker = m_aimAnim.Get()) {
        auto* skeleton = marker->GetComponent<engine::SkeletonAnimation>();
        if (skeleton && skeleton->state())
            skeleton->state()->SetAnimation(0, target->isBigObject ? "big_target" : "small_target", false);
    }
    if (MainModel::IsAutoFire()) SetAnimatorBool(StateParam::IS_HAS_TARGET, true);
}

engine::Routine Player::IDelaySetHasTargetFalse() {
    co_await engine::WaitSeconds(HAS_TARGET_FALSE_DELAY);
    if (!m_aimTargetObject) SetAnimatorBool(StateParam::IS_HAS_TARGET, false);
}

void Player::Update() {
    if (isDead()) return;
    if (MainModel::IsHelicopter()) {
        if (m_aimBone) HelicopterController::UpdateLaserGun(m_aimRootWorldPosition(), m_angleLaserGun());
        return;
    }
    const engine::Vector3 target = m_target();
    AimTarget({target.x, target.y});
    const bool hasTarget = static_cast<bool>(m_aimTargetObject);
    if (hasTarget) {
        GameExtension::SetActive(m_aimAnim, true);
        if (engine::GameObject* marker = m_aimAnim.Get()) marker->transform().SetPosition(target);
    }
    if (MainModel::IsAutoFire()) {
        AutoFireController::UpdateLaserGun(m_aimRootWorldPosition(), m_angleLaserGunAutoFire());
        if (hasTarget) CheckAutoFire();
        return;
    }
    if (hasTarget) {
        if (!m_activeAutoFight && m_autoFight && m_hasRangeAutoFight()) {
            m_activeAutoFight = true;
            GameController::ActiveAutoFight(true);
        }
        return;
    }
    GameExtension::SetActive(m_aimAnim, false);
    if (m_activeAutoFight && m_autoFight) {
        m_activeAutoFight = false;
        GameController::ActiveAutoFight(false);
    }
}

void Player::OnAim(engine::Vector3 target) {
    if (!MainModel::IsHelicopter()) return;
    m_targetMouse = {target.x, target.y};
    AimTarget(m_targetMouse);
}

void Player::OnAutoFight(bool autoFire) {
    m_autoFight = autoFire;
    m_activeAutoFight = false;
    GameController::ActiveAutoFight(false);
}

void Player::CheckAutoFire() {
    if (m_isWaitingFire) return;
    SetAnimatorBool(StateParam::IS_FIRE, true);
    m_isWaitingFire = true;
}

// ---- Firing ------------------------------------------------------------------------------------

void Player::OnFight(bool active) {
    if (m_lock || IsAnimatorBool(StateParam::IS_DEAD) || IsAnimatorBool(StateParam::IS_FINISH)) return;
    if (active && IsAnimatorBool(StateParam::IS_RELOAD)) return;
    // A release while firing leaves "IsFire" to IFire at the end of the pass.
    if (!m_activeFight) SetAnimatorBool(StateParam::IS_FIRE, active);
    m_activeFight = active;
}

void Player::OnAnimStart(engine::TrackEntry& entry) {
    if (entry.animationName() != ANIM_FIGHT) return;
    const std::optional<WeaponInfo> weapon = Weapon(CurrentWeapon());
    if (!weapon) return;
    float scale = entry.animationEnd * weapon->fireSpeed;
    if (MainModel::IsAutoFire())
        scale *= (1.0f + AutoFireModel::GetBooster(BoosterType::FastShot) / 100.0f) * m_attackSpeedBonus;
    entry.timeScale = scale;
}

void Player::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (entry.animationName() != ANIM_FIGHT) return;
    const std::optional<WeaponInfo> weapon = Weapon(CurrentWeapon());
    if (!weapon) return;
    if (isChangeCharacter) {
        entry.timeScale = entry.animationEnd * weapon->fireSpeed;
        isChangeCharacter = false;
    }
    if (event.name != "begin") return;
    StopCoroutine(m_fireTimer);
    const float remaining =
        entry.timeScale > 0.0f ? (entry.animationEnd - entry.AnimationTime()) / entry.timeScale : 0.0f;
    m_fireTimer = StartCoroutine(IFire(remaining));
    if (MainModel::IsAutoFire()) {
        CreateAutoFireBullet(*weapon);
    } else {
        CreateBullet(*weapon);
    }
    if (MainModel::IsHelicopter() || MainModel::IsAutoFire()) return;
    const auto ammo = MainModel::currentAmmoWeapon.find(MainModel::defaultWeapon);
    if (ammo != MainModel::currentAmmoWeapon.end())
        GameController::UpdateAmmoWeapon(MainModel::defaultWeapon, ammo->second - 1);
}

engine::Routine Player::IFire(float time) {
    co_await engine::WaitSeconds(time);
    if (!m_activeFight) SetAnimatorBool(StateParam::IS_FIRE, false);
    if (!MainModel::IsAutoFire()) co_return;
    SetAnimatorBool(StateParam::IS_FIRE, false);
    co_await engine::WaitSeconds(2.0f * time * (1.0f - AutoFireModel::GetBooster(BoosterType::FastShot) / 100.0f));
    m_isWaitingFire = false;
}

std::vector<float> Player::VolleyAngles(float baseAngle, int rays, float spread) {
    std::vector<float> angles;
    if (rays <= 0) return angles;
    if (rays == 1) return {baseAngle};
    const float step = spread / static_cast<float>(rays - 1);
    for (int i = 0; i < rays; ++i)
        angles.push_back(baseAngle + step * static_cast<float>(rays - 1 - i) - spread / 2.0f);
    return angles;
}

std::vector<float> Player::ParallelOffsets(int extra) {
    std::vector<float> offsets;
    if (extra < 0) return offsets;
    const bool odd = extra % 2 == 1;
    float s = odd ? 0.25f : 0.0f;
    int c = odd ? 2 : 1;
    float sign = 1.0f;
    for (int i = 0; i <= extra; ++i) {
        offsets.push_back(s * sign);
        sign = -sign;
        if (c > 1) {
            --c;
        } else {
            c = 2;
            s += 0.5f;
        }
    }
    return offsets;
}

std::vector<float> Player::SpreadAngles(float baseAngle, int levels) {
    std::vector<float> angles;
    const int count = 2 * levels;
    if (count < 2) return angles;
    const float spacing = static_cast<float>(count) * 45.0f / static_cast<float>(count - 1);
    for (int k = count - 1; k >= 0; --k)
        angles.push_back(baseAngle + spacing * static_cast<float>(k) - static_cast<float>(count) * 45.0f / 2.0f);
    return angles;
}

engine::GameObject* Player::MakeBullet(float angle, engine::Vector3 offset, engine::Vector2& direction) {
    if (m_bulletSample.empty()) return nullptr;
    std::string error;
    engine::GameObject* bullet = engine::AssetCatalog::Main().Instantiate(m_bulletSample, nullptr, &error);
    if (!bullet) {
        engine::Log::Warning("Player: cannot make the bullet '" + m_bulletSample + "': " + error);
        return nullptr;
    }
    bullet->SetActive(true);
    bullet->transform().SetParent(m_layerEffect.Get(), true);
    bullet->transform().SetLocalScale(engine::Vector3::one());
    const float radians = angle * engine::Mathf::DEG_2_RAD;
    direction = {std::cos(radians), std::sin(radians)};
    bullet->transform().SetLocalRotationZ(angle);
    engine::Vector3 at = GetGunHead(direction) + offset;
    at.z = 0.0f;
    bullet->transform().SetPosition(at);
    ++m_bulletsFired;
    return bullet;
}

void Player::CreateBullet(const WeaponInfo& weapon) {
    const engine::Vector3 aim =
        MainModel::IsHelicopter() ? engine::Vector3{m_targetMouse.x, m_targetMouse.y, 0.0f} : m_target();
    const engine::Vector3 center = m_centerRootWorldPosition();
    const engine::Vector2 base = Direction2D(center, aim);
    const float angle = std::atan2(base.y, base.x) * engine::Mathf::RAD_2_DEG;
    for (float rayAngle : VolleyAngles(angle, weapon.rays, weapon.angle)) {
        engine::Vector2 direction;
        engine::GameObject* bullet = MakeBullet(rayAngle, engine::Vector3::zero(), direction);
        if (PlayerBullet* flight = bullet ? bullet->GetComponent<PlayerBullet>() : nullptr)
            flight->Init(direction, weapon);
    }
    PlayFireClip(weapon.id);
}

void Player::PlayFireClip(int weapon) {
    ConfigLoader* config = ConfigLoader::instance.Get();
    const std::string clip = config ? config->games.GetBulletClipFire(weapon) : std::string();
    if (!clip.empty()) SoundManager::PlaySound3D(clip, SOUND_DISTANCE, false, Position2D());
}

void Player::CreateAutoFireBullet(const WeaponInfo& weapon) {
    const engine::Vector2 base = Direction2D(m_centerRootWorldPosition(), m_target());
    const float angle = std::atan2(base.y, base.x) * engine::Mathf::RAD_2_DEG;
    const int multi = static_cast<int>(AutoFireModel::GetBooster(BoosterType::MultiShot));
    if (multi >= 0) StartCoroutine(IShootWithBooster(weapon, angle, multi + 1));
    if (AutoFireModel::GetBooster(BoosterType::SpreadShot) > 0.0f) OtherRayShoot(weapon, angle);
    PlayFireClip(weapon.id);
}

engine::Routine Player::IShootWithBooster(WeaponInfo weapon, float angle, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await engine::WaitSeconds(MULTI_SHOT_INTERVAL);
        MainRayShoot(weapon, angle);
    }
}

// The auto-fire mode's template carries the auto-fire bullet; a level whose template carries
// the plain player bullet still fires, with the shot's percentage taken off the damage.
void Player::InitAutoFireShot(engine::GameObject* bullet, engine::Vector2 direction, const WeaponInfo& weapon,
                              int percent) {
    if (!bullet) return;
    if (auto* shot = bullet->GetComponent<PlayerBulletAutoFire>()) {
        shot->Init(weapon, percent, m_aimTargetObject.Get());
    } else if (auto* flight = bullet->GetComponent<PlayerBullet>()) {
        WeaponInfo share = weapon;
        share.damage = weapon.damage * percent / 100;
        flight->Init(direction, share);
    }
}

void Player::MainRayShoot(const WeaponInfo& weapon, float angle) {
    const int extra = static_cast<int>(AutoFireModel::GetBooster(BoosterType::DoubleShot));
    const int percent = extra > 0 ? 75 : 100;
    const float radians = (angle + 90.0f) * engine::Mathf::DEG_2_RAD;
    const engine::Vector3 up{std::cos(radians), std::sin(radians), 0.0f};
    for (float s : ParallelOffsets(extra)) {
        engine::Vector2 direction;
        InitAutoFireShot(MakeBullet(angle, up * s, direction), direction, weapon, percent);
    }
}

void Player::OtherRayShoot(const WeaponInfo& weapon, float angle) {
    for (float a : SpreadAngles(angle, static_cast<int>(AutoFireModel::GetBooster(BoosterType::SpreadShot)))) {
        engine::Vector2 direction;
        InitAutoFireShot(MakeBullet(a, engine::Vector3::zero(), direction), direction, weapon, 50);
    }
}

// ---- Ammunition --------------------------------------------------------------------------------

void Player::OnUpdateAmmoWeapon(int weapon, int ammo) {
    if (MainModel::IsHelicopter()) return;
    MainModel::currentAmmoWeapon[weapon] = ammo;
    if (ammo <= 0) GameController::ReloadAmmoWeapon();
}

void Player::OnReloadAmmo() {
    if (MainModel::IsHelicopter()) return;
    GameExtension::SetActive(m_reload, true);
    SetAnimatorBool(StateParam::IS_RELOAD, true);
    SoundManager::PlaySound3D(GameConstant::AUDIO_RELOAD_BULLET, SOUND_DISTANCE, false, Position2D());
}

void Player::OnReaload(bool reload) {
    if (MainModel::IsHelicopter()) return;
    GameExtension::SetActive(m_reload, reload);
    SetAnimatorBool(StateParam::IS_RELOAD, reload);
}

void Player::OnReloadIcon(bool shown) {
    if (MainModel::IsHelicopter()) return;
    GameExtension::SetActive(m_reload, shown);
}

// ---- Boosts ------------------------------------------------------------------------------------

void Player::OnActiveMagnet() {
    GameExtension::SetActive(m_magnet, true);
    SetAnimatorBool(StateParam::IS_MAGNET, true);
}

// The boss's offers are engine objects that are also a BoostOffer; anything else marks nothing.
void Player::OnUseBoostItem(engine::Object* item) {
    const auto* offer = dynamic_cast<const BoostOffer*>(item);
    if (!offer) return;
    if (offer->kind == BoostOffer::Kind::Damage) {
        m_boostDamage = true;
    } else {
        m_boostHealth = true;
    }
}

void Player::OnBoostItem() {
    Lock();
    if (m_boostDamage) {
        StartCoroutine(IBoostItemDamage());
    } else if (m_boostHealth) {
        StartCoroutine(IBoostItemHealth());
    } else {
        UnLock();
        GameController::ReadyPlay();
    }
}

engine::Routine Player::IBoostItemDamage() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_BOOST_DAMAGE, SOUND_DISTANCE, false, Position2D());
    if (engine::GameObject* effect = m_effectBoostDamage.Get()) {
        effect->transform().SetParent(transform().parent(), true);
        effect->SetActive(true);
    }
    co_await engine::WaitSeconds(BOOST_SECONDS);
    if (m_boostHealth) {
        StartCoroutine(IBoostItemHealth());
    } else {
        DestroyBoostEffect();
    }
}

engine::Routine Player::IBoostItemHealth() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_BOOST_HEALTH, SOUND_DISTANCE, false, Position2D());
    if (engine::GameObject* effect = m_effectBoostHealth.Get()) {
        effect->transform().SetParent(transform().parent(), true);
        effect->SetActive(true);
    }
    co_await engine::WaitSeconds(BOOST_SECONDS);
    DestroyBoostEffect();
}

void Player::DestroyBoostEffect() {
    UnLock();
    GameController::ReadyPlay();
    m_boostDamage = m_boostHealth = false;
    if (engine::GameObject* effect = m_effectBoostDamage.Get()) engine::Destroy(effect);
    if (engine::GameObject* effect = m_effectBoostHealth.Get()) engine::Destroy(effect);
}

void Player::OnUseBoosterChallenge(const ChallengeController::BoosterValues& boosters) {
    BoosterChallenege& b = MainModel::boosterChallenge;
    for (const auto& [type, value] : boosters) {
        if (type == BoosterType::DamageUp) {
            b.isDamageUp = true;
            b.damageUp += value;
        } else if (type == BoosterType::HealOnKill) {
            b.isHealOnKill = true;
            b.percentHealOnKill = value;
        } else {
            b.isHeal = true;
            b.percentHeal = value;
        }
    }
    if (b.isDamageUp) ChallengeController::BoosterDamageUp(true, b.damageUp);
    if (b.isHealOnKill) ChallengeController::BoosterHealOnKill(true);
    if (b.isHeal) ChallengeController::BoosterHeal(true, b.percentHeal);
    const int first = b.isDamageUp ? 0 : b.isHealOnKill ? 1 : b.isHeal ? 2 : -1;
    if (first >= 0) StartCoroutine(IBoostChallenge(first));
}

// The challenge boosters show one after the other: damage up, heal on kill, heal.
engine::Routine Player::IBoostChallenge(int first) {
    BoosterChallenege& b = MainModel::boosterChallenge;
    struct Step {
        bool BoosterChallenege::*flag;
        const char* sound;
        engine::Ref<engine::GameObject>* effect;
    };
    const Step steps[] = {
        {&BoosterChallenege::isDamageUp, GameConstant::AUDIO_BOSS_BOOST_DAMAGE, &m_effectDamageUp},
        {&BoosterChallenege::isHealOnKill, GameConstant::AUDIO_BOSS_BOOST_HEALTH, &m_effectHealOnKill},
        {&BoosterChallenege::isHeal, GameConstant::AUDIO_BOSS_BOOST_HEALTH, &m_effectHeal}};
    for (int i = first; i < 3; ++i) {
        if (i > first && !(b.*steps[i].flag)) continue;
        SoundManager::PlaySound3D(steps[i].sound, SOUND_DISTANCE, false, Position2D());
        GameExtension::SetActive(*steps[i].effect, true);
        b.*steps[i].flag = false;
        co_await engine::WaitSeconds(BOOST_SECONDS);
    }
    DestroyBoostEffectChallenge();
}

void Player::DestroyBoostEffectChallenge() {
    MainModel::boosterChallenge.percentHeal = 0.0f;
    GameExtension::SetActive(m_effectDamageUp, false);
    GameExtension::SetActive(m_effectHealOnKill, false);
    GameExtension::SetActive(m_effectHeal, false);
}

void Player::OnBoostHealOnKill() {
    const float percent = MainModel::boosterChallenge.percentHealOnKill;
    if (percent == 0.0f) return;
    GameController::UpdateHealth(static_cast<int>(percent / 100.0f * static_cast<float>(MainModel::maxHealth)), "", "");
}

void Player::OnUpdateBoosterEffect(const AutoFireController::BoosterValues& boosters) {
    StartCoroutine(IShowBoosterEffect(boosters));
}

engine::Routine Player::IShowBoosterEffect(AutoFireController::BoosterValues boosters) {
    for (const auto& [type, value] : boosters) {
        const BoosterCategoryType category = AutoFireModel::CheckBoosterCategoryType(type);
        if (category == BoosterCategoryType::Other) continue;
        const bool heal = category == BoosterCategoryType::Healing;
        engine::Ref<engine::GameObject>& effect = heal ? m_effectHeal : m_effectDamageUp;
        SoundManager::PlaySound3D(heal ? GameConstant::AUDIO_BOSS_BOOST_HEALTH : GameConstant::AUDIO_BOSS_BOOST_DAMAGE,
                                  SOUND_DISTANCE, false, Position2D());
        GameExtension::SetActive(effect, true);
        co_await engine::WaitSeconds(BOOST_SECONDS);
        GameExtension::SetActive(effect, false);
    }
}

// ---- Win walk ----------------------------------------------------------------------------------

void Player::OnDoorWin(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint) {
    m_finishPoint = {finishPoint.x, finishPoint.y, 0.0f};
    StartCoroutine(WaitingFinish(startFinishPoint));
}

engine::Routine Player::WaitingFinish(engine::Vector2 start) {
    while (!IsAnimatorBool(StateParam::IS_GROUNDED)) co_await engine::WaitFrames(1);
    GameController::StopPlayer(true);
    CharacterController2D* body = m_controller.Get();
    if (body) {
        body->Stop(false);
        body->FakeMove(transform().position().x < start.x ? 1 : -1);
    }
    const engine::Vector2 here = Position2D();
    const float seconds = (start - here).magnitude() * WALK_SECONDS_PER_UNIT;
    engine::TransformTweens::DOMove(transform(), {start.x, start.y, 0.0f}, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { WalkDone(); });
}

void Player::WalkDone() {
    if (CharacterController2D* body = m_controller.Get()) body->Stop(false);
    if (m_openDoorToStop) {
        GameController::PlayerInHome(this);
    } else {
        OnPlayerWin();
    }
}

void Player::OnPlayerWin() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_COMPLETE, SOUND_DISTANCE, false, Position2D());
    GameController::StopPlayer(true);
    StartCoroutine(IPlayerWin());
}

engine::Routine Player::IPlayerWin() {
    co_await engine::WaitSeconds(WIN_DELAY);
    if (MainModel::IsAutoFire()) SoundManager::PlaySound(GameConstant::AUDIO_TELEPORT_EXIT, false, false);
    if (!m_openDoorToStop) {
        engine::SkeletonAnimation* spine = m_spine.Get();
        engine::TrackEntry* win =
            spine && spine->state() ? spine->state()->SetAnimation(0, ANIM_FINISH, false) : nullptr;
        const float length = win ? win->duration() : 0.0f;
        engine::TransformTweens::DOMove(transform(), m_finishPoint, length).SetEase(engine::Ease::InExpo);
        co_await engine::WaitSeconds(length);
    }
    if (!MainModel::levelResult || MainModel::levelResult->isReplay) co_return;
    // A level completes once, however many exits announce the win.
    if (m_winDone) co_return;
    m_winDone = true;
    SetAnimatorBool(StateParam::IS_MAGNET, false);
    SetAnimatorBool(StateParam::IS_FINISH, true);
    GameController::Finish(transform().position(), transform().position());
    GameController::CompleteLevel(CompleteAction::Home);
}

// ---- Helicopter and teleport -------------------------------------------------------------------

void Player::OnInitHelicopter() { GameController::StopPlayer(false); }

void Player::OnReadyHelicopter() {
    if (CharacterController2D* body = m_controller.Get()) body->FreezeX();
    GameController::ResumePlayer();
    GameExtension::SetActive(m_lineLaserGun, true);
}

void Player::OnFinishHelicopter() {
    if (engine::SkeletonAnimation* spine = m_spine.Get()) spine->SetMeshVisible(false);
    GameController::StopPlayer(false);
    const bool x2 = MainModel::GetMapLevel() - 1 == RemoteConfig::levelShowX2Reward;
    OnFinishHelicopterAction(x2 ? CompleteAction::NextLevel : CompleteAction::Home);
}

void Player::OnFinishHelicopterAction(CompleteAction action) {
    StartCoroutine(IWaitingHelicopterFinish(HELICOPTER_FINISH_SECONDS, action));
}

void Player::OnHelicopterWin() { OnFinishHelicopterAction(CompleteAction::NextLevel); }

engine::Routine Player::IWaitingHelicopterFinish(float duration, CompleteAction action) {
    co_await engine::WaitSeconds(duration);
    SetAnimatorBool(StateParam::IS_MAGNET, false);
    SetAnimatorBool(StateParam::IS_FINISH, true);
    GameController::Finish(transform().position(), transform().position());
    GameController::CompleteLevel(action);
}

void Player::OnMaskTransitionTeleport(engine::Vector3, float) {
    if (CharacterController2D* body = m_controller.Get()) {
        body->m_activeMoveLeft = body->m_activeMoveRight = false;
        body->FreezeX();
        body->LockInput();
    }
}

void Player::OnMaskTeleClosed(engine::Vector3 destination) {
    transform().SetPosition(destination);
    if (CharacterController2D* body = m_controller.Get()) {
        body->m_activeMoveLeft = body->m_activeMoveRight = true;
        body->UnFreezeX();
        body->UnLockInput();
    }
}

// ---- Helpers -----------------------------------------------------------------------------------

// The skeleton's placeholder look (a sprite on the skeleton's object) shows and hides with it.
void Player::SetMeshVisible(bool visible) {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (!spine) return;
    spine->SetMeshVisible(visible);
    if (auto* sprite = spine->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(visible);
}

engine::GameObject* Player::Spawn(const std::string& address, engine::Transform* under,
                                  engine::Vector3 position) const {
    if (address.empty()) return nullptr;
    std::string error;
    engine::GameObject* object = engine::AssetCatalog::Main().Instantiate(address, under, &error);
    if (!object) return nullptr;
    object->transform().SetPosition(position);
    object->SetActive(true);
    return object;
}

void Player::SetAnimatorBool(const char* name, bool value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(name, value);
}

bool Player::IsAnimatorBool(const char* name) const {
    const engine::Animator* animator = m_animator.Get();
    return animator && animator->GetBool(name);
}

void Player::SetAnimatorTrigger(const char* name) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(name);
}

engine::Vector2 Player::Position2D() const {
    const engine::Vector3 at = transform().position();
    return {at.x, at.y};
}

}  // namespace game
