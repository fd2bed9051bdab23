/*
 * Runs a standing laser gunner as two strands. A coroutine paces the idle, aiming and attack
 * poses; the attack animation's events fire the beam, and its completion starts the next round.
 * Meanwhile each physics step applies the facing, pulls the aim bone toward the target and passes
 * the muzzle position and gun angle to the laser control. Both strands act on that same control,
 * so the line follows the gun whichever pose is playing. Death cancels the pending round, ends the
 * physics work and clears the line.
 */
#include "game/modes/play/ObjectMonsterFireLazerWithAiming.h"

#include <cmath>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/frame/MainModel.h"
#include "game/frame/PlayerCharacter.h"
#include "game/frame/SoundManager.h"
#include "game/modes/play/AutoFireMonsterSteps.h"
#include "game/modes/play/MonsterLaserControl.h"
#include "game/modes/play/MonsterStatsEvolution.h"

namespace game {

namespace {
// Shorter aims give no direction.
constexpr float MIN_DIRECTION = 0.00001f;
// The aim sits this far above the target's feet: Y_OFFSET and a little more.
constexpr float AIM_EXTRA_RAISE = 0.2f;
}  // namespace

void ObjectMonsterFireLazerWithAiming::Fields(engine::FieldVisitor& v) {
    ObjectMonsterBase::Fields(v);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_timeAiming", m_timeAiming);
    v.Field("m_laserDamage", m_laserDamage);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_direction", m_direction);
    v.Field("m_idleAnim", m_idleAnim);
    v.Field("m_attackAnim", m_attackAnim);
    v.Field("m_aimingAnim", m_aimingAnim);
    v.Field("m_deadAnim", m_deadAnim);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_body", m_body);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
    v.Field("m_aimBaseTransform", m_aimBaseTransform);
    v.Field("m_monsterLaserControl", m_monsterLaserControl);
    v.Field("m_baseScale", m_baseScale);
    v.Field("m_targetObject", m_targetObject);
}

// Damage comes from the scaled stats when there are any; otherwise the field's own value stays. It
// must be settled before InitDamage hands it to the laser control. The current player is only a
// fallback for an unset target, and if there is none yet the target stays empty and the aim goes
// to its rest.
void ObjectMonsterFireLazerWithAiming::Awake() {
    if (MonsterStatsEvolution* stats = ScaleStats()) m_laserDamage = stats->bulletDamage();
    ObjectMonsterBase::Awake();
    m_baseScale = AutoFireMonsterSteps::BaseScaleOf(m_baseScale, transform());
    if (MonsterLaserControl* control = m_monsterLaserControl.Get()) control->InitDamage(m_laserDamage);
    if (!m_targetObject) {
        if (PlayerCharacter* player = MainModel::currentPlayer.Get()) m_targetObject = &player->gameObject();
    }
}

void ObjectMonsterFireLazerWithAiming::OnEnable() {
    // The delayed start waits two frames: the bones are found well before it.
    ObjectMonsterBase::OnEnable();
    // Initialize runs only on a skeleton that is not valid yet. If it fails, the bones are not
    // looked up, and AimTarget does nothing while its bone is missing.
    if (engine::SkeletonAnimation* skeleton = spine.Get(); skeleton && (skeleton->valid() || skeleton->Initialize())) {
        m_boneAimShoot = skeleton->FindBoneRef(AIM_BONE);
        m_rootAimBoneFront = skeleton->FindBoneRef(GUN_FRONT_BONE);
    }
}

// The laser starts its loop whatever m_timeShoot is.
void ObjectMonsterFireLazerWithAiming::OnDelayStart() { StartAttackLoop(); }

// Plays one round and ends; OnAnimComplete starts the next. With the default times the attack
// animation begins 3 s in: 2 s idle, then 1 s aiming. lockHurt is set from the attack's start
// until the next round clears it.
engine::Routine ObjectMonsterFireLazerWithAiming::IScheduleShoot() {
    lockHurt = false;
    // Death is tested only here, not after the waits, so Dead() has to stop the coroutine itself
    // to keep a waiting round from attacking.
    if (m_dead) co_return;
    AutoFireMonsterSteps::Play(spine.Get(), m_idleAnim, true);
    co_await engine::WaitSeconds(m_timeShoot);
    // The laser line is requested before the aiming wait, not at the shot, which comes later from
    // the animation event.
    if (MonsterLaserControl* control = m_monsterLaserControl.Get()) {
        control->CalculateAttackEventTime();
        control->SequenceLaserLine();
    }
    // An empty name skips the wait along with the pose, so m_timeAiming then has no effect and the
    // attack follows the idle pose directly.
    if (!m_aimingAnim.empty()) {
        AutoFireMonsterSteps::Play(spine.Get(), m_aimingAnim, false);
        co_await engine::WaitSeconds(m_timeAiming);
    }
    lockHurt = true;
    AutoFireMonsterSteps::Play(spine.Get(), m_attackAnim, false);
}

// Unlike the other kinds' handlers, the laser's answer whether it is alive or not.
void ObjectMonsterFireLazerWithAiming::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (AutoFireMonsterSteps::IsAttackEvent(entry, event)) Shoot();
}

// The name is compared with the shared ANIM_ATTACK, not with m_attackAnim, so the two must match
// for the loop to go on.
void ObjectMonsterFireLazerWithAiming::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == AutoFireMonsterSteps::ANIM_ATTACK) StartAttackLoop();
}

