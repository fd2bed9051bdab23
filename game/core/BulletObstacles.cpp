/*
 * Forwards collider queries to registered hooks. A missing hook or a different tag answers false
 * before a hook is called, so hooks see only colliders with their own tag.
 */
#include "game/core/BulletObstacles.h"

#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"

namespace game {

bool BulletObstacles::BreakDoor(engine::Collider2D& collider, int damage) {
    if (!s_breakDoor || !collider.CompareTag(GameConstant::TAG_DOOR_HEALTH)) return false;
    return s_breakDoor(collider, damage);
}

bool BulletObstacles::IsOpenHiddenTile(const engine::Collider2D& collider) {
    if (!s_hiddenOpen || !collider.CompareTag(GameConstant::TAG_GROUND_HIDDEN)) return false;
    return s_hiddenOpen(collider);
}

}  // namespace game
