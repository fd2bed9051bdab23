/*
 * Launches the bullet through its base class and ends it in one of three ways: hitting the player,
 * touching anything else, or the helicopter controller's kill event.
 */
#include "game/enemies/ObjectMonsterFlyBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"
#include "game/modes/helicopter/HelicopterController.h"

namespace game {

void ObjectMonsterFlyBullet::Init(int damage, float bulletSpeed, int direction, bool soundDefault) {
    Launch(damage, bulletSpeed, direction, soundDefault);
}

void ObjectMonsterFlyBullet::Start() {
    MonsterTimedBullet::Start();
    // The event is static and outlives the bullet, so OnDestroy has to take this handler off
    // again.
    HelicopterController::onKillBulletEvent.Add(this, &ObjectMonsterFlyBullet::OnKillBullet);
}

void ObjectMonsterFlyBullet::OnDestroy() {
    HelicopterController::onKillBulletEvent.Remove(this, &ObjectMonsterFlyBullet::OnKillBullet);
    MonsterTimedBullet::OnDestroy();
}

void ObjectMonsterFlyBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(GameConstant::TAG_PLAYER)) {
        HitPlayer();
    } else {
        StartDestroy();
    }
}

void ObjectMonsterFlyBullet::OnKillBullet() {
    // A bullet that is already ending is left alone; otherwise it goes at once, without
    // StartDestroy.
    if (m_dead) return;
    m_dead = true;
    engine::Destroy(&gameObject());
}

}  // namespace game
