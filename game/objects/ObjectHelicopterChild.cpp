/*
 * Relays the player's presence in this trigger to all helicopters through their shared event.
 */
#include "game/objects/ObjectHelicopterChild.h"

#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"
#include "game/objects/ObjectHelicopter.h"

namespace game {

void ObjectHelicopterChild::OnTriggerStay2D(engine::Collider2D& other) {
    // Sent repeatedly while he stays, so listeners must tolerate repeats, as ObjectHelicopter does
    // through m_opened.
    if (other.CompareTag(GameConstant::TAG_PLAYER)) ObjectHelicopter::areaEvent.Invoke(true);
}

void ObjectHelicopterChild::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag(GameConstant::TAG_PLAYER)) ObjectHelicopter::areaEvent.Invoke(false);
}

}  // namespace game
