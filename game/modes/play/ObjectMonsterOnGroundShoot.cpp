/*
 * Takes a walking shooter from its delayed start through its attack cycle to a death that plays
 * out once. Creation settles the unflipped scale, the starting x and a target. The delayed start
 * then launches the attack loop and the path separately, so a monster can shoot without walking or
 * walk without shooting. While it lives, Update works out the facing again from the target, the
 * path tween and the last x.
 */
#include "game/modes/play/ObjectMonsterOnGroundShoot.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/frame/MainModel.h"
#include "game/frame/PlayerCharacter.h"
#include "game/modes/play/AutoFireMonsterSteps.h"

namespace game {

void ObjectMonsterOnGroundShoot::Fields(engine::FieldVisitor& v) {
    ObjectMonsterBaseShot::Fields(v);
    v.Field("m_path", m_path);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
    v.Field("m_targetPlayer", m_targetPlayer);
    v.Field("m_idleAnimation", m_idleAnimation);
    v.Field("m_attackAnimation", m_attackAnimation);
    v.Field("m_moveAnimation", m_moveAnimation);
    v.Field("m_deadAnimation", m_deadAnimation);
    v.Field("m_direction", m_direction);
    v.Field("m_baseScale", m_baseScale);
}

void ObjectMonsterOnGroundShoot::Awake() {
    ObjectMonsterBaseShot::Awake();
    // Must be settled before Update first turns the monster; a scale read after a flip could carry
    // a negative x into the base.
    m_baseScale = AutoFireMonsterSteps::BaseScaleOf(m_baseScale, transform());
    m_lastPosX = transform().position().x;
    if (!m_targetPlayer) m_targetPlayer = MainModel::currentPlayer;
}

void ObjectMonsterOnGroundShoot::OnDestroy() {
    ObjectMonsterBaseShot::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

void ObjectMonsterOnGroundShoot::OnDelayStart() {
    if (m_timeShoot > 0.0f) StartAttackLoop();
    // Without a path the monster stays put, but an attack loop started above keeps running.
    if (m_path.empty()) return;
    // The walk starts before the path moves, so the first frame already walks.
    AutoFireMonsterSteps::Play(spine.Get(), m_moveAnimation, true);
    StartPath(m_path, m_moveTime);
    m_lastPosX = transform().position().x;
}

engine::Routine ObjectMonsterOnGroundShoot::IScheduleShoot() {
    // The pose is picked once, before the wait, so a path that begins or ends meanwhile does not
    // change it.
    const bool standing = !AutoFireMonsterSteps::Moving(moveTween());
    co_await IWaitInPose(standing ? m_idleAnimation : m_moveAnimation, m_timeShoot);
    // The monster may have died during the wait.
    if (!m_dead) StartAttack(m_attackAnimation);
}

void ObjectMonsterOnGroundShoot::Shoot() { ShootAt(m_targetPlayer.Get()); }

void ObjectMonsterOnGroundShoot::Update() {
    ObjectMonsterBaseShot::Update();
    if (!alive()) return;
    if (!m_targetPlayer) m_targetPlayer = MainModel::currentPlayer;
    CheckTargetDirection();
}

bool ObjectMonsterOnGroundShoot::CheckTargetDirection() {
    return AutoFireMonsterSteps::FaceTarget(transform(), m_baseScale, m_direction, m_lastPosX, m_isLookAtPlayer,
                                            m_targetPlayer.Get(), moveTween());
}

void ObjectMonsterOnGroundShoot::Dead() {
    if (m_dead) return;
    ObjectMonsterBaseShot::Dead();
    const engine::Vector3 at = transform().position();
    MonsterDeathSounds::PlayDie(AutoFireMonsterSteps::DIE_DISTANCE, {at.x, at.y});
    StopActing();
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    const float length = ShowDeath(m_effectDead.Get(), m_scaleEffectDead, m_deadAnimation, at);
    // A death lasting 1.2 s removes the object after 1.3 s, so the animation is not cut short.
    engine::Destroy(&gameObject(), length + DESTROY_AFTER_DEAD_ANIMATION);
}

void ObjectMonsterOnGroundShoot::UpdatePath(engine::Vector3 value, int index) {
    // With 3 points, indexes 0 to 2 are accepted, while -1 and 3 are ignored.
    if (index >= 0 && index < static_cast<int>(m_path.size())) m_path[static_cast<size_t>(index)] = value;
}

}  // namespace game
