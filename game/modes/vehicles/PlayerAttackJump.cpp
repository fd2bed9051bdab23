/*
 * Deals the rider's stomp damage to an ObjectBase that enters the trigger, once per entry and not
 * while it stays inside.
 */
#include "game/modes/vehicles/PlayerAttackJump.h"

#include "engine/physics/Collider2D.h"
#include "game/core/ObjectBase.h"
#include "game/modes/vehicles/PlayerMoto.h"

namespace game {

void PlayerAttackJump::Fields(engine::FieldVisitor& v) { v.Field("m_playerMotor", m_playerMotor); }

void PlayerAttackJump::OnTriggerEnter2D(engine::Collider2D& other) {
    const PlayerMoto* rider = m_playerMotor.Get();
    ObjectBase* target = other.GetComponent<ObjectBase>();
    // Other colliders and dead objects are passed over.
    if (!rider || !target || target->isDead()) return;
    target->Hurt(rider->DamageJump());
}

}  // namespace game
