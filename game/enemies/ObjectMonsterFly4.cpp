/*
 * Supplies MonsterPathShooter with a shot that clones m_bullet and launches it only if the clone
 * carries an ObjectMonsterFireBullet1.
 */
#include "game/enemies/ObjectMonsterFly4.h"

#include "engine/core/GameObject.h"
#include "game/enemies/ObjectMonsterFireBullet1.h"

namespace game {

void ObjectMonsterFly4::Shoot() {
    engine::GameObject* copy = CloneBullet(m_bullet.Get());
    if (auto* bullet = copy ? copy->GetComponent<ObjectMonsterFireBullet1>() : nullptr)
        bullet->Init(m_damage, m_bulletSpeed, m_direction, "bullet", true);
}

}  // namespace game
