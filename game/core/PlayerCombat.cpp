// The player's aiming, firing and ammunition (the class is in Player.h).
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/core/Player.h"
#include "game/core/PlayerBullet.h"
#include "game/core/PlayerBulletAutoFire.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/frame/StateParam.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

// ---- Aiming ------------------------------------------------------------------------------------

int Player::CurrentWeapon() {
    // Helicopter and auto-fire modes ignore the swap buttons. In the other modes a pressed swap
    // button selects defaultWeapon, even ahead of the challenge weapon.
    if (MainModel::IsHelicopter() || MainModel::IsAutoFire()) return MainModel::currentWeapon();
    if (MainModel::buttonSwap1 || MainModel::buttonSwap2) return MainModel::defaultWeapon;
    return MainModel::IsChallenge() ? MainModel::currentWeaponChallenge() : MainModel::currentWeapon();
}

// Falls back to the object's own position while the skeleton or the bone is missing, so the aiming
// code still gets a point to work with.
engine::Vector3 Player::BoneWorld(const engine::BoneRef& bone) const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
    const engine::Bone* b = bone.Get();
    if (!spine || !b) return transform().position();
    return b->GetWorldPosition(spine->transform());
}

engine::Vector3 Player::m_aimRootWorldPosition() const { return BoneWorld(m_rootAimBone); }
engine::Vector3 Player::m_aimWorldPosition() const { return BoneWorld(m_aimBone); }
engine::Vector3 Player::m_centerRootWorldPosition() const { return BoneWorld(m_rootCenterBone); }

// The skeleton's scaleX carries the facing: with -1 the point lies DEFAULT_AIM_DISTANCE to the
// left of the gun, with 1 to the right.
engine::Vector3 Player::m_aimDefaultTarget() const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
    const float scaleX = spine && spine->skeleton() ? spine->skeleton()->scaleX : 1.0f;
    return m_aimRootWorldPosition() + engine::Vector3{scaleX * DEFAULT_AIM_DISTANCE, 0.0f, 0.0f};
}

ObjectBase* Player::aimTargetObject() const { return m_aimTargetObject.Get(); }

engine::Vector3 Player::m_target() const {
    const ObjectBase* target = m_aimTargetObject.Get();
    if (target && target->center) return target->center->position();
    return m_aimDefaultTarget();
}

namespace {

float AngleOf(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::RAD_2_DEG;
}

// Points that practically coincide give the zero vector instead of dividing by a length near 0;
// the callers' atan2(0, 0) then yields an angle of 0.
engine::Vector2 Direction2D(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector2 d{to.x - from.x, to.y - from.y};
    return d.magnitude() < 0.00001f ? engine::Vector2::zero() : d.normalized();
}

}  // namespace

float Player::m_angleLaserGun() const {
    // At rest the line lies along the way the player faces.
    if (!m_activeFight) return Direction() > 0 ? 0.0f : 180.0f;
    return AngleOf(m_aimRootWorldPosition(), m_aimWorldPosition());
}

// In a fight the line follows the crosshair bone. Without one it runs from the centre root through
// the gun root, so it shows how the arm is held.
float Player::m_angleLaserGunAutoFire() const {
    if (m_activeFight) return AngleOf(m_aimRootWorldPosition(), m_aimWorldPosition());
    return AngleOf(m_centerRootWorldPosition(), m_aimRootWorldPosition());
}

// Measures from the gun head to the aim marker, not to the target object. Update therefore has to
// move the marker onto the target before it asks.
bool Player::m_hasRangeAutoFight() const {
    const std::optional<WeaponInfo> weapon = WeaponOf(CurrentWeapon());
    const engine::GameObject* marker = m_aimAnim.Get();
    if (!weapon || !marker) return false;
    const engine::Vector3 head = GetGunHead(Direction2D(m_centerRootWorldPosition(), m_target()));
    const engine::Vector3 at = marker->transform().position();
    return weapon->range >= engine::Vector2(at.x - head.x, at.y - head.y).magnitude();
}

