/*
 * Fires aimed bullets at a player inside a trigger circle, in a loop driven by animation
 * callbacks. Entering the circle arms the turret and calls Fight; the attack's event calls Shoot,
 * its completion starts a wait, and the wait calls Fight again. The loop ends when the player
 * leaves, or when the turret is stopped or dies. Event subscriptions begin two frames after
 * enabling and end on disabling; without them an attack fires nothing. m_stop carries the halt
 * sent by the vehicle controllers.
 */
#include "game/enemies/ObjectMonsterShooterAcid.h"

#include <cmath>
#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ItemExtension.h"
#include "game/enemies/MonsterDeathBlast.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/enemies/ObjectMonsterShooterBullet.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/moto/MotoController.h"

namespace game {

namespace {

constexpr float STOPPED_EXPLODE_DISTANCE = 50.0f;
constexpr float DESTROY_AFTER_BLAST = 0.1f;
// Below this distance the aim counts as zero, which avoids normalizing a vector of almost no
// length.
constexpr float ZERO_AIM = 0.00001f;
// Tracks 0 and 1 carry the attack and the aim.
constexpr int TRACK_HIT = 2;
constexpr float HIT_MIX_OUT = 0.1f;
constexpr float AIM_RELEASE_DELAY = 0.2f;

bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void ObjectMonsterShooterAcid::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_bulletDamage", m_bulletDamage);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_ignoreFlip", m_ignoreFlip);
    v.Field("m_direction", m_direction);
    v.Field("m_range", m_range);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_colliderRange", m_colliderRange);
    v.Field("m_body", m_body);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_bullet", m_bullet);
}

void ObjectMonsterShooterAcid::Awake() {
    ObjectBase::Awake();
    // A zero scale means none has been recorded yet; one that is already set is kept. FixedUpdate
    // rebuilds the facing from this value.
    if (IsZero(m_baseScale)) m_baseScale = transform().localScale();
    m_isInit = false;
    m_stop = false;
    Messages("OnShootTriggerEnter2D", &ObjectMonsterShooterAcid::OnShootTriggerEnter2D);
    Messages("OnShootTriggerExit2D", &ObjectMonsterShooterAcid::OnShootTriggerExit2D);
    Messages("AdjustRange", &ObjectMonsterShooterAcid::AdjustRange);
}

void ObjectMonsterShooterAcid::OnEnable() { StartCoroutine(IDelayStart()); }

void ObjectMonsterShooterAcid::OnDisable() {
    Unsubscribe();
    // Entries into the circle are ignored from here until IDelayStart has run again.
    m_isInit = false;
}

void ObjectMonsterShooterAcid::OnDestroy() {
    ObjectBase::OnDestroy();
    // Does nothing if OnDisable has already unsubscribed, since the flag is down by then.
    Unsubscribe();
}

engine::Routine ObjectMonsterShooterAcid::IDelayStart() {
    // The reset comes before the wait, so a turret switched on again does not start with its
    // former target or still armed.
    m_eyeState = EyeState::Known;
    m_bodyState = BodyState::Idle;
    m_targetObject = {};
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    m_isInit = true;
    Subscribe();
    // This runs at each enabling. Without the clear the bones would be listed twice after the
    // second one, and each attack would fire double the bullets.
    m_gunBones.clear();
    m_boneAimShoot = {};
    if (engine::SkeletonAnimation* skeleton = spine.Get()) {
        m_boneAimShoot = skeleton->FindBoneRef(BONE_AIM);
        for (const std::string& bone : GunBoneNames()) m_gunBones.push_back(skeleton->FindBoneRef(bone));
        if (engine::AnimationState* state = skeleton->state()) state->SetAnimation(0, ANIM_IDLE, true);
    }
}

// Listening once per enabling, and never while disabled: a turret switched off and on answers
// each event once.
void ObjectMonsterShooterAcid::Subscribe() {
    if (m_subscribed) return;
    m_subscribed = true;
    HelicopterController::onKillMonsterEvent.Add(this, &ObjectMonsterShooterAcid::OnKillMonster);
    MotoController::onKillMonsterEvent.Add(this, &ObjectMonsterShooterAcid::OnKillMonster);
    HelicopterController::onStopAllMonsterEvent.Add(this, &ObjectMonsterShooterAcid::OnStopMonster);
    MotoController::onStopAllMonsterEvent.Add(this, &ObjectMonsterShooterAcid::OnStopMonster);
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    // The controller events stay subscribed even without a skeleton, so the turret can still be
    // killed or stopped by them.
    if (!state) return;
    // The token is kept because Unsubscribe needs it to remove this callback.
    m_completeToken = state->complete.AddCallback(
        this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& e) { OnAnimComplete(e); }));
    m_eventToken = state->event.AddCallback(
        this, std::function<void(engine::TrackEntry&, const engine::SkeletonEvent&)>(
                  [this](engine::TrackEntry& entry, const engine::SkeletonEvent& e) { OnAnimEvent(entry, e); }));
}

