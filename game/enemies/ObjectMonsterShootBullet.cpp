#include "game/enemies/ObjectMonsterShootBullet.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "game/core/GameController.h"
#include "game/enemies/LevelBounds.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

bool EndsFlight(const std::string& tag) {
    return tag == GameConstant::TAG_GROUND || tag == GameConstant::TAG_WALL || tag == GameConstant::TAG_OBJECT_BOX ||
           tag == GameConstant::TAG_PLAYER_BULLET;
}
}  // namespace

void ObjectMonsterShootBullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_effect", m_effect);
}

void ObjectMonsterShootBullet::Init(int damage, engine::Vector2 direction, float speed) {
    m_damage = damage;
    m_speed = speed;
    m_active = true;
    transform().SetRotationZ(std::atan2(direction.y, direction.x) * engine::Mathf::RAD_2_DEG);
    SoundManager::PlaySound3D("object-enemi-shoot", HEARING_DISTANCE, false, transform().position());
    StartCoroutine(ILifetime());
}

void ObjectMonsterShootBullet::Update() {
    if (!m_active) return;
    transform().Translate(transform().right() * (m_speed * engine::Time::deltaTime));
    const engine::Vector3 at = transform().position();
    if (!LevelBounds::Contains({at.x, at.y})) engine::Destroy(&gameObject());
}

void ObjectMonsterShootBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_active) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == GameConstant::TAG_PLAYER) {
        EndFlight();
        GameController::UpdateHealth(-m_damage, name(), "");
    } else if (EndsFlight(tag)) {
        EndFlight();
    }
}

void ObjectMonsterShootBullet::EndFlight() {
    if (!m_active) return;
    SoundManager::PlaySound3D("object-bullet", HEARING_DISTANCE, false, transform().position());
    StopAllCoroutines();
    m_active = false;
    if (engine::SkeletonAnimation* spine = m_spine.Get()) {
        spine->SetMeshVisible(false);
        if (auto* picture = spine->GetComponent<engine::Renderer>()) picture->SetEnabled(false);
    }
    if (auto* collider = GetComponent<engine::Collider2D>()) {
        collider->SetIsTrigger(true);
        collider->SetEnabled(false);
    }
    if (engine::GameObject* effect = m_effect.Get()) effect->SetActive(true);
    StartCoroutine(IImpact());
}

engine::Routine ObjectMonsterShootBullet::IImpact() {
    co_await engine::WaitSeconds(IMPACT_SECONDS);
    engine::Destroy(&gameObject());
}

engine::Routine ObjectMonsterShootBullet::ILifetime() {
    co_await engine::WaitSeconds(LIFETIME);
    if (m_active) engine::Destroy(&gameObject());
}

}  // namespace game
