/*
 * Runs a monster's fire cycle on its skeleton's animations: an idle wait, then one attack, whose
 * event fires the bullet and whose completion starts the next wait. The loop therefore depends on
 * the handlers that Subscribe adds two frames after enabling. It begins by itself with m_autoStart
 * or through StartBehaviour, and m_startBehaviour keeps the two from both starting it. Dead breaks
 * the loop by stopping the coroutines and raising m_dead, then times the blast and the removal by
 * the death animation.
 */
#include "game/enemies/ObjectMonsterFire.h"

#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/MonsterDeathBlast.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

constexpr float DIE_DISTANCE = 50.0f;
constexpr float EXPLODE_DISTANCE = 100.0f;
constexpr float DESTROY_AFTER_DEATH = 0.1f;

}  // namespace

void ObjectMonsterFire::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("healthReducee", healthReducee);
    v.Field("m_damageBullet", m_damageBullet);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_bullet", m_bullet);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_body", m_body);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
    v.Field("m_autoStart", m_autoStart);
}

void ObjectMonsterFire::Awake() {
    ObjectBase::Awake();
    Messages("StartBehaviour", &ObjectMonsterFire::StartBehaviour);
}

void ObjectMonsterFire::OnEnable() { StartCoroutine(IDelayStart()); }

void ObjectMonsterFire::OnDisable() { Unsubscribe(); }

void ObjectMonsterFire::OnDestroy() {
    ObjectBase::OnDestroy();
    // Does nothing if OnDisable has already removed the handlers, since the tokens are then 0.
    Unsubscribe();
}

engine::Routine ObjectMonsterFire::IDelayStart() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    Subscribe();
    // Checked after the wait, because StartBehaviour may have begun the cycle in those two frames.
    // The flag stays set, so enabling again adds handlers but no second cycle.
    if (m_autoStart && !m_startBehaviour) {
        StartCoroutine(ScheduleShoot());
        m_startBehaviour = true;
    }
}

// One pair of skeleton handlers per enabling, removed when disabled.
void ObjectMonsterFire::Subscribe() {
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    if (!state || m_completeToken) return;
    m_completeToken = state->complete.AddCallback(
        this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& e) { OnAnimComplete(e); }));
    m_eventToken = state->event.AddCallback(
        this, std::function<void(engine::TrackEntry&, const engine::SkeletonEvent&)>(
                  [this](engine::TrackEntry& entry, const engine::SkeletonEvent& e) { OnAnimEvent(entry, e); }));
}

void ObjectMonsterFire::Unsubscribe() {
    if (!m_completeToken) return;
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) {
        state->complete.RemoveCallback(m_completeToken);
        state->event.RemoveCallback(m_eventToken);
    }
    // Cleared even if the skeleton is gone, so that a later Subscribe can add handlers again.
    m_completeToken = 0;
    m_eventToken = 0;
}

// ---- The fire cycle ----------------------------------------------------------------------------

engine::Routine ObjectMonsterFire::ScheduleShoot() {
    // lockHurt is down for the idle wait and raised as the attack begins; the next round lowers
    // it.
    lockHurt = false;
    if (m_dead) co_return;
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    if (state) state->SetAnimation(0, ANIM_IDLE, true);
    co_await engine::WaitSeconds(m_timeShoot);
    lockHurt = true;
    // Fetched again, as the skeleton may have gone or changed during the wait.
    state = spine ? spine->state() : nullptr;
    if (state) state->SetAnimation(0, ANIM_ATTACK, false);
}

void ObjectMonsterFire::StartBehaviour() {
    if (m_startBehaviour) return;
    m_startBehaviour = true;
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) state->SetAnimation(0, ANIM_ATTACK, false);
}

void ObjectMonsterFire::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
    if (entry.animationName() == ANIM_ATTACK && e.name == EVENT_ATTACK) Shoot();
}

void ObjectMonsterFire::OnAnimComplete(engine::TrackEntry& entry) {
    // The m_dead test keeps a finished attack from starting another round on a dying monster.
    if (entry.animationName() == ANIM_ATTACK && !m_dead) StartCoroutine(ScheduleShoot());
}

void ObjectMonsterFire::Shoot() {
    const engine::GameObject* original = m_bullet.Get();
    if (!original || m_dead) return;
    // Parented beside the monster rather than under it, so the bullet doesn't move or vanish with
    // it.
    engine::GameObject* copy = engine::Instantiate(*original, transform().parent(), false);
    if (!copy) return;
    copy->SetActive(true);
    if (auto* bullet = copy->GetComponent<ObjectMonsterFireBullet>())
        bullet->Init(m_damageBullet, m_bulletSpeed, 0, std::string(), true);
}

// ---- Contact and death -------------------------------------------------------------------------

void ObjectMonsterFire::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-healthReducee, DAMAGE_SOURCE, name());
}

void ObjectMonsterFire::Dead() {
    if (m_dead) return;
    // Must come before OnDead is started, which it would stop too; it also drops a waiting round
    // that would play the attack over the death animation.
    StopAllCoroutines();
    ObjectBase::Dead();
    engine::Transform& self = transform();
    MonsterDeathSounds::PlayDie(DIE_DISTANCE, self.position());
    m_dead = true;
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    if (engine::GameObject* part = m_body.Get()) part->SetActive(false);
    // OnTriggerEnter2D doesn't test m_dead, so switching the collider off is what ends the contact
    // damage of a dying monster.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    MonsterDeathBlast::Place(*this, m_effectDead.Get(), m_scaleEffectDead);
    float length = 0.0f;
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) {
        if (engine::TrackEntry* dead = state->SetAnimation(0, ANIM_DEAD, false)) length = dead->duration();
    }
    // An animation of 1.5 s gives the blast at 0.5 s and the removal at 1.6 s. Without a skeleton
    // the length is 0, and the extra 0.1 s still leaves OnDead time to run.
    StartCoroutine(OnDead(length / 3.0f));
    engine::Destroy(&gameObject(), length + DESTROY_AFTER_DEATH);
}

engine::Routine ObjectMonsterFire::OnDead(float time) {
    co_await engine::WaitSeconds(time);
    MonsterDeathSounds::PlayExplode(EXPLODE_DISTANCE, transform().position());
    GameController::ShakeCameraCustomLoop(1.0f, 0.2f);
}

}  // namespace game