void ObjectMonsterFireLazerWithAiming::Shoot() {
    if (MonsterLaserControl* control = m_monsterLaserControl.Get()) control->ShootLaser();
}

// The new facing is worked out last, so the scale and the gun angle of one step use the same
// m_direction; a turn shows from the next step. Without a target the facing stays, and
// angleLaserGun moves the aim instead.
void ObjectMonsterFireLazerWithAiming::FixedUpdate() {
    if (m_dead) return;
    // The base scale's sign is dropped, so m_direction alone decides the flip: a base x of -1.5
    // with direction 1 gives 1.5.
    transform().SetLocalScale(
        {std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y, m_baseScale.z});
    const engine::GameObject* target = m_targetObject.Get();
    if (target) {
        const engine::Vector3 at = target->transform().position();
        AimTarget({at.x, at.y});
    }
    if (MonsterLaserControl* control = m_monsterLaserControl.Get()) {
        const engine::Vector3 front = gunFrontHeadPos();
        control->OnUpdateAngleLaserLine({front.x, front.y}, angleLaserGun());
    }
    if (target) CheckTargetDirection(target->transform());
}

// Each call covers 30% of the remaining distance, so a gap of 10 shrinks to 7, then 4.9. The pace
// therefore depends on how often it is called.
void ObjectMonsterFireLazerWithAiming::AimTarget(engine::Vector2 aimTargetPos) {
    engine::SkeletonAnimation* skeleton = spine.Get();
    engine::Bone* aim = m_boneAimShoot.Get();
    if (!skeleton || !aim) return;
    const engine::Transform& space = skeleton->transform();
    const engine::Vector3 q = space.InverseTransformPoint({aimTargetPos.x, aimTargetPos.y, 0.0f});
    const engine::Vector3 scale = space.localScale();
    // The inverse transform divided by the skeleton's local scale; this multiplies it back in. At
    // x scale -2 under an unscaled, unrotated parent, a point 4 units to the right becomes -2,
    // then 4 again.
    const engine::Vector2 goal{q.x * scale.x, q.y * scale.y};
    const engine::Vector2 now = aim->localPosition();
    aim->SetLocalPosition({now.x + (goal.x - now.x) * AIM_FOLLOW, now.y + (goal.y - now.y) * AIM_FOLLOW});
}

void ObjectMonsterFireLazerWithAiming::CheckTargetDirection(const engine::Transform& target) {
    // A monster at x 5 with its target at 3 gets 1; equal x values give -1.
    m_direction = transform().position().x - target.position().x > 0.0f ? 1 : -1;
}

bool ObjectMonsterFireLazerWithAiming::hasGunHead() const { return m_rootAimBoneFront && spine; }

// Reads the bone by name rather than through the cached reference, and falls back to the monster's
// own position when there is no skeleton.
engine::Vector3 ObjectMonsterFireLazerWithAiming::gunFrontHeadPos() const {
    const engine::SkeletonAnimation* skeleton = spine.Get();
    return skeleton ? skeleton->BoneWorldPosition(GUN_FRONT_BONE) : transform().position();
}

engine::Vector3 ObjectMonsterFireLazerWithAiming::aimBonePos() const {
    const engine::SkeletonAnimation* skeleton = spine.Get();
    return skeleton ? skeleton->BoneWorldPosition(AIM_BONE) : transform().position();
}

// Without a target this also moves the aim bone, so an extra call in the same step speeds up its
// return to rest.
float ObjectMonsterFireLazerWithAiming::angleLaserGun() {
    engine::Vector3 a = aimBonePos();
    if (!m_targetObject) {
        if (const engine::Transform* rest = m_aimBaseTransform.Get()) {
            const engine::Vector3 at = rest->position();
            AimTarget({at.x, at.y});
        }
        // Read again because AimTarget may just have moved the bone.
        a = aimBonePos();
    } else {
        a.y += Y_OFFSET + AIM_EXTRA_RAISE;
    }
    const engine::Vector3 front = gunFrontHeadPos();
    float vx = a.x - front.x;
    float vy = a.y - front.y;
    const float length = std::sqrt(vx * vx + vy * vy);
    // Dividing by a zero length would turn the angle into NaN.
    if (length <= MIN_DIRECTION) {
        vx = 0.0f;
        vy = 0.0f;
    } else {
        vx /= length;
        vy /= length;
    }
    const float facing = static_cast<float>(m_direction);
    // Multiplying both parts by the facing turns the vector half round when m_direction is -1. An
    // aim 3 left and 3 above the muzzle gives 135 degrees with direction 1; 3 right and 3 above
    // gives -135 with direction -1.
    return std::atan2(vy * facing, vx * facing) * engine::Mathf::RAD_2_DEG;
}

void ObjectMonsterFireLazerWithAiming::Dead() {
    if (m_dead) return;
    StopAllCoroutines();
    ObjectMonsterBase::Dead();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(DIE_SOUND, AutoFireMonsterSteps::DIE_DISTANCE, false, {at.x, at.y});
    m_dead = true;
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    if (engine::GameObject* shown = m_body.Get()) shown->SetActive(false);
    // The object lives on for a moment after death, and its collider must not be hit meanwhile.
    if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
    ShowDeath(m_effectDead.Get(), m_scaleEffectDead, m_deadAnim, at);
    if (MonsterLaserControl* control = m_monsterLaserControl.Get()) control->ClearLaserLine();
    // The delay is fixed; the length of the death animation does not extend it.
    engine::Destroy(&gameObject(), DESTROY_AFTER_DEATH);
}

}  // namespace game
