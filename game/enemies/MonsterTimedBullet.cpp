/*
 * Moves an enemy bullet along a straight line computed from elapsed time, or throws it once as a
 * physics body, and runs its explosion. Launch records the start time, place and scales that
 * LateUpdate works from, so it has to come before the first late frame. Contacts lead through
 * OnCollisionEnter2D to StartDestroy, which raises m_dead; that flag then holds off the movement,
 * further hits and the lifetime removal while the explosion plays.
 */
#include "game/enemies/MonsterTimedBullet.h"

#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/LevelBounds.h"
#include "game/enemies/ShotImpact.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void MonsterTimedBullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_shootPoint", m_shootPoint);
    v.Field("m_spine", m_spine);
    v.Field("m_effectExplosion", m_effectExplosion);
    v.Field("_rigidBody", _rigidBody);
    v.Field("_force", _force);
}

void MonsterTimedBullet::Start() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    if (spine && (spine->valid() || spine->Initialize())) {
        m_completeToken = spine->state()->complete.AddCallback(
            this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& e) { OnAnimComplete(e); }));
    }
    StartCoroutine(ILifetime());
}

void MonsterTimedBullet::OnDestroy() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    // The handler captures this, so it must not outlive the bullet; a token of 0 means none was
    // added.
    if (spine && spine->state() && m_completeToken) spine->state()->complete.RemoveCallback(m_completeToken);
}

void MonsterTimedBullet::Launch(int damage, float bulletSpeed, int direction, bool soundDefault) {
    m_dead = false;
    m_startTime = engine::Time::time;
    m_damage = damage;
    m_bulletSpeed = bulletSpeed;
    m_direction = direction;
    engine::Transform* point = m_shootPoint.Get();
    m_startPos = point ? point->position() : transform().position();
    transform().SetPosition(m_startPos);
    m_lastPos = m_startPos;
    m_baseScale = transform().localScale();
    const engine::Vector3 own = point ? point->localScale() : engine::Vector3(1, 1, 1);
    const engine::Transform* holder = point ? point->parent() : nullptr;
    const engine::Vector3 up = holder ? holder->localScale() : engine::Vector3(1, 1, 1);
    // Just the shoot point and its direct parent count. A parent scaled -1 in x with a point at 1
    // gives -1, which turns the leftward flight of code 0 to the right.
    m_scale = {up.x * own.x, up.y * own.y, 1.0f};
    if (soundDefault) SoundManager::PlaySound3D("object-enemi-shoot", HearingDistance(), false, m_startPos);
    if (m_direction == 2) {
        if (engine::Rigidbody2D* body = _rigidBody.Get()) {
            body->SetBodyType(engine::RigidbodyType2D::Dynamic);
            body->SetPosition({m_startPos.x, m_startPos.y});
            body->AddForce({-_force.x * m_scale.x, _force.y});
        }
    }
}

void MonsterTimedBullet::LateUpdate() {
    if (m_dead) return;
    const float t = engine::Time::time - m_startTime;
    if (m_direction == 0) {
        // Worked out from the start rather than added up, so the frame rate doesn't alter the
        // path: start 10, speed 4 and scale 1 give 8 after 0.5 s.
        const float x = m_startPos.x - t * m_bulletSpeed * m_scale.x;
        transform().SetPosition({x, m_startPos.y, 0.0f});
        // The sign is applied to the launch scale, so flips don't pile up; a bullet moving left,
        // or not at all, gets the negative x.
        transform().SetLocalScale({m_lastPos.x < x ? m_baseScale.x : -m_baseScale.x, m_baseScale.y, 1.0f});
    } else if (m_direction == 1) {
        const float y = m_startPos.y - t * m_bulletSpeed * m_scale.y;
        transform().SetPosition({m_startPos.x, y, 0.0f});
        transform().SetLocalScale({m_baseScale.x, m_lastPos.y < y ? -m_baseScale.y : m_baseScale.y, 1.0f});
    }
    // Read back from the transform so that the bounds check also covers a thrown bullet, which the
    // physics moves.
    m_lastPos = transform().position();
    // Past the level's bounds it can never hit anything again.
    if (!LevelBounds::Contains({m_lastPos.x, m_lastPos.y})) engine::Destroy(&gameObject());
}

bool MonsterTimedBullet::IsTerrain(const std::string& tag) const { return ShotImpact::IsTerrain(tag); }

void MonsterTimedBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider();
    if (!other || m_dead) return;
    const std::string& tag = other->gameObject().tag;
    if (tag == GameConstant::TAG_PLAYER) {
        HitPlayer();
    } else if (IsTerrain(tag)) {
        StartDestroy();
    }
}

void MonsterTimedBullet::HitPlayer() {
    if (m_dead) return;
    StartDestroy();
    GameController::UpdateHealth(-m_damage, name(), "");
}

// Explodes once: a second contact neither replays the sound nor restarts the wait.
void MonsterTimedBullet::StartDestroy() {
    if (m_dead) return;
    SoundManager::PlaySound3D("object-bullet", HearingDistance(), false, transform().position());
    // Ends the lifetime wait, and has to precede the start of IExplode, which it would otherwise
    // stop as well.
    StopAllCoroutines();
    m_dead = true;
    ShotImpact::HideSkeleton(m_spine.Get(), false);
    StartCoroutine(ShotImpact::IExplode(*this, m_effectExplosion.Get(), EXPLOSION_SECONDS));
    ShotImpact::SwitchOff(GetComponent<engine::Collider2D>());
    if (m_direction == 2) {
        // A thrown body would carry the explosion along as it fell; codes 0 and 1 already halt in
        // LateUpdate through m_dead.
        if (engine::Rigidbody2D* body = _rigidBody.Get()) body->SetSimulated(false);
    }
}

engine::Routine MonsterTimedBullet::ILifetime() {
    co_await engine::WaitSeconds(LIFETIME);
    if (!m_dead) engine::Destroy(&gameObject());
}

void MonsterTimedBullet::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_FX) engine::Destroy(&gameObject());
}

}  // namespace game
