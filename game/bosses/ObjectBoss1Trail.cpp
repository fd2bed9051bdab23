/*
 * Ties the shared dust trail to boss 1 by deriving its owner from m_boss.
 */
#include "game/bosses/ObjectBoss1Trail.h"

#include "game/bosses/ObjectBoss1.h"

namespace game {

void ObjectBoss1Trail::Fields(engine::FieldVisitor& v) {
    BossDustTrail::Fields(v);
    v.Field("m_boss", m_boss);
}

BossDustTrail::Owner ObjectBoss1Trail::owner() const { return Of(m_boss.Get()); }

}  // namespace game
