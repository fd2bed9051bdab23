/*
 * Flies a path and attacks the player on a timer, with the facing worked out anew each frame while
 * it is alive. The delayed start launches the attack loop and the path; each round waits in the
 * flying pose and then starts the attack, and Shoot aims at m_targetPlayer. The Init methods
 * overwrite the scale and facing that the other methods read, which is how a summoned copy gets
 * its own.
 */
#include "game/modes/play/ObjectMonsterMonsterFlyShoot.h"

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

void ObjectMonsterMonsterFlyShoot::Fields(engine::FieldVisitor& v) {
    ObjectMonsterBaseShot::Fields(v);
    v.Field("m_path", m_path);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
    v.Field("m_targetPlayer", m_targetPlayer);
    v.Field("m_speed", m_speed);
    v.Field("m_direction", m_direction);
    v.Field("m_baseScale", m_baseScale);
}

void ObjectMonsterMonsterFlyShoot::Awake() {
    ObjectMonsterBaseShot::Awake();
    m_baseScale = AutoFireMonsterSteps::BaseScaleOf(m_baseScale, transform());
    m_lastPosX = transform().position().x;
    // The player is looked up once, and only if no target was set; a player that appears later is
    // not picked up here.
    if (!m_targetPlayer) m_targetPlayer = MainModel::currentPlayer;
    AnswerCloneMessages<ObjectMonsterMonsterFlyShoot>();
}

void ObjectMonsterMonsterFlyShoot::OnDestroy() {
    ObjectMonsterBaseShot::OnDestroy();
    // Ends the path tween, which would otherwise go on driving a destroyed transform.
    engine::TransformTweens::DOKill(transform());
}

void ObjectMonsterMonsterFlyShoot::OnDelayStart() {
    // A wait of 0 or less starts no attack loop, but the path below is flown all the same.
    if (m_timeShoot > 0.0f) StartAttackLoop();
    StartPath(m_path, m_moveTime);
    if (!m_path.empty()) m_lastPosX = transform().position().x;
}

engine::Routine ObjectMonsterMonsterFlyShoot::IScheduleShoot() {
    co_await IWaitInPose(ANIM_FLY, m_timeShoot);
    // The monster can die during the wait, and a dead one must not start an attack.
    if (!m_dead) StartAttack(AutoFireMonsterSteps::ANIM_ATTACK);
}

void ObjectMonsterMonsterFlyShoot::Shoot() { ShootAt(m_targetPlayer.Get()); }

void ObjectMonsterMonsterFlyShoot::Update() {
    ObjectMonsterBaseShot::Update();
    // Once dead it no longer turns, so the body keeps its last facing.
    if (alive()) CheckTargetDirection();
}

bool ObjectMonsterMonsterFlyShoot::CheckTargetDirection() {
    return AutoFireMonsterSteps::FaceTarget(transform(), m_baseScale, m_direction, m_lastPosX, m_isLookAtPlayer,
                                            m_targetPlayer.Get(), moveTween());
}

void ObjectMonsterMonsterFlyShoot::Dead() {
    // Makes death happen once: a second call would drop the coins again.
    if (m_dead) return;
    ObjectMonsterBaseShot::Dead();
    const engine::Vector3 at = transform().position();
    MonsterDeathSounds::PlayDie(AutoFireMonsterSteps::DIE_DISTANCE, {at.x, at.y});
    StopActing();
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    const float length = ShowDeath(m_effectDead.Get(), m_scaleEffectDead, AutoFireMonsterSteps::ANIM_DEAD, at);
    // Destruction waits for the length ShowDeath returns plus 0.1 s, so the death animation is not
    // cut off.
    engine::Destroy(&gameObject(), length + DESTROY_AFTER_DEAD_ANIMATION);
}

// Replaces the base scale settled in Awake; the transform itself is left alone until the facing is
// next applied.
void ObjectMonsterMonsterFlyShoot::InitScale(engine::Vector3 scale) { m_baseScale = scale; }

void ObjectMonsterMonsterFlyShoot::InitDirection(int direction) { m_direction = direction; }

void ObjectMonsterMonsterFlyShoot::InitAnimation(std::string animation) {
    // The routine gets m_speed, while the path's pace comes from m_moveTime.
    StartCoroutine(IInitAnimation(std::move(animation), m_speed));
}

}  // namespace game
