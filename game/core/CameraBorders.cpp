/*
 * Casts a camera's four border rays in a single call and returns the hits by direction.
 */
#include "game/core/CameraBorders.h"

#include "engine/physics/Physics2D.h"

namespace game {

CameraBorders::Hits CameraBorders::Cast(engine::Vector2 origin, uint32_t layerMask) {
    constexpr float FAR = engine::Physics2D::INFINITE_DISTANCE;
    // The order down, left, up, right must match the fields of Hits, which are filled by position.
    const engine::Ray2D rays[4] = {
        {origin, {0, -1}, FAR}, {origin, {-1, 0}, FAR}, {origin, {0, 1}, FAR}, {origin, {1, 0}, FAR}};
    engine::RaycastHit2D found[4];
    engine::Physics2D::RaycastOnLayers(rays, found, layerMask);
    return {found[0], found[1], found[2], found[3]};
}

}  // namespace game
