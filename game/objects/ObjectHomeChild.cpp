/*
 * Relays the player's presence in this trigger to all door exits through their shared event.
 */
#include "game/objects/ObjectHomeChild.h"

#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"
#include "game/objects/ObjectHome.h"

namespace game {

void ObjectHomeChild::OnTriggerStay2D(engine::Collider2D& other) {
    // Repeats while he stays, so TryOpen gets another chance after the points change.
    if (other.CompareTag(GameConstant::TAG_PLAYER)) ObjectHome::areaEvent.Invoke(true);
}

void ObjectHomeChild::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag(GameConstant::TAG_PLAYER)) ObjectHome::areaEvent.Invoke(false);
}

}  // namespace game
