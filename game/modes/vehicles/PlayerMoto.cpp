/*
 * Turns hub, input and bike events into the rider's animation, sounds, effects, stomp hit-box and
 * shots, and turns lost health or a finished ride into the level's result. Awake registers the
 * rider and subscribes; a few frames after Start the skeleton is hooked, which aiming and the
 * drive animation depend on. Zero health goes out through MotoController::FailedMission and is
 * handled in OnFailedMission; OnFinish handles the win. The animator's flags double as state:
 * Immortal, OnJump and OnFight read them back. OnFight starts a shot, and IShotCooldown holds back
 * the next one.
 */
#include "game/modes/vehicles/PlayerMoto.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/core/Player.h"
#include "game/core/PlayerBullet.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/moto/MotoController.h"
#include "game/modes/vehicles/AutoMoveMoto.h"
#include "game/modes/vehicles/CharacterMoto2D.h"
#include "game/modes/vehicles/MotoParam.h"

namespace game {

namespace {

/// The hand bone sits this far below the line the gun aims along.
constexpr engine::Vector3 HAND_RAISE{0.0f, 0.03f, 0.0f};
// A shorter vector counts as having no direction, so that it is not normalized by a length close
// to zero.
constexpr float MIN_AIM_LENGTH = 0.00001f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

engine::Vector2 Unit(engine::Vector2 v) {
    return v.magnitude() > MIN_AIM_LENGTH ? v.normalized() : engine::Vector2::zero();
}

}  // namespace

void PlayerMoto::Fields(engine::FieldVisitor& v) {
    AnimationHandler::Fields(v);
    v.Field("m_immortalTime", m_immortalTime);
    v.Field("m_damageJump", m_damageJump);
    v.Field("m_animator", m_animator);
    v.Field("m_characterMoto2D", m_characterMoto2D);
    v.Field("m_autoMove", m_autoMove);
    v.Field("m_effectBuffHp", m_effectBuffHp);
    v.Field("m_effectSmoke", m_effectSmoke);
    v.Field("m_bulletSample", m_bulletSample);
    v.Field("m_attackJump", m_attackJump);
    v.Field("m_explosionDestroy", m_explosionDestroy);
}

// ---- Creation and first frame ------------------------------------------------------------------

void PlayerMoto::Awake() {
    MainModel::currentRider = engine::Ref<PlayerCharacter>(this);
    // Bullets are parented to this layer, so they do not move along with the rider.
    if (engine::GameObject* effect = engine::GameObject::FindWithTag(GameConstant::TAG_EFFECT_INGAME))
        m_layerEffect = effect->transform();
    m_activeFight = m_fighting = m_dead = false;
    // The smoke counts as shown at first: the first report of leaving the ground hides it, and
    // ground reports before that change nothing.
    m_activeSmoke = true;
    Subscribe();
}

void PlayerMoto::Start() {
    m_soundsHurt = {GameConstant::AUDIO_FEMALE_HURT_1, GameConstant::AUDIO_FEMALE_HURT_2};
    if (engine::GameObject* sound = SoundManager::PlaySound3D(GameConstant::AUDIO_ENGINE_LOOP, ENGINE_SOUND_DISTANCE,
                                                              true, transform().position())) {
        // The loop is made a child of the bike, so its sound travels with it.
        sound->transform().SetParent(&transform(), true);
        m_soundEngineMoto = *sound;
    }
    StartCoroutine(IStartSkeleton());
}

// Finds what the other methods need from the skeleton. Until it has run, OnDrive has no track
// entry to scale and BoneWorld answers with the rider's own position.
engine::Routine PlayerMoto::IStartSkeleton() {
    co_await engine::WaitFrames(3);
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (!spine || !spine->state()) co_return;
    spine->state()->start.Add(this, &PlayerMoto::OnAnimStart);
    // Tells Unsubscribe that the start handler was really added; a rider destroyed during the wait
    // has none to remove.
    m_skeletonHooked = true;
    if (engine::TrackEntry* drive = spine->state()->GetCurrent(DRIVE_TRACK)) m_trackDrive = *drive;
    m_rootCrossShoot = spine->FindBoneRef("shot_point");
    m_rootHandShoot = spine->FindBoneRef("bone19");
}

// Each line here has its counterpart in Unsubscribe; a handler added to only one of them would
// stay behind after the rider is destroyed.
void PlayerMoto::Subscribe() {
    GameController::updateHealthEvent.Add(this, &PlayerMoto::OnUpdateHp);
    MotoController::onFinishEvent.Add(this, &PlayerMoto::OnFinish);
    MotoController::onFailedEvent.Add(this, &PlayerMoto::OnFailedMission);
    InputController::fightAction.Add(this, &PlayerMoto::OnFight);
    InputController::wheelieAction.Add(this, &PlayerMoto::OnWheelie);
    if (CharacterMoto2D* bike = m_characterMoto2D.Get()) {
        bike->driveEvent.Add(this, &PlayerMoto::OnDrive);
        bike->jumpEvent.Add(this, &PlayerMoto::OnJump);
        bike->groundEvent.Add(this, &PlayerMoto::OnGround);
    }
}

void PlayerMoto::Unsubscribe() {
    GameController::updateHealthEvent.Remove(this, &PlayerMoto::OnUpdateHp);
    MotoController::onFinishEvent.Remove(this, &PlayerMoto::OnFinish);
    MotoController::onFailedEvent.Remove(this, &PlayerMoto::OnFailedMission);
    InputController::fightAction.Remove(this, &PlayerMoto::OnFight);
    InputController::wheelieAction.Remove(this, &PlayerMoto::OnWheelie);
    if (CharacterMoto2D* bike = m_characterMoto2D.Get()) {
        bike->driveEvent.Remove(this, &PlayerMoto::OnDrive);
        bike->jumpEvent.Remove(this, &PlayerMoto::OnJump);
        bike->groundEvent.Remove(this, &PlayerMoto::OnGround);
    }
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (m_skeletonHooked && spine && spine->state()) spine->state()->start.Remove(this, &PlayerMoto::OnAnimStart);
}

// The level's rider goes with the level scene: the saved model no longer names it.
void PlayerMoto::OnDestroy() {
    // Another rider may have registered itself in the meantime; its entry is then left alone.
    if (MainModel::currentRider.Get() == this) MainModel::currentRider.Reset();
    Unsubscribe();
}

// ---- State -------------------------------------------------------------------------------------

CharacterMoto2D* PlayerMoto::CharacterMoto() const { return m_characterMoto2D.Get(); }

AutoMoveMoto* PlayerMoto::AutoMove() const { return m_autoMove.Get(); }

// Once the ride is finished nothing hurts the rider any more: the level is won.
bool PlayerMoto::Immortal() const {
    // With m_immortalTime at 2, a hit at time 10 protects the rider up to, but not including, time
    // 12.
    return IsAnimatorBool(MotoParam::IS_FINISH) || engine::Time::time - m_startImmortal < m_immortalTime;
}

int PlayerMoto::CurrentWeapon() { return MainModel::currentWeapon(); }

bool PlayerMoto::stomping() const {
    const engine::GameObject* box = m_attackJump.Get();
    return box && box->activeSelf();
}

// ---- Health, wreck and finish ------------------------------------------------------------------

void PlayerMoto::OnUpdateHp(float remainHp, bool isPlus) {
    // A report that is not a heal restarts the time window that Immortal measures.
    if (!isPlus) m_startImmortal = engine::Time::time;
    // Death skips the hurt sound and the Hit trigger. The failure goes through the hub, so the
    // pacing and the other listeners learn of it too.
    if (remainHp <= 0.0f) {
        MotoController::FailedMission();
        return;
    }
    if (isPlus) {
        // Switched off first, so that an effect still showing from an earlier heal starts again.
        SetActive(m_effectBuffHp, false);
        SetActive(m_effectBuffHp, true);
        return;
    }
    const std::string& sound =
        m_soundsHurt[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_soundsHurt.size())))];
    SoundManager::PlaySound3D(sound, HURT_SOUND_DISTANCE, false, transform().position());
    SetAnimatorTrigger(MotoParam::HIT);
}

