#include "game/core/CameraBorders.h"

#include "engine/physics/Physics2D.h"

namespace game {

CameraBorders::Hits CameraBorders::Cast(engine::Vector2 origin, uint32_t layerMask) {
    using engine::Physics2D;
    constexpr float FAR = Physics2D::INFINITE_DISTANCE;
    return {Physics2D::RaycastOnLayers(origin, {0, -1}, FAR, layerMask),
            Physics2D::RaycastOnLayers(origin, {-1, 0}, FAR, layerMask),
            Physics2D::RaycastOnLayers(origin, {0, 1}, FAR, layerMask),
            Physics2D::RaycastOnLayers(origin, {1, 0}, FAR, layerMask)};
}

}  // namespace game
