/*
 * Hands the launch to MonsterTimedBullet and adds one trigger rule: contact with an object tagged
 * as a player bullet destroys this bullet, unless it is already dead.
 */
#include "game/enemies/ObjectMonsterFireBullet.h"

#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectMonsterFireBullet::Init(int damage, float bulletSpeed, int direction, const std::string& /*bulletType*/,
                                   bool soundDefault) {
    Launch(damage, bulletSpeed, direction, soundDefault);
}

void ObjectMonsterFireBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_dead && other.CompareTag(GameConstant::TAG_PLAYER_BULLET)) StartDestroy();
}

}  // namespace game
