/*
 * Flies a monster along a path and lets it drop bullets on a timer. After the delayed start, a
 * coroutine waits in the flying pose and then begins the attack, and Shoot copies the bullet
 * template and sets the copy up. Update turns the monster by comparing its x with that of the last
 * moving frame, so m_lastPosX must be fresh when the path starts.
 */
#include "game/modes/play/ObjectMonsterFly4New.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/DropCoinMonster.h"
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
    if (MonsterStatsEvolution* stats = ScaleStats()) m_damage = stats->bulletDamage();
    ObjectMonsterBase::Awake();
    m_baseScale = transform().localScale();
    m_lastPosX = transform().position().x;
}

// The path tween works on this transform, so it must not outlive the object.
void ObjectMonsterFly4New::OnDestroy() {
    ObjectMonsterBase::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

// With m_timeShoot at 0 the path is still flown, just without attacks. The x is read again here so
// that a shift since Awake does not count as flight.
void ObjectMonsterFly4New::OnDelayStart() {
    if (m_timeShoot > 0.0f) StartAttackLoop();
    StartPath(m_path, m_moveTime);
    if (!m_path.empty()) m_lastPosX = transform().position().x;
}

engine::Routine ObjectMonsterFly4New::IScheduleShoot() {
    co_await IWaitInPose(ANIM_FLY, m_timeShoot);
    // Death may have come during the wait, so it is tested again before attacking.
    if (!m_dead) StartAttack(AutoFireMonsterSteps::ANIM_ATTACK);
}

void ObjectMonsterFly4New::Shoot() {
    const engine::GameObject* sample = m_bullet.Get();
    if (!sample) return;
    engine::GameObject* bullet = engine::Instantiate(*sample, transform().parent(), false);
    if (!bullet) return;
    // The template is inactive, so its copy is switched on before Init sets it up.
    bullet->SetActive(true);
    if (auto* fire = bullet->GetComponent<ObjectMonsterFireBullet1>())
        fire->Init(m_damage, m_bulletSpeed, m_direction, BULLET_TYPE, true);
}

void ObjectMonsterFly4New::Update() {
    ObjectMonsterBase::Update();
    // While the tween is not moving, neither the facing nor m_lastPosX changes.
    if (!alive() || m_ignoreFlip || !AutoFireMonsterSteps::Moving(moveTween())) return;
    const float x = transform().position().x;
    float sign = transform().localScale().x < 0.0f ? -1.0f : 1.0f;
    // Moving from x 3 to 2.9 gives 1, which faces left. An unchanged x, as in vertical flight,
    // keeps the present sign.
    if (x != m_lastPosX) sign = x < m_lastPosX ? 1.0f : -1.0f;
    transform().SetLocalScale({sign * m_baseScale.x, m_baseScale.y, m_baseScale.z});
    m_lastPosX = x;
}

void ObjectMonsterFly4New::Dead() {
    if (m_dead) return;
    ObjectMonsterBase::Dead();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(DIE_SOUND, AutoFireMonsterSteps::DIE_DISTANCE, false, {at.x, at.y});
    StopActing();
    if (engine::GameObject* shown = m_body.Get()) shown->SetActive(false);
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    const float length = ShowDeath(m_effectDead.Get(), m_scaleEffectDead, AutoFireMonsterSteps::ANIM_DEAD, at);
    // The object waits for the shown death to finish: a length of 0.5 s means destruction after
    // 0.6 s.
    engine::Destroy(&gameObject(), length + DESTROY_AFTER_DEAD_ANIMATION);
}

}  // namespace game
