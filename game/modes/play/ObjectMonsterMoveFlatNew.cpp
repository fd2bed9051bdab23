/*
 * Walks a monster back and forth by setting its body's velocity in each physics step. FixedUpdate
 * applies the facing, reverses m_direction when the way ahead is blocked, and then calls Move. The
 * hit reactions only change m_speed, which the next step picks up, and m_baseSpeed keeps the value
 * to return to. Death switches off collider and physics before the object is destroyed.
 */
#include "game/modes/play/ObjectMonsterMoveFlatNew.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/ObjectMonsterMoveFlat.h"
#include "game/frame/SoundManager.h"
#include "game/modes/play/AutoFireMonsterSteps.h"

namespace game {

namespace {
// Below this the step is skipped entirely: no facing, no turn test, and the body's velocity is
// left as it was.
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
    ScaleStats();
    ObjectMonsterBase::Awake();
    m_baseScale = AutoFireMonsterSteps::BaseScaleOf(m_baseScale, transform());
    // Must be taken before any slowdown, since both speed reactions start from it.
    m_baseSpeed = m_speed;
    AnswerCloneMessages<ObjectMonsterMoveFlatNew>();
}

void ObjectMonsterMoveFlatNew::FixedUpdate() {
    if (isDead() || std::abs(m_speed) < STOPPED_SPEED) return;
    transform().SetLocalScale(
        {std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y, m_baseScale.z});
    // The turn comes after the scale and before Move. Blocked at direction 1 and speed 5, the body
    // gets velocity -5 in this step, while the sprite flips in the next.
    if (ObjectMonsterMoveFlat::BlockedAhead(m_collider.Get(), m_direction, m_wallLayer))
        m_direction = m_direction == 1 ? -1 : 1;
    Move();
}

void ObjectMonsterMoveFlatNew::Move() {
    // Keeping the vertical velocity lets gravity go on working; writing 0 would stop a fall in
    // each step.
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetVelocity({m_speed * static_cast<float>(m_direction), body->velocity().y});
}

void ObjectMonsterMoveFlatNew::UpdateDirection() {
    const engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({std::abs(s.x) * static_cast<float>(-m_direction), s.y, s.z});
}

void ObjectMonsterMoveFlatNew::Dead() {
    if (m_dead) return;
    // Set before the base class runs, so a nested call to Dead() returns at once.
    m_dead = true;
    ObjectMonsterBase::Dead();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(DIE_SOUND, AutoFireMonsterSteps::DIE_DISTANCE, false, {at.x, at.y});
    if (DropCoinMonster* coins = m_dropCoinMonster.Get()) coins->Drop(coin);
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    // With its collider off the body would fall through the floor, so its physics stops too.
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(false);
    if (engine::GameObject* shown = m_body.Get()) shown->SetActive(false);
    ShowDeath(m_effectDead.Get(), m_scaleEffectDead, AutoFireMonsterSteps::ANIM_DEAD, at);
    // Destroyed before a long dead animation's third: its blast then never sounds.
    engine::Destroy(&gameObject(), DESTROY_AFTER_DEATH);
}

void ObjectMonsterMoveFlatNew::DOSlowSpeed() {
    // Half of the base speed, not of the current one, so repeated hits do not add up: 5 becomes
    // 2.5 and stays 2.5.
    if (!isDead()) m_speed = m_baseSpeed * 0.5f;
}

void ObjectMonsterMoveFlatNew::DoResumeSpeed() {
    if (!isDead()) m_speed = m_baseSpeed;
}

void ObjectMonsterMoveFlatNew::InitScale(engine::Vector3 scale) { m_baseScale = scale; }

// Expects 1 or -1, because the value multiplies both speed and x scale; 2 would double them.
void ObjectMonsterMoveFlatNew::InitDirection(int direction) { m_direction = direction; }

void ObjectMonsterMoveFlatNew::InitAnimation(std::string animation) {
    StartCoroutine(IInitAnimation(std::move(animation), m_speed));
}

}  // namespace game
