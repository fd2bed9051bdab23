#include "game/enemies/ObjectMonsterShooterBullet.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ShotImpact.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

void ObjectMonsterShooterBullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_effect", m_effect);
}

void ObjectMonsterShooterBullet::Start() {
    HelicopterController::onKillBulletEvent.Add(this, &ObjectMonsterShooterBullet::OnKillBullet);
    m_subscribed = true;
    StartCoroutine(ILifetime());
}

void ObjectMonsterShooterBullet::OnDestroy() {
    if (m_subscribed) HelicopterController::onKillBulletEvent.Remove(this, &ObjectMonsterShooterBullet::OnKillBullet);
}

void ObjectMonsterShooterBullet::Init(int damage, engine::Vector2 direction, float speed) {
    m_damage = damage;
    m_active = true;
    m_speed = speed;
    transform().SetRotationZ(std::atan2(direction.y, direction.x) * engine::Mathf::RAD_2_DEG);
    SoundManager::PlaySound3D("object-enemi-shoot", HEARING_DISTANCE, false, transform().position());
}

void ObjectMonsterShooterBullet::Update() {
    if (!m_active) return;
    transform().Translate(transform().right() * (m_speed * engine::Time::deltaTime));
}

void ObjectMonsterShooterBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_active) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == GameConstant::TAG_PLAYER) {
        StartDestroy();
        GameController::UpdateHealth(-m_damage, name(), "");
    } else if (tag == GameConstant::TAG_GROUND || tag == GameConstant::TAG_WALL ||
               tag == GameConstant::TAG_OBJECT_BOX || tag == GameConstant::TAG_PLAYER_BULLET) {
        StartDestroy();
    }
}

void ObjectMonsterShooterBullet::StartDestroy() {
    SoundManager::PlaySound3D("object-bullet", HEARING_DISTANCE, false, transform().position());
    StopAllCoroutines();
    m_active = false;
    ShotImpact::HideSkeleton(m_spine.Get(), false);
    StartCoroutine(ShotImpact::IExplode(*this, m_effect.Get(), EXPLOSION_SECONDS));
    ShotImpact::SwitchOff(GetComponent<engine::Collider2D>());
}

engine::Routine ObjectMonsterShooterBullet::ILifetime() {
    co_await engine::WaitSeconds(LIFETIME);
    if (m_active) engine::Destroy(&gameObject());
}

void ObjectMonsterShooterBullet::OnKillBullet() {
    if (!m_active) return;
    m_active = false;
    engine::Destroy(&gameObject());
}

}  // namespace game