void ObjectMonsterShooterAcid::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    HelicopterController::onKillMonsterEvent.Remove(this, &ObjectMonsterShooterAcid::OnKillMonster);
    MotoController::onKillMonsterEvent.Remove(this, &ObjectMonsterShooterAcid::OnKillMonster);
    HelicopterController::onStopAllMonsterEvent.Remove(this, &ObjectMonsterShooterAcid::OnStopMonster);
    MotoController::onStopAllMonsterEvent.Remove(this, &ObjectMonsterShooterAcid::OnStopMonster);
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) {
        state->complete.RemoveCallback(m_completeToken);
        state->event.RemoveCallback(m_eventToken);
    }
    m_completeToken = 0;
    m_eventToken = 0;
}

void ObjectMonsterShooterAcid::AdjustRange() {
    if (engine::CircleCollider2D* circle = m_colliderRange.Get()) circle->SetRadius(m_range);
}

// ---- Range and firing --------------------------------------------------------------------------

void ObjectMonsterShooterAcid::OnShootTriggerEnter2D(engine::Collider2D* collider) {
    if (!collider || !collider->CompareTag(GameConstant::TAG_PLAYER)) return;
    // Ready means already armed, so a second player collider entering does not restart the attack.
    if (m_eyeState == EyeState::Ready || m_bodyState == BodyState::Dead || !m_isInit) return;
    // Both states are set before the fight starts, because IWaitShoot checks both before it
    // attacks again.
    m_bodyState = BodyState::Fire;
    m_eyeState = EyeState::Ready;
    m_targetObject = collider->gameObject();
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) state->SetAnimation(0, ANIM_IDLE, true);
    Fight();
}

// Only the player leaving disarms the turret: a bullet or a box crossing the circle does not.
void ObjectMonsterShooterAcid::OnShootTriggerExit2D(engine::Collider2D* collider) {
    if (!collider || !collider->CompareTag(GameConstant::TAG_PLAYER)) return;
    if (m_eyeState != EyeState::Ready || m_bodyState == BodyState::Dead) return;
    m_bodyState = BodyState::Idle;
    m_eyeState = EyeState::Known;
    m_targetObject = {};
    // A wait left running could outlive a quick exit and return, and would then restart the new
    // attack halfway through.
    StopCoroutine(m_corShoot);
    m_corShoot = {};
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) state->SetAnimation(0, ANIM_IDLE, true);
}

void ObjectMonsterShooterAcid::Fight() {
    if (isDead() || m_stop) return;
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    if (!state) return;
    engine::TrackEntry* attack = state->SetAnimation(0, ANIM_ATTACK, false);
    // Without an attack entry there is no completion to wait for, so the loop ends here.
    if (!attack) return;
    // A threshold of 1 keeps the animation's attachment changes applied while it mixes out.
    attack->attachmentThreshold = 1.0f;
    if (engine::TrackEntry* aim = state->SetAnimation(1, ANIM_AIM_SHOOTER, true)) aim->attachmentThreshold = 1.0f;
    // Queues the release of the aim track with a delay of 0.2 seconds and a mix as long as the
    // attack, so the aim fades gradually instead of snapping back.
    if (engine::TrackEntry* release = state->AddEmptyAnimation(1, attack->duration(), AIM_RELEASE_DELAY))
        release->attachmentThreshold = 1.0f;
}

void ObjectMonsterShooterAcid::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
    // Both names are checked because the callback hears the events of all tracks.
    if (entry.animationName() == ANIM_ATTACK && e.name == EVENT_ATTACK) Shoot();
}

void ObjectMonsterShooterAcid::OnAnimComplete(engine::TrackEntry& entry) {
    // The looping idle and aim animations complete too, and must not start a wait.
    if (entry.animationName() != ANIM_ATTACK) return;
    StopCoroutine(m_corShoot);
    // The pause counts from the end of the attack: an attack of 1 second and an m_timeShoot of 2
    // give one attack every 3 seconds. Stopping the old wait first leaves at most one pending.
    m_corShoot = StartCoroutine(IWaitShoot(m_timeShoot));
}

