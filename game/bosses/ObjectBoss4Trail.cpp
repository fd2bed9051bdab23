/*
 * Adds the boss reference to the base trail's fields and derives the trail's owner from it.
 */
#include "game/bosses/ObjectBoss4Trail.h"

#include "game/bosses/ObjectBoss4.h"

namespace game {

void ObjectBoss4Trail::Fields(engine::FieldVisitor& v) {
    BossDustTrail::Fields(v);
    v.Field("m_boss", m_boss);
}

BossDustTrail::Owner ObjectBoss4Trail::owner() const { return Of(m_boss.Get()); }

}  // namespace game
