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

namespace {

constexpr float FAR = engine::Physics2D::INFINITE_DISTANCE;

bool SameHit(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) {
    if (static_cast<bool>(a) != static_cast<bool>(b)) return false;
    if (!a) return true;
    return a.collider.Get() == b.collider.Get() && a.point.x == b.point.x && a.point.y == b.point.y &&
           a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.distance == b.distance && a.fraction == b.fraction;
}

void Check(const engine::RaycastHit2D& hit, engine::Vector2 origin, engine::Vector2 direction, uint32_t mask) {
    ++CameraBorders::checked;
    if (!SameHit(hit, engine::Physics2D::Raycast(origin, direction, FAR, mask))) ++CameraBorders::mismatches;
}

}  // namespace

CameraBorders::Hits CameraBorders::Cast(engine::Vector2 origin, uint32_t layerMask) {
    Refresh(layerMask);
    m_scratch.clear();
    for (const engine::Ref<engine::Collider2D>& border : m_borders) {
        if (engine::Collider2D* collider = border.Get()) m_scratch.push_back(collider);
    }
    const Hits hits{engine::Physics2D::RaycastAmong(m_scratch, origin, {0, -1}, FAR, layerMask),
                    engine::Physics2D::RaycastAmong(m_scratch, origin, {-1, 0}, FAR, layerMask),
                    engine::Physics2D::RaycastAmong(m_scratch, origin, {0, 1}, FAR, layerMask),
                    engine::Physics2D::RaycastAmong(m_scratch, origin, {1, 0}, FAR, layerMask)};
    if (checkAgainstWholeWorld) {
        Check(hits.down, origin, {0, -1}, layerMask);
        Check(hits.left, origin, {-1, 0}, layerMask);
        Check(hits.up, origin, {0, 1}, layerMask);
        Check(hits.right, origin, {1, 0}, layerMask);
    }
    return hits;
}

}  // namespace game
