/*
 * Steers the linked gunner toward the player for as long as he stays in this box, and returns it
 * to Idle when he leaves.
 */
#include "game/enemies/ObjectStick2Range.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/ObjectStick2.h"
#include "game/enemies/StickSenses.h"

namespace game {

void ObjectStick2Range::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void ObjectStick2Range::OnTriggerStay2D(engine::Collider2D& other) {
    ObjectStick2* monster = m_monster.Get();
    if (!monster || monster->IsDead() || !StickSenses::IsPlayer(other)) return;
    // The side is judged from this box's own position, not the fighter's, and again on each stay
    // callback.
    monster->Move(transform().position().x < other.transform().position().x ? 1 : -1);
}

void ObjectStick2Range::OnTriggerExit2D(engine::Collider2D& other) {
    ObjectStick2* monster = m_monster.Get();
    if (!monster || monster->IsDead() || !StickSenses::IsPlayer(other)) return;
    monster->Idle();
}

}  // namespace game
