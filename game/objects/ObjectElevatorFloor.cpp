/*
 * Parents the player to the lift floor while he is in its zone and resets him when he leaves.
 */
#include "game/objects/ObjectElevatorFloor.h"

#include "engine/core/Transform.h"
#include "game/core/Player.h"
#include "game/objects/ObjectCarrier.h"
#include "game/objects/ObjectSwitchChild.h"

namespace game {

void ObjectElevatorFloor::OnTriggerStay2D(engine::Collider2D& other) {
    Player* player = ObjectSwitchChild::PlayerBody(&other);
    // Stay runs repeatedly, so a player who is already a child is skipped.
    if (!player || player->transform().parent() == &transform()) return;
    ObjectCarrier::Carry(player->transform(), transform());
}

void ObjectElevatorFloor::OnTriggerExit2D(engine::Collider2D& other) {
    Player* player = ObjectSwitchChild::PlayerBody(&other);
    if (!player) return;
    player->ResetPlayer();
    player->ResetState();
}

}  // namespace game
