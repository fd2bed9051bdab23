/*
 * Turns the player's entry into and exit from a trigger box into Attack and StopSwing calls on the
 * linked fighter, ignoring other colliders and a dead or unset fighter.
 */
#include "game/enemies/ObjectStick1AttackRange.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/ObjectStick1.h"
#include "game/enemies/StickSenses.h"

namespace game {

void ObjectStick1AttackRange::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void ObjectStick1AttackRange::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectStick1* monster = m_monster.Get();
    if (!monster || monster->IsDead() || !StickSenses::IsPlayer(other)) return;
    // A fighter at x 3 with the player at x 5 attacks toward 1; equal positions give -1.
    monster->Attack(monster->transform().position().x < other.transform().position().x ? 1 : -1);
}

void ObjectStick1AttackRange::OnTriggerExit2D(engine::Collider2D& other) {
    ObjectStick1* monster = m_monster.Get();
    if (!monster || monster->IsDead() || !StickSenses::IsPlayer(other)) return;
    monster->StopSwing();
}

}  // namespace game