void PlayerMoto::OnFailedMission() {
    // The failure may be announced more than once, for example by further health reports at zero;
    // the level must fail and the wreck start only once.
    if (m_dead) return;
    m_dead = true;
    SetAnimatorBool(MotoParam::IS_DEAD, true);
    GameController::StopPlayer(false);
    GameController::FailLevel();
    StartCoroutine(IDeath());
    // The engine sound loops and would play on through the wreck.
    if (engine::GameObject* sound = m_soundEngineMoto.Get()) engine::Destroy(sound);
}

engine::Routine PlayerMoto::IDeath() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_HELICOPTER_EXPLOSION_MULTI, EXPLOSION_SOUND_DISTANCE, false,
                              transform().position());
    for (const engine::Ref<engine::GameObject>& explosion : m_explosionDestroy) SetActive(explosion, true);
    if (engine::SkeletonAnimation* spine = m_spine.Get()) {
        spine->SetMeshVisible(false);
        // The skeleton's placeholder look (a sprite on its object) goes with it.
        if (auto* sprite = spine->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    }
    // Leaves the explosions on screen for a while before the level is left.
    co_await engine::WaitSeconds(DEATH_SECONDS);
    // Left meanwhile, or restarting from the pause menu: the level is already on its way out.
    if (!MainModel::levelResult || MainModel::levelResult->isReplay) co_return;
    GameController::Quit(QuitGameReason::Fail);
}

