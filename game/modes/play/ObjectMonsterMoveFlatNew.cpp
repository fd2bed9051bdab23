#include "game/modes/play/ObjectMonsterMoveFlatNew.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/MonsterDeathBlast.h"
#include "game/enemies/ObjectMonsterMoveFlat.h"
#include "game/frame/SoundManager.h"
#include "game/modes/play/AutoFireMonsterSteps.h"
#include "game/modes/play/MonsterStatsEvolution.h"

namespace game {

namespace {
// A zero scale is exactly zero: the base scale was never set.
bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
constexpr float STOPPED_SPEED = 0.0001f;
}  // namespace

void ObjectMonsterMoveFlatNew::Fields(engine::FieldVisitor& v) {
    ObjectMonsterBase::Fields(v);
    v.Field("m_speed", m_speed);
    v.Field("m_direction", m_direction);
    v.Field("m_wallLayer", m_wallLayer);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
    v.Field("m_baseScale", m_baseScale);
}

void ObjectMonsterMoveFlatNew::Awake() {
    if (MonsterStatsEvolution* stats = m_monsterStatsEvolution.Get()) stats->InitStats();
    ObjectMonsterBase::Awake();
    if (IsZero(m_baseScale)) m_baseScale = transform().localScale();
    m_baseSpeed = m_speed;
    Messages("InitPower", &ObjectMonsterMoveFlatNew::InitPower);
    Messages("InitScale", &ObjectMonsterMoveFlatNew::InitScale);
    Messages("InitSpineScale", &ObjectMonsterMoveFlatNew::InitSpineScale);
    Messages("InitDirection", &ObjectMonsterMoveFlatNew::InitDirection);
    Messages("InitAnimation", &ObjectMonsterMoveFlatNew::InitAnimation);
}

void ObjectMonsterMoveFlatNew::FixedUpdate() {
    if (isDead() || std::abs(m_speed) < STOPPED_SPEED) return;
    transform().SetLocalScale(
        {std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y, m_baseScale.z});
    if (ObjectMonsterMoveFlat::BlockedAhead(m_collider.Get(), m_direction, m_wallLayer))
        m_direction = m_direction == 1 ? -1 : 1;
    Move();
}

void ObjectMonsterMoveFlatNew::Move() {
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetVelocity({m_speed * static_cast<float>(m_direction), body->velocity().y});
}

void ObjectMonsterMoveFlatNew::UpdateDirection() {
    const engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({std::abs(s.x) * static_cast<float>(-m_direction), s.y, s.z});
}

void ObjectMonsterMoveFlatNew::Dead() {
    if (m_deathRun) return;
    m_deathRun = true;
    ObjectMonsterBase::Dead();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(DIE_SOUND, AutoFireMonsterSteps::DIE_DISTANCE, false, {at.x, at.y});
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(false);
    if (engine::GameObject* shown = m_body.Get()) shown->SetActive(false);
    MonsterDeathBlast::Place(*this, m_effectDead.Get(), m_scaleEffectDead);
    const float length = AutoFireMonsterSteps::Play(spine.Get(), AutoFireMonsterSteps::ANIM_DEAD, false);
    StartCoroutine(AutoFireMonsterSteps::IOnDead(length / 3.0f, at));
    // Destroyed before a long dead animation's third: its blast then never sounds.
    engine::Destroy(&gameObject(), DESTROY_AFTER_DEATH);
}

void ObjectMonsterMoveFlatNew::DOSlowSpeed() {
    if (!isDead()) m_speed = m_baseSpeed * 0.5f;
}

void ObjectMonsterMoveFlatNew::DoResumeSpeed() {
    if (!isDead()) m_speed = m_baseSpeed;
}

void ObjectMonsterMoveFlatNew::InitPower(float ratio) {
    health = static_cast<int>(static_cast<float>(health) * ratio);
    m_currentHp = health;
    m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
}

void ObjectMonsterMoveFlatNew::InitScale(engine::Vector3 scale) { m_baseScale = scale; }

void ObjectMonsterMoveFlatNew::InitSpineScale(engine::Vector3 scale) { SetBaseSpineScale(scale); }

void ObjectMonsterMoveFlatNew::InitDirection(int direction) { m_direction = direction; }

void ObjectMonsterMoveFlatNew::InitAnimation(std::string animation) {
    StartCoroutine(IInitAnimation(std::move(animation)));
}

engine::Routine ObjectMonsterMoveFlatNew::IInitAnimation(std::string animation) {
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
