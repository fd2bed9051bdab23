#include "game/bosses/ObjectBossBulletRocket.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "game/core/GameController.h"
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
    if (sound) sound->transform().SetParent(&transform());
}

void ObjectBossBulletRocket::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider();
    if (m_dead || !other) return;
    const std::string& tag = other->gameObject().tag;
    if (tag == GameConstant::TAG_PLAYER) {
        StartDestroy();
        GameController::UpdateHealth(-m_damage, name(), "");
    } else if (tag == GameConstant::TAG_GROUND || tag == GameConstant::TAG_WALL ||
               tag == GameConstant::TAG_OBJECT_BOX) {
        StartDestroy();
    }
}

void ObjectBossBulletRocket::StartDestroy() {
    if (m_dead) return;
    m_dead = true;
    if (engine::GameObject* sound = m_soundDrop.Get()) engine::Destroy(sound);
    if (engine::SkeletonAnimation* skeleton = m_spine.Get()) {
        skeleton->SetMeshVisible(false);
        if (auto* picture = skeleton->GetComponent<engine::Renderer>()) picture->SetEnabled(false);
    }
    if (engine::GameObject* trail = m_effectTrail.Get()) trail->SetActive(false);
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(false);
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    StartCoroutine(IStartExplosion());
    GameController::ShakeCamera();
}

engine::Routine ObjectBossBulletRocket::IStartExplosion() {
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("rocket_impact", 200.0f, false, {at.x, at.y});
    if (engine::GameObject* effect = m_explosion.Get()) effect->SetActive(true);
    co_await engine::WaitSeconds(EXPLOSION_SECONDS);
    engine::Destroy(&gameObject());
}

}  // namespace game