void PlayerMoto::OnFinish() {
    // This flag does more than animate: Immortal, OnJump and OnFight read it, so from here on the
    // rider takes no harm and starts no new stomp or shot.
    SetAnimatorBool(MotoParam::IS_FINISH, true);
    StartCoroutine(IFinish());
}

engine::Routine PlayerMoto::IFinish() {
    co_await engine::WaitSeconds(FINISH_SECONDS);
    // Read after the wait, because the bike rides on in the meantime.
    const engine::Vector3 at = transform().position();
    GameController::Finish(at, at);
    GameController::CompleteLevel(CompleteAction::NextLevel);
}

// ---- Bike events -------------------------------------------------------------------------------

void PlayerMoto::OnDrive(float speed) {
    // The animation follows the reported speed: 1 plays it at its normal rate, 2 at double rate
    // and 0 holds it still.
    if (engine::TrackEntry* drive = m_trackDrive.Get()) drive->timeScale = speed;
}

void PlayerMoto::OnJump() {
    if (IsAnimatorBool(MotoParam::IS_DEAD) || IsAnimatorBool(MotoParam::IS_FINISH)) return;
    // A new jump replaces the timer of the one before; otherwise the old timer would switch the
    // box off in the middle of the new stomp.
    StopCoroutine(m_attackJumpTimer);
    m_attackJumpTimer = StartCoroutine(IAttackJump());
}

engine::Routine PlayerMoto::IAttackJump() {
    SetStomp(true);
    const CharacterMoto2D* bike = m_characterMoto2D.Get();
    // The box stays on through the rise, until the bike starts to fall, and then for
    // STOMP_AFTER_FALL seconds more. The bike is fetched again each frame because it may be
    // destroyed during the wait; the loop then ends.
    while (bike && !bike->isFalling) {
        co_await engine::NextFrame();
        bike = m_characterMoto2D.Get();
    }
    co_await engine::WaitSeconds(STOMP_AFTER_FALL);
    // OnWheelie reads this handle; once it is empty, the button alone decides whether the box is
    // on.
    m_attackJumpTimer = {};
    SetStomp(false);
}

