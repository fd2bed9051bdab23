#include "game/bosses/ObjectBoss1Trail.h"

#include "game/bosses/ObjectBoss1.h"

namespace game {

void ObjectBoss1Trail::Fields(engine::FieldVisitor& v) {
    BossDustTrail::Fields(v);
    v.Field("m_boss", m_boss);
}

const ObjectBoss* ObjectBoss1Trail::owner() const { return m_boss.Get(); }

}  // namespace game
