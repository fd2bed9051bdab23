/*
 * Flies one straight shot and ends it either at a hit or at the end of its animation. Init fixes
 * origin, speed and facing, and LateUpdate derives each position from them. The contact callbacks
 * pass through StartDestroy, whose m_dead flag stops both movement and further hits. The handler
 * that Start adds to the skeleton destroys the object, and OnDestroy takes it off again.
 */
#include "game/bosses/ObjectBoss1BulletShoot.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ShotImpact.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBoss1BulletShoot::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_effectExplosion", m_effectExplosion);
    v.Field("m_effectMuzzle", m_effectMuzzle);
}

void ObjectBoss1BulletShoot::Start() {
    engine::SkeletonAnimation* skeleton = m_spine.Get();
    if (!skeleton) return;
    // The handler needs an animation state, so a skeleton that is not yet valid is initialized
    // first.
    if (!skeleton->valid()) skeleton->Initialize();
    if (engine::AnimationState* state = skeleton->state()) {
        state->complete.Add(this, &ObjectBoss1BulletShoot::OnAnimComplete);
        m_subscribed = true;
    }
}

void ObjectBoss1BulletShoot::OnDestroy() {
    // Stays false when Start found no skeleton or state, and then there is no handler to remove.
    if (!m_subscribed) return;
    if (engine::SkeletonAnimation* skeleton = m_spine.Get()) {
        if (engine::AnimationState* state = skeleton->state())
            state->complete.Remove(this, &ObjectBoss1BulletShoot::OnAnimComplete);
    }
}

void ObjectBoss1BulletShoot::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_LIFETIME) engine::Destroy(&gameObject());
}

void ObjectBoss1BulletShoot::Init(int damage, float bulletSpeed, int direction, engine::Vector2 shootPoint,
                                  engine::Transform* parent, bool soundDefault) {
    m_dead = false;
    m_startTime = engine::Time::time;
    m_damage = damage;
    m_bulletSpeed = bulletSpeed;
    m_direction = direction;
    m_startPos = {shootPoint.x, shootPoint.y, 0.0f};
    transform().SetPosition(m_startPos);
    m_lastPos = m_startPos;
    m_baseScale = transform().localScale();
    engine::Vector3 facing{1, 1, 1};
    if (parent) {
        const engine::Vector3 own = parent->localScale();
        const engine::Transform* outer = parent->parent();
        const engine::Vector3 up = outer ? outer->localScale() : engine::Vector3{1, 1, 1};
        // Multiplies the signs and sizes of two levels only: own x of 1 under an outer x of -1
        // gives -1, a shot mirrored with the boss.
        facing = {up.x * own.x, up.y * own.y, 1.0f};
    }
    m_scale = facing;
    if (engine::Transform* muzzle = m_effectMuzzle.Get()) muzzle->SetLocalScale(m_scale);
    if (soundDefault) SoundManager::PlaySound3D("object-enemi-shoot", 20.0f, false, shootPoint);
}

void ObjectBoss1BulletShoot::LateUpdate() {
    if (m_dead) return;
    const float t = engine::Time::time - m_startTime;
    engine::Vector3 at = m_lastPos;
    engine::Vector3 scale = transform().localScale();
    if (m_direction == 0) {
        // A positive facing flies toward negative x: at speed 8 and facing 1 the shot is 4 units
        // left of its start after 0.5 s, and at facing -1 it is 4 units right. Working from the
        // start point keeps frame errors from adding up.
        at = {m_startPos.x - t * m_bulletSpeed * m_scale.x, m_startPos.y, 0.0f};
        // Compares with the previous place, so m_lastPos may change only after this. A shot that
        // has not moved yet counts as flying left.
        scale.x = at.x > m_lastPos.x ? m_baseScale.x : -m_baseScale.x;
    } else if (m_direction == 1) {
        at = {m_startPos.x, m_startPos.y - t * m_bulletSpeed * m_scale.y, 0.0f};
        scale.y = at.y > m_lastPos.y ? -m_baseScale.y : m_baseScale.y;
    }
    transform().SetPosition(at);
    transform().SetLocalScale(scale);
    m_lastPos = at;
}

void ObjectBoss1BulletShoot::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (m_dead) return;
    const ShotImpact::Hit hit = ShotImpact::Of(collision);
    if (hit == ShotImpact::Hit::Nothing) return;
    // Sets m_dead before the damage is dealt, so one shot cannot hurt twice. Terrain gets the
    // explosion without damage.
    StartDestroy();
    if (hit == ShotImpact::Hit::Player) GameController::UpdateHealth(-m_damage, DAMAGE_SOURCE, name());
}

void ObjectBoss1BulletShoot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_dead && other.CompareTag(GameConstant::TAG_PLAYER_BULLET)) StartDestroy();
}

void ObjectBoss1BulletShoot::StartDestroy() {
    if (m_dead) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("object-bullet", 50.0f, false, {at.x, at.y});
    // Must come before StartCoroutine below, or it would stop the explosion as well.
    StopAllCoroutines();
    m_dead = true;
    ShotImpact::HideSkeleton(m_spine.Get(), true);
    StartCoroutine(ShotImpact::IExplode(*this, m_effectExplosion.Get(), EXPLOSION_SECONDS));
    ShotImpact::SwitchOff(GetComponent<engine::Collider2D>());
}

}  // namespace game
