#include "game/modes/play/ObjectMonsterMonsterFlyShoot.h"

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
    if (IsZero(m_baseScale)) m_baseScale = transform().localScale();
    m_lastPosX = transform().position().x;
    if (!m_targetPlayer) m_targetPlayer = MainModel::currentPlayer;
    Messages("InitPower", &ObjectMonsterMonsterFlyShoot::InitPower);
    Messages("InitScale", &ObjectMonsterMonsterFlyShoot::InitScale);
    Messages("InitSpineScale", &ObjectMonsterMonsterFlyShoot::InitSpineScale);
    Messages("InitDirection", &ObjectMonsterMonsterFlyShoot::InitDirection);
    Messages("InitAnimation", &ObjectMonsterMonsterFlyShoot::InitAnimation);
}

void ObjectMonsterMonsterFlyShoot::OnEnable() {
    ObjectMonsterBaseShot::OnEnable();
    StartCoroutine(IDelayStart());
}

void ObjectMonsterMonsterFlyShoot::OnDisable() {
    ObjectMonsterBaseShot::OnDisable();
    m_hooks.Unsubscribe();
}

void ObjectMonsterMonsterFlyShoot::OnDestroy() {
    m_hooks.Unsubscribe();
    ObjectMonsterBaseShot::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

engine::Routine ObjectMonsterMonsterFlyShoot::IDelayStart() {
    co_await engine::WaitFrames(2);
    m_hooks.Subscribe(
        spine.Get(), *this,
        [this](engine::TrackEntry& entry, const engine::SkeletonEvent& event) { OnAnimEvent(entry, event); },
        [this](engine::TrackEntry& entry) { OnAnimComplete(entry); });
    if (m_timeShoot > 0.0f) StartAttackLoop();
    AutoFireMonsterSteps::StartPath(m_moveTween, transform(), m_path, m_moveTime);
    if (!m_path.empty()) m_lastPosX = transform().position().x;
}

void ObjectMonsterMonsterFlyShoot::StartAttackLoop() {
    if (m_attackLoop.valid()) StopCoroutine(m_attackLoop);
    m_attackLoop = StartCoroutine(IScheduleShoot());
}

engine::Routine ObjectMonsterMonsterFlyShoot::IScheduleShoot() {
    lockHurt = false;
    AutoFireMonsterSteps::Play(spine.Get(), ANIM_FLY, true);
    co_await engine::WaitSeconds(m_timeShoot);
    if (m_dead) co_return;
    lockHurt = true;
    AutoFireMonsterSteps::Play(spine.Get(), AutoFireMonsterSteps::ANIM_ATTACK, false);
    m_isLookAtPlayer = true;
    if (engine::Tween* tween = m_moveTween.Get()) tween->Pause();
}

void ObjectMonsterMonsterFlyShoot::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (m_dead || isDead()) return;
    if (entry.animationName() == AutoFireMonsterSteps::ANIM_ATTACK && event.name == AutoFireMonsterSteps::EVENT_ATTACK)
        Shoot();
}

void ObjectMonsterMonsterFlyShoot::OnAnimComplete(engine::TrackEntry& entry) {
    if (m_dead || isDead() || entry.animationName() != AutoFireMonsterSteps::ANIM_ATTACK) return;
    m_isLookAtPlayer = false;
    if (engine::Tween* tween = m_moveTween.Get()) tween->Play();
    StartAttackLoop();
}

void ObjectMonsterMonsterFlyShoot::Shoot() { ShootAt(m_targetPlayer.Get()); }

void ObjectMonsterMonsterFlyShoot::Update() {
    ObjectMonsterBaseShot::Update();
    if (!m_dead && !isDead()) CheckTargetDirection();
}

bool ObjectMonsterMonsterFlyShoot::CheckTargetDirection() {
    return AutoFireMonsterSteps::FaceTarget(transform(), m_baseScale, m_direction, m_lastPosX, m_isLookAtPlayer,
                                            m_targetPlayer.Get(), m_moveTween.Get());
}

void ObjectMonsterMonsterFlyShoot::Dead() {
    if (m_dead) return;
    ObjectMonsterBaseShot::Dead();
    const engine::Vector3 at = transform().position();
    MonsterDeathSounds::PlayDie(AutoFireMonsterSteps::DIE_DISTANCE, {at.x, at.y});
    StopAllCoroutines();
    m_dead = true;
    engine::TransformTweens::DOKill(transform());
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    MonsterDeathBlast::Place(*this, m_effectDead.Get(), m_scaleEffectDead);
    const float length = AutoFireMonsterSteps::Play(spine.Get(), AutoFireMonsterSteps::ANIM_DEAD, false);
    StartCoroutine(AutoFireMonsterSteps::IOnDead(length / 3.0f, at));
    engine::Destroy(&gameObject(), length + DESTROY_AFTER_DEAD_ANIMATION);
}

void ObjectMonsterMonsterFlyShoot::DOSlowSpeed() {
    if (engine::Tween* tween = m_moveTween.Get()) tween->timeScale = 0.5f;
}

void ObjectMonsterMonsterFlyShoot::DoResumeSpeed() {
    if (engine::Tween* tween = m_moveTween.Get()) tween->timeScale = 1.0f;
}

void ObjectMonsterMonsterFlyShoot::InitPower(float ratio) {
    health = static_cast<int>(static_cast<float>(health) * ratio);
    m_currentHp = health;
    m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
}

void ObjectMonsterMonsterFlyShoot::InitScale(engine::Vector3 scale) { m_baseScale = scale; }

void ObjectMonsterMonsterFlyShoot::InitSpineScale(engine::Vector3 scale) { SetBaseSpineScale(scale); }

void ObjectMonsterMonsterFlyShoot::InitDirection(int direction) { m_direction = direction; }

void ObjectMonsterMonsterFlyShoot::InitAnimation(std::string animation) {
    StartCoroutine(IInitAnimation(std::move(animation)));
}

engine::Routine ObjectMonsterMonsterFlyShoot::IInitAnimation(std::string animation) {
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (skeleton && baseSpineScale()) skeleton->transform().SetLocalScale(*baseSpineScale());
    const std::string previous = skeleton ? skeleton->animationName() : std::string();
    if (skeleton) skeleton->SetAnimationName(animation);
    const float speed = m_speed;
    m_speed = 0.0f;
    ignoreHit = true;
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(AutoFireMonsterSteps::Play(spine.Get(), animation, false));
    ignoreHit = false;
    m_speed = speed;
    if (!isDead() && !previous.empty()) AutoFireMonsterSteps::Play(spine.Get(), previous, true);
}

}  // namespace game
