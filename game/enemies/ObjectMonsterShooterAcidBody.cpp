/*
 * Turns the player's entry into this trigger into a health loss, reading the amount from the
 * linked turret at each touch; with no turret linked, or for another collider's tag, nothing
 * happens.
 */
#include "game/enemies/ObjectMonsterShooterAcidBody.h"

#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ObjectMonsterShooterAcid.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectMonsterShooterAcidBody::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void ObjectMonsterShooterAcidBody::OnTriggerEnter2D(engine::Collider2D& other) {
    const ObjectMonsterShooterAcid* monster = m_monster.Get();
    if (!monster || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    GameController::UpdateHealth(-monster->HealthReduce(), name(), "");
}

}  // namespace game
