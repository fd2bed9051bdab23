#include "game/modes/play/ObjectMonsterOnGroundShoot.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/MonsterDeathBlast.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/frame/MainModel.h"
#include "game/frame/PlayerCharacter.h"
#include "game/modes/play/AutoFireMonsterSteps.h"

namespace game {

namespace {
bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
}  // namespace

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
    if (IsZero(m_baseScale)) m_baseScale = transform().localScale();
    m_lastPosX = transform().position().x;
    if (!m_targetPlayer) m_targetPlayer = MainModel::currentPlayer;
}

void ObjectMonsterOnGroundShoot::OnEnable() {
    ObjectMonsterBaseShot::OnEnable();
    StartCoroutine(IDelayStart());
}

void ObjectMonsterOnGroundShoot::OnDisable() {
    ObjectMonsterBaseShot::OnDisable();
    m_hooks.Unsubscribe();
}

void ObjectMonsterOnGroundShoot::OnDestroy() {
    m_hooks.Unsubscribe();
    ObjectMonsterBaseShot::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

engine::Routine ObjectMonsterOnGroundShoot::IDelayStart() {
    co_await engine::WaitFrames(2);
    m_hooks.Subscribe(
        spine.Get(), *this,
        [this](engine::TrackEntry& entry, const engine::SkeletonEvent& event) { OnAnimEvent(entry, event); },
        [this](engine::TrackEntry& entry) { OnAnimComplete(entry); });
    if (m_timeShoot > 0.0f) StartAttackLoop();
    if (!m_path.empty()) {
        // The walk starts before the path moves, so the first frame already walks.
        AutoFireMonsterSteps::Play(spine.Get(), m_moveAnimation, true);
        AutoFireMonsterSteps::StartPath(m_moveTween, transform(), m_path, m_moveTime);
        m_lastPosX = transform().position().x;
    }
}

void ObjectMonsterOnGroundShoot::StartAttackLoop() {
    if (m_attackLoop.valid()) StopCoroutine(m_attackLoop);
    m_attackLoop = StartCoroutine(IScheduleShoot());
}

engine::Routine ObjectMonsterOnGroundShoot::IScheduleShoot() {
    lockHurt = false;
    const engine::Tween* path = m_moveTween.Get();
    const bool standing = !path || path->timeScale < AutoFireMonsterSteps::MOVING_TIME_SCALE;
    AutoFireMonsterSteps::Play(spine.Get(), standing ? m_idleAnimation : m_moveAnimation, true);
    co_await engine::WaitSeconds(m_timeShoot);
    if (m_dead) co_return;
    // The hurt reaction cannot cut the attack short.
    lockHurt = true;
    AutoFireMonsterSteps::Play(spine.Get(), m_attackAnimation, false);
    m_isLookAtPlayer = true;
    if (engine::Tween* tween = m_moveTween.Get()) tween->Pause();
}

void ObjectMonsterOnGroundShoot::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (m_dead || isDead()) return;
    if (entry.animationName() == AutoFireMonsterSteps::ANIM_ATTACK && event.name == AutoFireMonsterSteps::EVENT_ATTACK)
        Shoot();
}

void ObjectMonsterOnGroundShoot::OnAnimComplete(engine::TrackEntry& entry) {
    if (m_dead || isDead() || entry.animationName() != AutoFireMonsterSteps::ANIM_ATTACK) return;
    m_isLookAtPlayer = false;
    if (engine::Tween* tween = m_moveTween.Get()) tween->Play();
    StartAttackLoop();
}

void ObjectMonsterOnGroundShoot::Shoot() { ShootAt(m_targetPlayer.Get()); }

void ObjectMonsterOnGroundShoot::Update() {
    ObjectMonsterBaseShot::Update();
    if (m_dead || isDead()) return;
    if (!m_targetPlayer) m_targetPlayer = MainModel::currentPlayer;
    CheckTargetDirection();
}

bool ObjectMonsterOnGroundShoot::CheckTargetDirection() {
    return AutoFireMonsterSteps::FaceTarget(transform(), m_baseScale, m_direction, m_lastPosX, m_isLookAtPlayer,
                                            m_targetPlayer.Get(), m_moveTween.Get());
}

void ObjectMonsterOnGroundShoot::Dead() {
    if (m_dead) return;
    ObjectMonsterBaseShot::Dead();
    const engine::Vector3 at = transform().position();
    MonsterDeathSounds::PlayDie(AutoFireMonsterSteps::DIE_DISTANCE, {at.x, at.y});
    StopAllCoroutines();
    m_dead = true;
    engine::TransformTweens::DOKill(transform());
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    MonsterDeathBlast::Place(*this, m_effectDead.Get(), m_scaleEffectDead);
    const float length = AutoFireMonsterSteps::Play(spine.Get(), m_deadAnimation, false);
    StartCoroutine(AutoFireMonsterSteps::IOnDead(length / 3.0f, at));
    engine::Destroy(&gameObject(), length + DESTROY_AFTER_DEAD_ANIMATION);
}

void ObjectMonsterOnGroundShoot::DOSlowSpeed() {
    if (engine::Tween* tween = m_moveTween.Get()) tween->timeScale = 0.5f;
}

void ObjectMonsterOnGroundShoot::DoResumeSpeed() {
    if (engine::Tween* tween = m_moveTween.Get()) tween->timeScale = 1.0f;
}

void ObjectMonsterOnGroundShoot::UpdatePath(engine::Vector3 value, int index) {
    if (index >= 0 && index < static_cast<int>(m_path.size())) m_path[static_cast<size_t>(index)] = value;
}

}  // namespace game
