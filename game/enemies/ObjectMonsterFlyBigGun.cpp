#include "game/enemies/ObjectMonsterFlyBigGun.h"

namespace game {

void ObjectMonsterFlyBigGun::Fields(engine::FieldVisitor& v) {
    MonsterGunnerFlyer::Fields(v);
    v.Field("m_moveSpeed", m_moveSpeed);
}

// A speed of 0 would give an endless pass: the flyer then stays at its first point.
float ObjectMonsterFlyBigGun::m_moveTime() const { return m_moveSpeed > 0.0f ? m_distance() / m_moveSpeed : 0.0f; }

}  // namespace game
