/*
 * Carries a falling rocket from launch to explosion. Init hands over the damage and starts the
 * drop sound; until it runs, a hit would cost the player nothing. The first collision that
 * ShotImpact counts as a hit goes to StartDestroy, which sets m_dead so that later contacts are
 * ignored, and leaves the rest to the explosion coroutine.
 */
#include "game/bosses/ObjectBossBulletRocket.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ShotImpact.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBossBulletRocket::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_effectTrail", m_effectTrail);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_explosion", m_explosion);
}

void ObjectBossBulletRocket::Awake() {
    m_soundDrop.Reset();
    m_dead = false;
}

void ObjectBossBulletRocket::Init(int damage) {
    m_damage = damage;
    const engine::Vector3 at = transform().position();
    engine::GameObject* sound = SoundManager::PlaySound3D("rocket_drop", 100.0f, false, {at.x, at.y});
    m_soundDrop = sound;
    // As a child the sound moves with the rocket, while m_soundDrop lets the impact cut it short.
    if (sound) sound->transform().SetParent(&transform());
}

void ObjectBossBulletRocket::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (m_dead) return;
    const ShotImpact::Hit hit = ShotImpact::Of(collision);
    if (hit == ShotImpact::Hit::Nothing) return;
    // Marks the rocket dead before the damage goes out, so a further contact cannot hurt the
    // player twice.
    StartDestroy();
    if (hit == ShotImpact::Hit::Player) GameController::UpdateHealth(-m_damage, name(), "");
}

void ObjectBossBulletRocket::StartDestroy() {
    if (m_dead) return;
    m_dead = true;
    if (engine::GameObject* sound = m_soundDrop.Get()) engine::Destroy(sound);
    ShotImpact::HideSkeleton(m_spine.Get(), true);
    if (engine::GameObject* trail = m_effectTrail.Get()) trail->SetActive(false);
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(false);
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    // The coroutine runs on the rocket itself, so the object has to outlive the impact; its parts
    // are switched off one by one above instead.
    StartCoroutine(ShotImpact::IExplode(*this, m_explosion.Get(), EXPLOSION_SECONDS, ShotImpact::ROCKET_IMPACT,
                                        ShotImpact::ROCKET_IMPACT_HEARING));
    GameController::ShakeCamera();
}

}  // namespace game
