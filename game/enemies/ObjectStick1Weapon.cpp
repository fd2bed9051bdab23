/*
 * Takes the fighter's damage from the player's health when the player enters this collider; a
 * missing or dead fighter deals none.
 */
#include "game/enemies/ObjectStick1Weapon.h"

#include "game/core/GameController.h"
#include "game/enemies/ObjectStick1.h"
#include "game/enemies/StickSenses.h"

namespace game {

void ObjectStick1Weapon::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void ObjectStick1Weapon::OnTriggerEnter2D(engine::Collider2D& other) {
    const ObjectStick1* monster = m_monster.Get();
    if (!monster || monster->IsDead() || !StickSenses::IsPlayer(other)) return;
    GameController::UpdateHealth(-monster->GetDamage(), name(), "");
}

}  // namespace game