engine::Routine ObjectMonsterShooterAcid::IWaitShoot(float duration) {
    co_await engine::WaitSeconds(duration);
    // The player may have left during the wait, so the state is tested again.
    if (m_eyeState == EyeState::Ready && m_bodyState == BodyState::Fire) Fight();
}

std::vector<engine::Vector2> ObjectMonsterShooterAcid::GunHeads() const {
    std::vector<engine::Vector2> heads;
    const engine::SkeletonAnimation* skeleton = spine.Get();
    for (const engine::BoneRef& bone : m_gunBones) {
        if (const engine::Bone* b = bone.Get(); b && skeleton) {
            heads.emplace_back(b->GetWorldPosition(skeleton->transform()));
        } else {
            // A missing bone falls back to the turret's own position, so the number of bullets
            // still matches the number of gun bones.
            heads.emplace_back(transform().position());
        }
    }
    return heads;
}

void ObjectMonsterShooterAcid::Shoot() {
    // The attack's event can still arrive after a stop or a death, so the test in Fight is
    // repeated here.
    if (isDead() || m_stop) return;
    const engine::GameObject* target = m_targetObject.Get();
    const engine::GameObject* original = m_bullet.Get();
    if (!target || !original) return;
    // The aim point is shifted in helicopter mode alone; otherwise it is the target's own
    // position.
    const engine::Vector2 lead = MainModel::IsHelicopter() ? engine::Vector2(LEAD_X, LEAD_Y) : engine::Vector2(0, 0);
    const engine::Vector2 aim = engine::Vector2(target->transform().position()) + lead;
    for (const engine::Vector2 head : GunHeads()) {
        const engine::Vector2 towards = aim - head;
        // Each muzzle has its own direction, so several paths meet at the aim point. From (0, 0)
        // to (3, 4) the distance is 5 and the direction is (0.6, 0.8).
        const engine::Vector2 d = towards.magnitude() > ZERO_AIM ? towards.normalized() : engine::Vector2(0, 0);
        // The bullet becomes a sibling of the turret, so turning the turret does not carry flying
        // bullets with it.
        engine::GameObject* copy = engine::Instantiate(*original, transform().parent(), false);
        if (!copy) continue;
        const engine::Vector2 at = head + d * MUZZLE_OFFSET;
        // Placed before it is switched on, so the bullet becomes active at the muzzle.
        copy->transform().SetPosition({at.x, at.y, 0.0f});
        copy->SetActive(true);
        if (auto* bullet = copy->GetComponent<ObjectMonsterShooterBullet>())
            bullet->Init(m_bulletDamage, d, m_bulletSpeed);
    }
}

// ---- Each physics step: facing and aim ---------------------------------------------------------

void ObjectMonsterShooterAcid::FixedUpdate() {
    if (isDead() || m_stop) return;
    if (!m_ignoreFlip) {
        // Built from the base scale, not the current one, so repeated steps do not add up. The
        // absolute value lets m_direction alone decide the facing: a base x of -0.8 gives 0.8 for
        // direction 1.
        transform().SetLocalScale(
            {std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y, m_baseScale.z});
    }
    const engine::GameObject* target = m_targetObject.Get();
    if (m_bodyState != BodyState::Fire || !isReadyAim() || !target) return;
    AimTarget(engine::Vector2(target->transform().position()));
    // Runs after the scale was written, so a change of side shows at the next physics step.
    UpdateTargetDirection(target->transform());
}

bool ObjectMonsterShooterAcid::isReadyAim() const { return spine && static_cast<bool>(m_boneAimShoot); }

void ObjectMonsterShooterAcid::AimTarget(engine::Vector2 aimTargetPos) {
    engine::SkeletonAnimation* skeleton = spine.Get();
    engine::Bone* bone = m_boneAimShoot.Get();
    if (!skeleton || !bone || !skeleton->skeleton()) return;
    // The target is brought into the skeleton's space, then multiplied by the skeleton's own scale
    // to allow for a flip: with scaleX -1, a local x of 3 becomes -3.
    const engine::Vector3 local = skeleton->transform().InverseTransformPoint({aimTargetPos.x, aimTargetPos.y, 0.0f});
    const engine::Vector2 g(local.x * skeleton->skeleton()->scaleX, local.y * skeleton->skeleton()->scaleY);
    const engine::Vector2 current = bone->localPosition();
    // Covers a fixed share of the remaining distance at each step, so the aim trails the player
    // smoothly. With a share of 0.5, a bone at 0 and a goal of 8 give 4, then 6, then 7.
    bone->SetLocalPosition(current + (g - current) * AIM_EASE);
}

