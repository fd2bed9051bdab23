/*
 * Drives a path flyer that shoots on a timer and hurts by contact. Each enabling runs IDelayStart,
 * which hooks up the animation and fire cycle again, while the path loop is started a single time.
 * Contact damage passes through BeginTouch and EndTouch, whose two flags are shared with the
 * separate body component.
 */
#include "game/enemies/ObjectMonsterFlyHugBomb.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ObjectMonsterFlyBullet.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectMonsterFlyHugBomb::Fields(engine::FieldVisitor& v) {
    MonsterFlyer::Fields(v);
    v.Field("m_moveSpeed", m_moveSpeed);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_damage", m_damage);
    v.Field("m_direction", m_direction);
    v.Field("m_bullet", m_bullet);
}

void ObjectMonsterFlyHugBomb::Start() { m_stop = false; }

void ObjectMonsterFlyHugBomb::OnEnable() { StartCoroutine(IDelayStart()); }

void ObjectMonsterFlyHugBomb::OnDisable() { UnsubscribeAnimation(); }

// The animation handlers and the fire cycle (which switching the object off ended) come back with
// every enabling, one of each; the path loop starts once per life.
engine::Routine ObjectMonsterFlyHugBomb::IDelayStart() {
    co_await engine::WaitFrames(2);
    SubscribeAnimation();
    // A switched-off object lost its fire cycle; it comes back alone.
    if (m_timeShoot > 0.0f && FireGoesOn()) StartFireCycle();
    if (m_loopsStarted) co_return;
    m_loopsStarted = true;
    // A path of 12 units at speed 4 gives passes of 3 seconds; a speed of zero or less gives 0.
    StartPathLoop(m_moveTime());
}

void ObjectMonsterFlyHugBomb::Update() {
    MonsterFlyer::Update();
    if (!IsDead() && !m_ignoreFlip && PathMoving() && !m_stop) FaceMovement();
}

bool ObjectMonsterFlyHugBomb::BeginTouch(bool body) {
    // Read before either flag changes: if the own trigger enters first it gets true and the body
    // then gets false. Both must end before a touch is new again.
    const bool fresh = !m_touchOwn && !m_touchBody;
    (body ? m_touchBody : m_touchOwn) = true;
    return fresh && !IsDead();
}

void ObjectMonsterFlyHugBomb::EndTouch(bool body) { (body ? m_touchBody : m_touchOwn) = false; }

void ObjectMonsterFlyHugBomb::OnTriggerEnter2D(engine::Collider2D& other) {
    // The live test comes first because BeginTouch records the touch as a side effect.
    if (LivePlayer(other) && BeginTouch(false)) GameController::UpdateHealth(-m_healthReduce, DAMAGE_SOURCE, name());
}

void ObjectMonsterFlyHugBomb::OnTriggerExit2D(engine::Collider2D& other) {
    // Tests the tag alone, so the flag is also cleared for a player who died while touching.
    if (other.CompareTag(GameConstant::TAG_PLAYER)) EndTouch(false);
}

void ObjectMonsterFlyHugBomb::Shoot() {
    engine::GameObject* copy = CloneBullet(m_bullet.Get());
    if (auto* bullet = copy ? copy->GetComponent<ObjectMonsterFlyBullet>() : nullptr)
        bullet->Init(m_damage, m_bulletSpeed, m_direction, true);
}

void ObjectMonsterFlyHugBomb::Dead() {
    if (m_dead) return;
    DeathValues values;
    values.dieDistance = 1.0f;
    values.explodeDistance = 10.0f;
    values.shakeWithBlast = false;
    values.shakeAtOnce = true;
    FlyerDeath(values);
}

// At half time scale, a 3 second pass takes 6.
void ObjectMonsterFlyHugBomb::DOSlowSpeed() { SetPathTimeScale(0.5f); }

void ObjectMonsterFlyHugBomb::DoResumeSpeed() { SetPathTimeScale(1.0f); }

}  // namespace game