void PlayerMoto::OnGround(bool grounded) {
    const CharacterMoto2D* bike = m_characterMoto2D.Get();
    // Smoke returns only on ground and with the wheelie lock off, while leaving the ground hides
    // it in either case. m_activeSmoke limits the switching to real changes. Without a bike the
    // lock counts as off.
    if (grounded && !m_activeSmoke && !(bike && bike->lockWheelie)) {
        SetActive(m_effectSmoke, true);
        m_activeSmoke = true;
    } else if (!grounded && m_activeSmoke) {
        SetActive(m_effectSmoke, false);
        m_activeSmoke = false;
    }
}

// The input reports the wheelie every frame: the hit-box follows the button, and stays on while
// a jump's stomp runs.
void PlayerMoto::OnWheelie(bool isWheelie) {
    SetStomp(isWheelie || m_attackJumpTimer.IsRunning());
    SetAnimatorBool(MotoParam::IS_WHEELIE, isWheelie);
}

void PlayerMoto::SetStomp(bool active) {
    engine::GameObject* box = m_attackJump.Get();
    // OnWheelie calls this every frame, so the object is touched only when its state changes.
    if (box && box->activeSelf() != active) box->SetActive(active);
}

void PlayerMoto::Wheelie() { SetAnimatorTrigger(MotoParam::WHEELIE); }

// Sets the playing rate of each animation as it starts: at 0.5 the idle takes twice its length, at
// 2 the jump takes half. The last branch puts the other animations at normal rate.
void PlayerMoto::OnAnimStart(engine::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == ANIM_MOTO_IDLE) {
        entry.timeScale = 0.5f;
    } else if (name == ANIM_MOTO_GROUNDING) {
        entry.timeScale = 0.75f;
    } else if (name == ANIM_MOTO_JUMP_UP) {
        entry.timeScale = 2.0f;
    } else {
        entry.timeScale = 1.0f;
    }
}

// ---- Firing ------------------------------------------------------------------------------------

void PlayerMoto::OnFight(bool active) {
    // In these states the whole report is dropped, press or release, and m_activeFight keeps its
    // last value.
    if (IsAnimatorBool(MotoParam::IS_DEAD) || IsAnimatorBool(MotoParam::IS_FINISH) ||
        IsAnimatorBool(MotoParam::IS_WHEELIE))
        return;
    // A release between two shots has no cool-down left to end the fire pose: it ends here.
    if (!m_activeFight || (!active && !m_fighting)) SetAnimatorBool(MotoParam::IS_FIRE, active);
    // Set before the call, because Shoot fires only while this is true.
    m_activeFight = active;
    Shoot(M_TIME_SHOOT);
}

void PlayerMoto::Shoot(float duration) {
    // A report during the cool-down fires nothing. The end of the cool-down does not fire either,
    // so the next shot needs a new report from the input.
    if (m_fighting || !m_activeFight) return;
    const GameConfigObject* config = ConfigLoader::Games();
    const std::optional<WeaponInfo> weapon = config ? config->GetWeapon(CurrentWeapon()) : std::nullopt;
    // Returns before m_fighting is set; otherwise an unknown weapon would block firing with no
    // cool-down to clear the flag.
    if (!weapon) return;
    m_fighting = true;
    StopCoroutine(m_fireTimer);
    m_fireTimer = StartCoroutine(IShotCooldown(duration));
    CreateBullet(*weapon);
}

engine::Routine PlayerMoto::IShotCooldown(float duration) {
    co_await engine::WaitSeconds(duration);
    // Ends the fire pose if the button was released during the cool-down; while it is held, the
    // pose carries over to the next shot.
    if (!m_activeFight) SetAnimatorBool(MotoParam::IS_FIRE, false);
    m_fighting = false;
}

