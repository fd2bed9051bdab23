#include "game/bosses/ObjectBoss4Trail.h"

#include "game/bosses/ObjectBoss4.h"

namespace game {

void ObjectBoss4Trail::Fields(engine::FieldVisitor& v) {
    BossDustTrail::Fields(v);
    v.Field("m_boss", m_boss);
}

const ObjectBoss* ObjectBoss4Trail::owner() const { return m_boss.Get(); }

}  // namespace game