// The gun head lies one unit from the gun bone along the direction, whatever the direction's
// length: a gun at (2, 3) and a direction of (0, 5) give (2, 4). A zero direction gives the bone
// itself.
engine::Vector3 Player::GetGunHead(engine::Vector2 direction) const {
    const engine::Vector3 gun = m_aimRootWorldPosition();
    if (direction.magnitude() < 0.00001f) return gun;
    const engine::Vector2 unit = direction.normalized();
    return {gun.x + unit.x, gun.y + unit.y, gun.z};
}

// The bone is placed in skeleton space, so the world point is made local and multiplied by the
// skeleton's scale, which undoes a mirrored facing. Each call covers only the share AIM_LAG of the
// remaining way, so the crosshair trails its target.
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
    // In auto-fire mode, having a target is what counts as fighting.
    if (MainModel::IsAutoFire()) m_activeFight = target != nullptr;
    if (!target) {
        GameExtension::SetActive(m_aimAnim, false);
        if (MainModel::IsAutoFire()) {
            // The wait starts afresh with this loss; a timer left from an earlier loss would clear
            // the flag too soon.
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
    // Taking a new target does not stop this routine, so it looks again after the wait and leaves
    // the flag up when there is a target.
    if (!m_aimTargetObject) SetAnimatorBool(StateParam::IS_HAS_TARGET, false);
}

void Player::Update() {
    if (isDead()) return;
    if (MainModel::IsHelicopter()) {
        if (m_aimBone) HelicopterController::UpdateLaserGun(m_aimRootWorldPosition(), m_angleLaserGun());
        return;
    }
    const engine::Vector3 target = m_target();
    // Runs without a target too: m_target then gives the default point ahead, and the gun swings
    // back to it.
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
        // Reports the start of auto-fight once, when the target comes into range. Leaving the
        // range does not end it here; losing the target does, further down.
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

// The stored point is also what CreateBullet fires at in helicopter mode, in place of a target
// object.
void Player::OnAim(engine::Vector3 target) {
    if (!MainModel::IsHelicopter()) return;
    m_targetMouse = {target.x, target.y};
    AimTarget(m_targetMouse);
}

// Both switching on and switching off begin from the inactive state; Update reports auto-fight
// again once a target is in range.
void Player::OnAutoFight(bool autoFire) {
    m_autoFight = autoFire;
    m_activeAutoFight = false;
    GameController::ActiveAutoFight(false);
}

void Player::CheckAutoFire() {
    // The flag stays set until IFire has finished its pause, so calls in the frames between do not
    // start another shot.
    if (m_isWaitingFire) return;
    // One shot: a press and its release at once.
    m_lastPassEnd = -std::numeric_limits<float>::infinity();
    // With the last pass end at minus infinity, this release time counts as later than it.
    // OnAnimEvent therefore lets the coming pass fire even if the target is lost before its
    // "begin" event.
    m_fireReleasedAt = engine::Time::time;
    SetAnimatorBool(StateParam::IS_FIRE, true);
    m_isWaitingFire = true;
}

// ---- Firing ------------------------------------------------------------------------------------

void Player::OnFight(bool active) {
    // The lock and the dead and finish flags hold back releases as well as presses. A reload holds
    // back presses only, so letting go during a reload is still recorded.
    if (m_lock || IsAnimatorBool(StateParam::IS_DEAD) || IsAnimatorBool(StateParam::IS_FINISH)) return;
    if (active && IsAnimatorBool(StateParam::IS_RELOAD)) return;
    // A new press forgets the previous pass. Otherwise a quick tap, released before the old pass
    // end, would be taken for a leftover loop and fire nothing.
    if (active && !m_activeFight) m_lastPassEnd = -std::numeric_limits<float>::infinity();
    if (!active && m_activeFight) m_fireReleasedAt = engine::Time::time;
    // A release while firing leaves "IsFire" to IFire at the end of the pass.
    if (!m_activeFight) SetAnimatorBool(StateParam::IS_FIRE, active);
    m_activeFight = active;
}

void Player::OnAnimStart(engine::TrackEntry& entry) {
    if (entry.animationName() != ANIM_FIGHT) return;
    const std::optional<WeaponInfo> weapon = WeaponOf(CurrentWeapon());
    if (!weapon) return;
    // Makes one pass last 1 / fireSpeed seconds: an animation of 0.5 seconds with a fireSpeed of 4
    // plays at scale 2 and takes 0.25 seconds. In auto-fire mode a FastShot of 50 multiplies the
    // scale by 1.5, and the attack speed bonus comes on top.
    float scale = entry.animationEnd * weapon->fireSpeed;
    if (MainModel::IsAutoFire())
        scale *= (1.0f + AutoFireModel::GetBooster(BoosterType::FastShot) / 100.0f) * m_attackSpeedBonus;
    entry.timeScale = scale;
}

void Player::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (entry.animationName() != ANIM_FIGHT) return;
    const std::optional<WeaponInfo> weapon = WeaponOf(CurrentWeapon());
    if (!weapon) return;
    // Stands before the check of the event name, so the first event after a character change,
    // whatever it is called, brings the running pass to the current weapon's speed.
    if (isChangeCharacter) {
        entry.timeScale = entry.animationEnd * weapon->fireSpeed;
        isChangeCharacter = false;
    }
    if (event.name != "begin") return;
    // On release the pass in progress finishes and fires; a pass that began after the release
    // (the state machine can loop once more before it sees "IsFire" cleared) fires nothing, so a
    // tap shoots one volley.
    if (!m_activeFight && m_fireReleasedAt <= m_lastPassEnd) {
        SetAnimatorBool(StateParam::IS_FIRE, false);
        return;
    }
    // Helicopter and auto-fire shots use no magazine. In the other modes this check comes before
    // the timer and the bullets, so an empty magazine leaves both untouched.
    if (!MainModel::IsHelicopter() && !MainModel::IsAutoFire() && !RoundInMagazine()) return;
    // The timer of the previous pass must not clear "IsFire" in the middle of this one.
    StopCoroutine(m_fireTimer);
    // Turns animation time into real seconds: 0.4 left at a scale of 2 is 0.2 seconds. A scale of
    // 0 or less counts as nothing left and avoids the division.
    const float remaining =
        entry.timeScale > 0.0f ? (entry.animationEnd - entry.AnimationTime()) / entry.timeScale : 0.0f;
    // For a "begin" at 10.0 with 0.2 seconds left this is 10.2. A release at 10.1 lies before it,
    // so the next pass fires nothing.
    m_lastPassEnd = engine::Time::time + remaining;
    m_fireTimer = StartCoroutine(IFire(remaining));
    if (MainModel::IsAutoFire()) {
        CreateAutoFireBullet(*weapon);
    } else {
        CreateBullet(*weapon);
    }
    if (MainModel::IsHelicopter() || MainModel::IsAutoFire()) return;
    // A volley costs one round however many rays it has, and the count stops at 0. A weapon
    // without an entry is not counted.
    const auto ammo = MainModel::currentAmmoWeapon.find(MainModel::defaultWeapon);
    if (ammo != MainModel::currentAmmoWeapon.end())
        GameController::UpdateAmmoWeapon(MainModel::defaultWeapon, std::max(ammo->second - 1, 0));
}

// A weapon without an ammunition entry may fire freely. During a reload the answer is no, without
// asking for a second reload.
bool Player::RoundInMagazine() {
    if (IsAnimatorBool(StateParam::IS_RELOAD)) return false;
    const auto ammo = MainModel::currentAmmoWeapon.find(MainModel::defaultWeapon);
    if (ammo == MainModel::currentAmmoWeapon.end() || ammo->second > 0) return true;
    GameController::ReloadAmmoWeapon();  // an empty magazine that no reload has picked up yet
    return false;
}

engine::Routine Player::IFire(float time) {
    co_await engine::WaitSeconds(time);
    // While the fire button is held the flag stays up and the animation loops into the next pass.
    if (!m_activeFight) SetAnimatorBool(StateParam::IS_FIRE, false);
    if (!MainModel::IsAutoFire()) co_return;
    SetAnimatorBool(StateParam::IS_FIRE, false);
    // The pause shrinks with the booster: for a time of 0.2 seconds it is 0.4 without FastShot and
    // 0.2 with a FastShot of 50. Only after it can CheckAutoFire shoot again.
    co_await engine::WaitSeconds(2.0f * time * (1.0f - AutoFireModel::GetBooster(BoosterType::FastShot) / 100.0f));
    m_isWaitingFire = false;
}

// Spreads the rays evenly around the base angle, highest angle first: 3 rays over 30 degrees
// around 0 give 15, 0 and -15. A single ray is handled apart because the step divides by rays - 1.
std::vector<float> Player::VolleyAngles(float baseAngle, int rays, float spread) {
    std::vector<float> angles;
    if (rays <= 0) return angles;
    if (rays == 1) return {baseAngle};
    const float step = spread / static_cast<float>(rays - 1);
    for (int i = 0; i < rays; ++i)
        angles.push_back(baseAngle + step * static_cast<float>(rays - 1 - i) - spread / 2.0f);
    return angles;
}

// Gives extra + 1 sideways offsets, 0.5 apart and centred on the line of fire: 0 extra gives 0, 1
// gives 0.25 and -0.25, 2 gives 0, -0.5 and 0.5.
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
        // c counts the bullets still to be placed at distance s: two, one on each side, except for
        // a lone one in the centre. After that s moves out by 0.5.
        if (c > 1) {
            --c;
        } else {
            c = 2;
            s += 0.5f;
        }
    }
    return offsets;
}