// The direction runs from the raised hand to the shot point, without z. With the hand at (1, 1)
// and the shot point at (2, 1.03), the raised hand is at (1, 1.03) and the aim is (1, 0).
engine::Vector2 PlayerMoto::AimDirection() const {
    const engine::Vector3 from = BoneWorld(m_rootHandShoot) + HAND_RAISE;
    const engine::Vector3 to = BoneWorld(m_rootCrossShoot);
    return Unit({to.x - from.x, to.y - from.y});
}

// The muzzle lies one unit beyond the shot point: from (2, 1) with a direction of 30 degrees it is
// at about (2.87, 1.5). A zero direction gives the shot point itself.
engine::Vector3 PlayerMoto::GetGunHead(engine::Vector2 direction) const {
    const engine::Vector2 unit = Unit(direction);
    return BoneWorld(m_rootCrossShoot) + engine::Vector3(unit.x, unit.y, 0.0f);
}

void PlayerMoto::CreateBullet(const WeaponInfo& weapon) {
    const engine::Vector2 aim = AimDirection();
    // In degrees, counted from the positive x axis. A zero aim gives angle 0, a shot to the right.
    const float aimAngle = std::atan2(aim.y, aim.x) * engine::Mathf::RAD_2_DEG;
    // One bullet is made for each angle of the volley, spread around the aim by the weapon's ray
    // count and angle.
    for (float angle : Player::VolleyAngles(aimAngle, weapon.rays, weapon.angle)) {
        std::string error;
        engine::GameObject* bullet = engine::AssetCatalog::Main().Instantiate(m_bulletSample, nullptr, &error);
        if (!bullet) {
            engine::Log::Warning("PlayerMoto: cannot make the bullet '" + m_bulletSample + "': " + error);
            // Gives up the rest of the volley and its sound. The cool-down that Shoot has started
            // still runs, so the warning comes at most once per shot.
            return;
        }
        bullet->SetActive(true);
        engine::Transform& shot = bullet->transform();
        shot.SetParent(m_layerEffect.Get(), true);
        // Scale and rotation are relative to the parent, so they are set after it. The position
        // below is in world space.
        shot.SetLocalScale(engine::Vector3::one());
        shot.SetLocalRotationZ(angle);
        const float radians = angle * engine::Mathf::DEG_2_RAD;
        const engine::Vector2 direction{std::cos(radians), std::sin(radians)};
        // Each ray has its own starting point, one unit from the shot point along its own
        // direction, so the bullets of a volley do not start stacked on one spot.
        engine::Vector3 at = GetGunHead(direction);
        at.z = 0.0f;
        shot.SetPosition(at);
        // Comes last, when the bullet already stands at its starting point.
        if (PlayerBullet* flight = bullet->GetComponent<PlayerBullet>()) flight->Init(direction, weapon);
    }
    const GameConfigObject* config = ConfigLoader::Games();
    // Played once per volley, not per bullet; without a configuration or a clip name the shot is
    // silent.
    const std::string clip = config ? config->GetBulletClipFire(weapon.id) : std::string();
    if (!clip.empty()) SoundManager::PlaySound3D(clip, FIRE_SOUND_DISTANCE, false, transform().position());
}

// ---- Helpers -----------------------------------------------------------------------------------

engine::Vector3 PlayerMoto::BoneWorld(const engine::BoneRef& bone) const {
    const engine::SkeletonAnimation* spine = m_spine.Get();
    const engine::Bone* b = bone.Get();
    // Callers need no check of their own: without a skeleton or bone they get the rider's
    // position.
    if (!spine || !b) return transform().position();
    return b->GetWorldPosition(spine->transform());
}

void PlayerMoto::SetAnimatorBool(const char* name, bool value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(name, value);
}

bool PlayerMoto::IsAnimatorBool(const char* name) const {
    const engine::Animator* animator = m_animator.Get();
    // Without an animator every flag reads false, so the checks for death, finish and wheelie then
    // block nothing.
    return animator && animator->GetBool(name);
}

void PlayerMoto::SetAnimatorTrigger(const char* name) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(name);
}

}  // namespace game
