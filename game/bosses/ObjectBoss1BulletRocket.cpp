/*
 * Steers the boss's rocket towards a fixed point and blows it up on impact. Init places and aims
 * it, then each physics step turns it towards the point while it flies at constant speed along its
 * own nose. A collision that counts, or a player's bullet, leads to StartDestroy, and a rocket
 * that meets nothing is removed by its lifetime. m_dead is shared by all of these paths and lets
 * only the first of them act.
 */
#include "game/bosses/ObjectBoss1BulletRocket.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ShotImpact.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBoss1BulletRocket::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_effectExplosion", m_effectExplosion);
    v.Field("m_rigidbody2D", m_rigidbody2D);
    v.Field("m_effectTrailBullet", m_effectTrailBullet);
}

void ObjectBoss1BulletRocket::Start() { StartCoroutine(ILifetime()); }

void ObjectBoss1BulletRocket::Init(int damage, float bulletSpeed, engine::Vector2 shootPoint,
                                   engine::Vector2 pointTarget, bool soundDefault) {
    m_dead = false;
    m_damage = damage;
    m_bulletSpeed = bulletSpeed;
    transform().SetPosition({shootPoint.x, shootPoint.y, 0.0f});
    // FixedUpdate reads the position from the body, so the body is placed at the muzzle along with
    // the transform.
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetPosition(shootPoint);
    m_pointTarget = {pointTarget.x, pointTarget.y, 0.0f};
    if (soundDefault) SoundManager::PlaySound3D("rocket_fire", 100.0f, false, shootPoint);
}

float ObjectBoss1BulletRocket::TurnRate(engine::Vector2 up, engine::Vector2 dir) {
    // The cross product of the two directions, the sine of the angle between them. With up (0, 1),
    // a target to the right (1, 0) gives -TURN_RATE, one to the left gives +TURN_RATE, and one
    // straight ahead or straight behind gives 0.
    return -TURN_RATE * (dir.x * up.y - dir.y * up.x);
}

void ObjectBoss1BulletRocket::FixedUpdate() {
    engine::Rigidbody2D* body = m_rigidbody2D.Get();
    if (m_dead || !body) return;
    const engine::Vector2 from = body->position();
    engine::Vector2 dir(m_pointTarget.x - from.x, m_pointTarget.y - from.y);
    const float length = dir.magnitude();
    // Practically on the target, the direction becomes zero instead of being divided by a tiny
    // length; the turn rate is then 0 and the rocket flies straight on.
    dir = length < DIRECTION_EPSILON ? engine::Vector2(0, 0) : dir * (1.0f / length);
    const float angle = transform().rotationZ() * engine::Mathf::DEG_2_RAD;
    // The nose direction from the rotation: 0 degrees gives (0, 1), 90 degrees gives (-1, 0).
    const engine::Vector2 up(-std::sin(angle), std::cos(angle));
    body->SetAngularVelocity(TurnRate(up, dir));
    body->SetVelocity(up * m_bulletSpeed);
}

void ObjectBoss1BulletRocket::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (m_dead) return;
    const ShotImpact::Hit hit = ShotImpact::Of(collision);
    if (hit == ShotImpact::Hit::Nothing) return;
    // Marks the rocket dead before the damage, so further contacts cannot hurt the player again.
    StartDestroy();
    if (hit == ShotImpact::Hit::Player) GameController::UpdateHealth(-m_damage, name(), "");
}

void ObjectBoss1BulletRocket::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_dead && other.CompareTag(GameConstant::TAG_PLAYER_BULLET)) StartDestroy();
}

void ObjectBoss1BulletRocket::StartDestroy() {
    if (m_dead) return;
    // Has to precede the explosion's start below, which it would otherwise stop as well; it also
    // ends the lifetime timer.
    StopAllCoroutines();
    m_dead = true;
    if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetSimulated(false);
    ShotImpact::HideSkeleton(m_spine.Get(), true);
    StartCoroutine(ShotImpact::IExplode(*this, m_effectExplosion.Get(), EXPLOSION_SECONDS, ShotImpact::ROCKET_IMPACT,
                                        ShotImpact::ROCKET_IMPACT_HEARING));
    ShotImpact::SwitchOff(GetComponent<engine::Collider2D>());
    if (engine::GameObject* trail = m_effectTrailBullet.Get()) trail->SetActive(false);
}

engine::Routine ObjectBoss1BulletRocket::ILifetime() {
    co_await engine::WaitSeconds(LIFETIME);
    // A rocket that runs out of time vanishes without an explosion.
    if (!m_dead) engine::Destroy(&gameObject());
}

}  // namespace game