// Gives two angles per level, symmetric about the base, which no bullet follows itself: around 0,
// level 1 gives 45 and -45, level 2 gives 90, 30, -30 and -90.
std::vector<float> Player::SpreadAngles(float baseAngle, int levels) {
    std::vector<float> angles;
    const int count = 2 * levels;
    if (count < 2) return angles;
    const float spacing = static_cast<float>(count) * 45.0f / static_cast<float>(count - 1);
    for (int k = count - 1; k >= 0; --k)
        angles.push_back(baseAngle + spacing * static_cast<float>(k) - static_cast<float>(count) * 45.0f / 2.0f);
    return angles;
}

// The direction is an output, written only when a bullet is made; on nullptr it keeps the caller's
// value.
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
    // The gun bone's depth is dropped so that bullets fly in the plane z = 0.
    at.z = 0.0f;
    bullet->transform().SetPosition(at);
    ++m_bulletsFired;
    return bullet;
}

void Player::CreateBullet(const WeaponInfo& weapon) {
    const engine::Vector3 aim =
        MainModel::IsHelicopter() ? engine::Vector3{m_targetMouse.x, m_targetMouse.y, 0.0f} : m_target();
    const engine::Vector3 center = m_centerRootWorldPosition();
    // The angle is taken from the centre root, while MakeBullet starts the bullet at the gun head.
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
    // The booster counts repeats on top of the main shot: a MultiShot of 2 fires three times,
    // MULTI_SHOT_INTERVAL apart.
    if (multi >= 0) StartCoroutine(IShootWithBooster(weapon, angle, multi + 1));
    // The spread bullets leave once per shot and are not repeated by MultiShot.
    if (AutoFireModel::GetBooster(BoosterType::SpreadShot) > 0.0f) OtherRayShoot(weapon, angle);
    PlayFireClip(weapon.id);
}

// The weapon is taken by value because the routine lives on across its waits, when a reference to
// the caller's weapon could be dangling. The angle stays that of the first shot, but each repeat
// starts from where the gun is by then.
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
        // Multiplying before dividing keeps the integer result exact up to the last step: 75
        // percent of 10 is 750 / 100, truncated to 7.
        share.damage = weapon.damage * percent / 100;
        flight->Init(direction, share);
    }
}

void Player::MainRayShoot(const WeaponInfo& weapon, float angle) {
    const int extra = static_cast<int>(AutoFireModel::GetBooster(BoosterType::DoubleShot));
    // Parallel bullets carry 75 percent each, so one extra bullet gives 150 percent in total if
    // both hit.
    const int percent = extra > 0 ? 75 : 100;
    // A quarter turn from the line of fire gives the sideways axis, along which the parallel
    // bullets are shifted.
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

// Raising the reload flag makes OnFight refuse presses and RoundInMagazine refuse rounds until
// OnReaload(false) takes it down.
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

// Changes only the icon; the animator's reload flag, and with it the ability to fire, stays as it
// is.
void Player::OnReloadIcon(bool shown) {
    if (MainModel::IsHelicopter()) return;
    GameExtension::SetActive(m_reload, shown);
}

}  // namespace game
