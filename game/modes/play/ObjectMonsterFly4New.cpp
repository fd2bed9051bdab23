#include "game/modes/play/ObjectMonsterFly4New.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/MonsterDeathBlast.h"
#include "game/enemies/ObjectMonsterFireBullet1.h"
#include "game/frame/SoundManager.h"
#include "game/modes/play/AutoFireMonsterSteps.h"
#include "game/modes/play/MonsterStatsEvolution.h"

namespace game {

void ObjectMonsterFly4New::Fields(engine::FieldVisitor& v) {
    ObjectMonsterBase::Fields(v);
    v.Field("m_path", m_path);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_damage", m_damage);
    v.Field("m_ignoreFlip", m_ignoreFlip);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_direction", m_direction);
    v.Field("m_body", m_body);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_bullet", m_bullet);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
}

void ObjectMonsterFly4New::Awake() {
    if (MonsterStatsEvolution* stats = m_monsterStatsEvolution.Get()) {
        stats->InitStats();
        m_damage = stats->bulletDamage();
    }
    ObjectMonsterBase::Awake();
    m_baseScale = transform().localScale();
    m_lastPosX = transform().position().x;
}

void ObjectMonsterFly4New::OnEnable() {
    ObjectMonsterBase::OnEnable();
    StartCoroutine(IDelayStart());
}

void ObjectMonsterFly4New::OnDisable() {
    ObjectMonsterBase::OnDisable();
    m_hooks.Unsubscribe();
}

void ObjectMonsterFly4New::OnDestroy() {
    m_hooks.Unsubscribe();
    ObjectMonsterBase::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

engine::Routine ObjectMonsterFly4New::IDelayStart() {
    co_await engine::WaitFrames(2);
    m_hooks.Subscribe(
        spine.Get(), *this,
        [this](engine::TrackEntry& entry, const engine::SkeletonEvent& event) { OnAnimEvent(entry, event); },
        [this](engine::TrackEntry& entry) { OnAnimComplete(entry); });
    if (m_timeShoot > 0.0f) StartAttackLoop();
    AutoFireMonsterSteps::StartPath(m_moveTweener, transform(), m_path, m_moveTime);
    if (!m_path.empty()) m_lastPosX = transform().position().x;
}

void ObjectMonsterFly4New::StartAttackLoop() {
    if (m_attackLoop.valid()) StopCoroutine(m_attackLoop);
    m_attackLoop = StartCoroutine(IScheduleShoot());
}

engine::Routine ObjectMonsterFly4New::IScheduleShoot() {
    lockHurt = false;
    AutoFireMonsterSteps::Play(spine.Get(), ANIM_FLY, true);
    co_await engine::WaitSeconds(m_timeShoot);
    if (m_dead) co_return;
    lockHurt = true;
    AutoFireMonsterSteps::Play(spine.Get(), AutoFireMonsterSteps::ANIM_ATTACK, false);
}

void ObjectMonsterFly4New::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (m_dead || isDead()) return;
    if (entry.animationName() == AutoFireMonsterSteps::ANIM_ATTACK && event.name == AutoFireMonsterSteps::EVENT_ATTACK)
        Shoot();
}

void ObjectMonsterFly4New::OnAnimComplete(engine::TrackEntry& entry) {
    if (!m_dead && !isDead() && entry.animationName() == AutoFireMonsterSteps::ANIM_ATTACK) StartAttackLoop();
}

void ObjectMonsterFly4New::Shoot() {
    const engine::GameObject* sample = m_bullet.Get();
    if (!sample) return;
    engine::GameObject* bullet = engine::Instantiate(*sample, transform().parent(), false);
    if (!bullet) return;
    bullet->SetActive(true);
    if (auto* fire = bullet->GetComponent<ObjectMonsterFireBullet1>())
        fire->Init(m_damage, m_bulletSpeed, m_direction, BULLET_TYPE, true);
}

void ObjectMonsterFly4New::Update() {
    ObjectMonsterBase::Update();
    if (m_dead || isDead() || m_ignoreFlip || !AutoFireMonsterSteps::Moving(m_moveTweener.Get())) return;
    const float x = transform().position().x;
    float sign = transform().localScale().x < 0.0f ? -1.0f : 1.0f;
    if (x != m_lastPosX) sign = x < m_lastPosX ? 1.0f : -1.0f;
    transform().SetLocalScale({sign * m_baseScale.x, m_baseScale.y, m_baseScale.z});
    m_lastPosX = x;
}

void ObjectMonsterFly4New::Dead() {
    if (m_dead) return;
    ObjectMonsterBase::Dead();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(DIE_SOUND, AutoFireMonsterSteps::DIE_DISTANCE, false, {at.x, at.y});
    StopAllCoroutines();
    m_dead = true;
    engine::TransformTweens::DOKill(transform());
    if (engine::GameObject* shown = m_body.Get()) shown->SetActive(false);
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    MonsterDeathBlast::Place(*this, m_effectDead.Get(), m_scaleEffectDead);
    const float length = AutoFireMonsterSteps::Play(spine.Get(), AutoFireMonsterSteps::ANIM_DEAD, false);
    StartCoroutine(AutoFireMonsterSteps::IOnDead(length / 3.0f, at));
    engine::Destroy(&gameObject(), length + DESTROY_AFTER_DEAD_ANIMATION);
}

void ObjectMonsterFly4New::DOSlowSpeed() {
    if (engine::Tween* tween = m_moveTweener.Get()) tween->timeScale = 0.5f;
}

void ObjectMonsterFly4New::DoResumeSpeed() {
    if (engine::Tween* tween = m_moveTweener.Get()) tween->timeScale = 1.0f;
}

}  // namespace game
