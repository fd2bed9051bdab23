/*
 * Loads the pass time that PassSeconds returns, after the base gunner's fields.
 */
#include "game/enemies/ObjectMonsterFlyFun.h"

namespace game {

void ObjectMonsterFlyFun::Fields(engine::FieldVisitor& v) {
    MonsterGunnerFlyer::Fields(v);
    v.Field("m_moveTime", m_moveTime);
}

}  // namespace game
