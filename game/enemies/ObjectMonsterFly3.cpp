/*
 * Supplies MonsterPathShooter with its shot, a bullet clone launched with the flyer's damage,
 * speed and direction, and with its death drop.
 */
#include "game/enemies/ObjectMonsterFly3.h"

#include "engine/core/GameObject.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/objects/ObjectDummy.h"

namespace game {

void ObjectMonsterFly3::Fields(engine::FieldVisitor& v) {
    MonsterPathShooter::Fields(v);
    v.Field("m_objectDummy", m_objectDummy);
}

void ObjectMonsterFly3::Shoot() {
    engine::GameObject* copy = CloneBullet(m_bullet.Get());
    // Without a clone, or without ObjectMonsterFireBullet on it, nothing is launched.
    if (auto* bullet = copy ? copy->GetComponent<ObjectMonsterFireBullet>() : nullptr)
        bullet->Init(m_damage, m_bulletSpeed, m_direction, "bullet", true);
}

void ObjectMonsterFly3::OnDeathDrops() {
    if (ObjectDummy* dummy = m_objectDummy.Get()) dummy->Drop();
}

}  // namespace game