void ObjectMonsterShooterAcid::UpdateTargetDirection(const engine::Transform& target) {
    if (m_ignoreFlip) return;
    // A target on the left gives -1; one on the right, or at exactly the same x, gives 1.
    m_direction = transform().position().x - target.position().x > 0.0f ? -1 : 1;
}

// ---- Hits and death ----------------------------------------------------------------------------

// "hit" plays on its own track over the attack and aim, so a hit never interrupts the firing.
engine::Routine ObjectMonsterShooterAcid::IHurt() {
    if (isDead() || m_stop) co_return;
    // Hits can overlap, and just the first of them slows the turret.
    if (!hurting) DOSlowSpeed();
    hurting = true;
    float length = 0.0f;
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    if (state) {
        if (engine::TrackEntry* hit = state->SetAnimation(TRACK_HIT, ANIM_HIT, false)) length = hit->duration();
    }
    co_await engine::WaitSeconds(length);
    // Empties the hit track, so the last pose of "hit" does not stay over the attack and aim.
    if (state) state->SetEmptyAnimation(TRACK_HIT, HIT_MIX_OUT);
    if (isDead() || m_stop) co_return;
    // The first overlapping hit to finish restores the speed and clears the flag; the later ones
    // then find it down and do not restore it twice.
    if (hurting) DoResumeSpeed();
    hurting = false;
}

// OnKillMonster sets m_stop before it calls Dead, so deaths from that event use the distance of 0
// as well.
float ObjectMonsterShooterAcid::DieDistance() const { return m_stop ? 0.0f : static_cast<float>(MAX_VOLUME); }

void ObjectMonsterShooterAcid::Dead() {
    // Keeps a second call from repeating the sounds, the blast and the removal.
    if (m_dying) return;
    m_dying = true;
    MonsterDeathSounds::PlayDie(DieDistance(), transform().position());
    // Collider and physics go off at once, as the object stays in the scene while "dead" plays.
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(false);
    if (engine::GameObject* part = m_body.Get()) part->SetActive(false);
    MonsterDeathBlast::Place(*this, m_effectDead.Get(), m_scaleEffectDead);
    float length = 0.0f;
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) {
        if (engine::TrackEntry* dead = state->SetAnimation(0, ANIM_DEAD, false)) length = dead->duration();
    }
    StartCoroutine(OnDead(length / 3.0f));
    // Just the first third of "dead" is shown: at 1.5 seconds long, the explosion sound is due at
    // 0.5 and the removal at 0.6. The 0.1 second margin lets OnDead run first. Without a track the
    // length is 0 and the removal comes after 0.1.
    engine::Destroy(&gameObject(), length / 3.0f + DESTROY_AFTER_BLAST);
}

engine::Routine ObjectMonsterShooterAcid::OnDead(float time) {
    co_await engine::WaitSeconds(time);
    const float distance = m_stop ? STOPPED_EXPLODE_DISTANCE : static_cast<float>(MAX_VOLUME);
    MonsterDeathSounds::PlayExplode(distance, transform().position());
}

// ---- The vehicle hubs --------------------------------------------------------------------------

// A second kill event finds the death running and does nothing.
void ObjectMonsterShooterAcid::OnKillMonster() {
    if (isDead() || m_dying) return;
    // Must be asked before m_stop is set below, or a turret still running would count as stopped
    // and could ignore the kill.
    if (m_stop && IgnoresKillWhenStopped()) return;
    // Also makes Fight and Shoot return early, and selects the stopped distances for the death
    // sounds.
    m_stop = true;
    if (auto* items = GetComponent<ItemExtension>()) items->Stop(true);
    MonsterDeathBlast::Place(*this, m_effectDead.Get(), m_scaleEffectDead);
    Dead();
}

void ObjectMonsterShooterAcid::OnStopMonster() {
    if (isDead() || m_dying) return;
    m_stop = true;
    // With the circle off, the player can no longer arm the turret.
    if (engine::CircleCollider2D* circle = m_colliderRange.Get()) circle->SetEnabled(false);
    if (auto* items = GetComponent<ItemExtension>()) items->Stop(true);
    // Ends the pending wait for the next attack, and the handle is cleared because its coroutine
    // is gone. The event subscriptions remain, so a later kill event still reaches the stopped
    // turret.
    StopAllCoroutines();
    m_corShoot = {};
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) state->SetAnimation(0, ANIM_IDLE, true);
}

}  // namespace game
