/*
 * Finds the Player above an extra collider on Awake, unless one is already set.
 */
#include "game/core/PlayerChild.h"

#include "game/core/Player.h"

namespace game {

void PlayerChild::Fields(engine::FieldVisitor& v) { v.Field("player", player); }

void PlayerChild::Awake() {
    if (!player) player = GetComponentInParent<Player>();
}

}  // namespace game
