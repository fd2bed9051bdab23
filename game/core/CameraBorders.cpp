#include "game/core/CameraBorders.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace game {

void CameraBorders::Refresh(uint32_t layerMask) {
    const uint64_t revision = engine::Physics2D::colliderRevision();
    if (m_listed && revision == m_revision && layerMask == m_mask) return;
    engine::Physics2D::CollidersOnLayers(layerMask, m_scratch);
    m_borders.assign(m_scratch.begin(), m_scratch.end());
    m_mask = layerMask;
    m_revision = revision;
    m_listed = true;
}

CameraBorders::Hits CameraBorders::Cast(engine::Vector2 origin, uint32_t layerMask) {
    const float far = engine::Physics2D::INFINITE_DISTANCE;
    if (searchWholeWorld) {
        return {engine::Physics2D::Raycast(origin, {0, -1}, far, layerMask),
                engine::Physics2D::Raycast(origin, {-1, 0}, far, layerMask),
                engine::Physics2D::Raycast(origin, {0, 1}, far, layerMask),
                engine::Physics2D::Raycast(origin, {1, 0}, far, layerMask)};
    }
    Refresh(layerMask);
    m_scratch.clear();
    for (const engine::Ref<engine::Collider2D>& border : m_borders) {
        if (engine::Collider2D* collider = border.Get()) m_scratch.push_back(collider);
    }
    return {engine::Physics2D::RaycastAmong(m_scratch, origin, {0, -1}, far, layerMask),
            engine::Physics2D::RaycastAmong(m_scratch, origin, {-1, 0}, far, layerMask),
            engine::Physics2D::RaycastAmong(m_scratch, origin, {0, 1}, far, layerMask),
            engine::Physics2D::RaycastAmong(m_scratch, origin, {1, 0}, far, layerMask)};
}

}  // namespace game
