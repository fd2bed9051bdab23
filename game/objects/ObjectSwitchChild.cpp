/*
 * Makes a player in contact with a moving body ride it through ObjectCarrier, and lets him go when
 * the contact ends. Both callbacks accept only the collider that MarkedPlayerBody recognises, and
 * m_rider records who was carried.
 */
#include "game/objects/ObjectSwitchChild.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Player.h"
#include "game/core/PlayerChild.h"
#include "game/objects/ObjectCarrier.h"

namespace game {

Player* ObjectSwitchChild::PlayerBody(const engine::Collider2D* collider) {
    if (!collider || collider->isTrigger()) return nullptr;
    return collider->GetComponent<Player>();
}

Player* ObjectSwitchChild::MarkedPlayerBody(const engine::Collider2D* collider) {
    if (!collider) return nullptr;
    const PlayerChild* child = collider->GetComponent<PlayerChild>();
    Player* player = child ? child->player.Get() : nullptr;
    // The marker alone is not enough: another collider on the marked object gives null.
    return player && player->GetCollider() == collider ? player : nullptr;
}

void ObjectSwitchChild::OnCollisionStay2D(const engine::Collision2D& collision) {
    Player* player = MarkedPlayerBody(collision.collider());
    if (!player) return;
    m_rider = player;
    ObjectCarrier::Carry(player->transform(), transform());
}

void ObjectSwitchChild::OnCollisionExit2D(const engine::Collision2D& collision) {
    Player* player = MarkedPlayerBody(collision.collider());
    // Only the recorded rider is released, so an exit without an earlier carry changes nothing.
    if (!player || m_rider.Get() != player) return;
    m_rider.Reset();
    ObjectCarrier::Release(*player);
}

}  // namespace game
