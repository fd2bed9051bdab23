/*
 * Launches a rocket on an arc, turns it along its velocity and explodes it on contact. Init sets
 * the velocity once from the rocket's current place, so the rocket must be positioned before that
 * call; from then on the physics body moves it and FixedUpdate just turns the transform.
 * Collisions and triggers both end in StartDestroy, whose m_dead flag makes the explosion happen
 * once and stops the turning.
 */
#include "game/enemies/ObjectBulletParabol.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/LevelBounds.h"
#include "game/enemies/ShotImpact.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

constexpr float DIRECTION_EPSILON = 0.00001f;

// The signed shortest turn from `from` to `to`, in degrees within [-180, 180].
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference, so both corrections are needed: from 170 to -170
    // gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

void ObjectBulletParabol::Fields(engine::FieldVisitor& v) {
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_spine", m_spine);
    v.Field("m_effectExplosion", m_effectExplosion);
    v.Field("m_effectTrailBullet", m_effectTrailBullet);
}

void ObjectBulletParabol::Start() {
    m_collider = GetComponent<engine::Collider2D>();
    StartCoroutine(ILifetime());
}

void ObjectBulletParabol::Init(engine::Vector2 targetPos, int damage, int direction) {
    m_target = targetPos;
    m_damage = damage;
    m_direction = direction < 0 ? -1.0f : 1.0f;
    const engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({s.x, s.y * m_direction, s.z});
    // For direction -1 the half turn alone would leave the picture upside down; together with the
    // negated y scale it comes out as a mirror image in x.
    transform().SetLocalRotationZ(m_direction >= 0 ? 0.0f : 180.0f);
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetVelocity(ParabolVelocity(m_target));
    SoundManager::PlaySound3D("rocket_fire", 100.0f, false, transform().position());
}

engine::Vector2 ObjectBulletParabol::LaunchVelocity(float dx, float dy, float g) {
    const float d = std::abs(dx);
    // The vertical part is |dx|, so the launch rises at 45 degrees toward the side dx points to; a
    // dx of 0 leaves no direction and gives zero velocity.
    engine::Vector2 dir(dx, d);
    const float length = dir.magnitude();
    dir = length > DIRECTION_EPSILON ? dir * (1.0f / length) : engine::Vector2(0, 0);
    // Below the 45-degree reach there is no real speed: never a NaN, the rocket just drops.
    const float square = (d + dy) * g;
    // For a level target 4 away under gravity 10, the speed is sqrt(40), about 6.32, or 4.47 along
    // each axis; the flight lasts 0.894 s and covers 4. With d 2 and dy -5 the square is negative
    // and the speed 0.
    const float speed = square > 0.0f ? std::sqrt(square) : 0.0f;
    return dir * speed;
}

engine::Vector2 ObjectBulletParabol::ParabolVelocity(engine::Vector2 target) const {
    const engine::Vector3 p = transform().position();
    return LaunchVelocity(target.x - p.x, target.y - p.y, engine::Physics2D::gravity.magnitude());
}

engine::Vector2 ObjectBulletParabol::m_velocity() const {
    const engine::Rigidbody2D* body = m_rigidbody.Get();
    return body ? body->velocity() : engine::Vector2(0, 0);
}

void ObjectBulletParabol::FixedUpdate() {
    if (m_dead) return;
    const engine::Vector3 at = transform().position();
    if (!LevelBounds::Contains({at.x, at.y})) {
        // Fallen out of the level: nothing left to hit.
        engine::Destroy(&gameObject());
        return;
    }
    const engine::Vector2 v = m_velocity();
    // atan2 of a zero vector is 0 and would swing a resting rocket toward that angle, so its
    // rotation is left alone.
    if (v.x == 0.0f && v.y == 0.0f) return;
    const float aim = std::atan2(v.y, v.x) * engine::Mathf::RAD_2_DEG;
    const float now = transform().rotationZ();
    const float turn = DeltaAngle(now, aim);
    const float most = M_MAX_DEGREES_DELTA * engine::Time::fixedDeltaTime;
    // With a 0.02 s step the limit is 16 degrees. A smaller remainder snaps to the aim, so the
    // rocket doesn't swing back and forth past it.
    transform().SetRotationZ(std::abs(turn) <= most ? aim : now + (turn > 0 ? most : -most));
}

void ObjectBulletParabol::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (m_dead) return;
    const ShotImpact::Hit hit = ShotImpact::Of(collision);
    if (hit == ShotImpact::Hit::Nothing) return;
    StartDestroy();
    if (hit == ShotImpact::Hit::Player) GameController::UpdateHealth(-m_damage, name(), "");
}

void ObjectBulletParabol::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(GameConstant::TAG_PLAYER_BULLET)) StartDestroy();
}

void ObjectBulletParabol::StartDestroy() {
    if (m_dead) return;
    // Comes before IExplode is started, as it would stop that routine too; the lifetime wait ends
    // here.
    StopAllCoroutines();
    m_dead = true;
    ShotImpact::HideSkeleton(m_spine.Get(), false);
    StartCoroutine(ShotImpact::IExplode(*this, m_effectExplosion.Get(), EXPLOSION_SECONDS, ShotImpact::ROCKET_IMPACT,
                                        ShotImpact::ROCKET_IMPACT_HEARING));
    ShotImpact::SwitchOff(m_collider.Get());
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(false);
    if (engine::GameObject* trail = m_effectTrailBullet.Get()) trail->SetActive(false);
}

engine::Routine ObjectBulletParabol::ILifetime() {
    co_await engine::WaitSeconds(LIFETIME);
    if (!m_dead) engine::Destroy(&gameObject());
}

}  // namespace game
