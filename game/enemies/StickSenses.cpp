/*
 * Tells whether a collider is the player; the cheap tag test runs first, so other tags skip the
 * component lookup.
 */
#include "game/enemies/StickSenses.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

bool StickSenses::IsPlayer(const engine::Collider2D& other) {
    return other.CompareTag(GameConstant::TAG_PLAYER) && other.GetComponent<Player>() != nullptr;
}

}  // namespace game
