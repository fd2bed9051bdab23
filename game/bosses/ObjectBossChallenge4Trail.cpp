/*
 * Ties the shared dust trail to this boss by handing the base its m_boss reference as the owner.
 */
#include "game/bosses/ObjectBossChallenge4Trail.h"

#include "game/bosses/ObjectBossChallenge4.h"

namespace game {

void ObjectBossChallenge4Trail::Fields(engine::FieldVisitor& v) {
    BossDustTrail::Fields(v);
    v.Field("m_boss", m_boss);
}

BossDustTrail::Owner ObjectBossChallenge4Trail::owner() const { return Of(m_boss.Get()); }

}  // namespace game
