/*
 * Reports the player's entry into and exit from the attack box to the linked gunner, which keeps
 * its own record of whether he is in range.
 */
#include "game/enemies/ObjectStick2AttackRange.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/ObjectStick2.h"
#include "game/enemies/StickSenses.h"

namespace game {

void ObjectStick2AttackRange::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void ObjectStick2AttackRange::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectStick2* monster = m_monster.Get();
    if (!monster || monster->IsDead() || !StickSenses::IsPlayer(other)) return;
    // The false argument marks the call as coming from the player's presence, which sets m_inRange
    // and lets bursts repeat.
    monster->Attack(monster->transform().position().x < other.transform().position().x ? 1 : -1, false);
}

void ObjectStick2AttackRange::OnTriggerExit2D(engine::Collider2D& other) {
    ObjectStick2* monster = m_monster.Get();
    if (!monster || monster->IsDead() || !StickSenses::IsPlayer(other)) return;
    monster->LeaveRange();
}

}  // namespace game
