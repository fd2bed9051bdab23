/*
 * Ties a straight bullet to the helicopter hub's kill event from Start until destruction, and
 * begins its lifetime countdown in the same step.
 */
#include "game/enemies/ObjectMonsterShooterBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

void ObjectMonsterShooterBullet::Start() {
    HelicopterController::onKillBulletEvent.Add(this, &ObjectMonsterShooterBullet::OnKillBullet);
    m_subscribed = true;
    StartCoroutine(ILifetime());
}

void ObjectMonsterShooterBullet::OnDestroy() {
    // A bullet destroyed before its Start ran never subscribed, so there is nothing to remove.
    if (m_subscribed) HelicopterController::onKillBulletEvent.Remove(this, &ObjectMonsterShooterBullet::OnKillBullet);
}

void ObjectMonsterShooterBullet::Init(int damage, engine::Vector2 direction, float speed) {
    Launch(damage, direction, speed);
}

void ObjectMonsterShooterBullet::StartDestroy() { Burst(); }

void ObjectMonsterShooterBullet::OnKillBullet() {
    // The flag is cleared before the removal, so a repeated event does nothing.
    if (!m_active) return;
    m_active = false;
    engine::Destroy(&gameObject());
}

}  // namespace game
