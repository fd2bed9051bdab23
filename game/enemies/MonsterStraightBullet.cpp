/*
 * Flies a bullet straight along its own right axis after Launch, until it hits something or its
 * lifetime ends. The m_active flag ties the steps together: Launch sets it, movement and hits
 * depend on it, and Burst clears it so that one launch gives one burst.
 */
#include "game/enemies/MonsterStraightBullet.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ShotImpact.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {
constexpr const char* SOUND_SHOT = "object-enemi-shoot";
constexpr const char* SOUND_BURST = "object-bullet";
}  // namespace

void MonsterStraightBullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_spine", m_spine);
    v.Field("m_effect", m_effect);
}

void MonsterStraightBullet::Launch(int damage, engine::Vector2 direction, float speed) {
    m_damage = damage;
    m_speed = speed;
    m_active = true;
    // Only the heading counts, not the vector's length: (0, 2) gives 90 degrees, and Update then
    // moves the bullet along +y.
    transform().SetRotationZ(std::atan2(direction.y, direction.x) * engine::Mathf::RAD_2_DEG);
    SoundManager::PlaySound3D(SOUND_SHOT, m_hearing, false, transform().position());
}

void MonsterStraightBullet::Update() {
    if (!m_active) return;
    transform().Translate(transform().right() * (m_speed * engine::Time::deltaTime));
}

void MonsterStraightBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_active) return;
    // Tags other than the player, terrain and the player's bullets are ignored, and the bullet
    // flies on.
    const std::string& tag = other.gameObject().tag;
    if (tag == GameConstant::TAG_PLAYER) {
        Burst();
        GameController::UpdateHealth(-m_damage, name(), "");
    } else if (ShotImpact::IsTerrain(tag) || tag == GameConstant::TAG_PLAYER_BULLET) {
        Burst();
    }
}

void MonsterStraightBullet::Burst() {
    SoundManager::PlaySound3D(SOUND_BURST, m_hearing, false, transform().position());
    // Must come before the explosion routine is started below, which it would otherwise stop as
    // well.
    StopAllCoroutines();
    m_active = false;
    ShotImpact::HideSkeleton(m_spine.Get(), m_hideMesh);
    ShotImpact::SwitchOff(GetComponent<engine::Collider2D>());
    StartCoroutine(ShotImpact::IExplode(*this, m_effect.Get(), IMPACT_SECONDS));
}

engine::Routine MonsterStraightBullet::ILifetime() {
    co_await engine::WaitSeconds(LIFETIME);
    if (m_active) engine::Destroy(&gameObject());
}

}  // namespace game
