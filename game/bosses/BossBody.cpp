/*
 * Turns a boss by the sign of its x scale and probes for floor beneath its collider, for both boss
 * bases. Awake has to run before Face, which rebuilds the scale from the placed copy.
 */
#include "game/bosses/BossBody.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace game {

template <class Base>
void BossBody<Base>::Awake() {
    Base::Awake();
    m_baseScale = this->transform().localScale();
    // This boss plays its own hit reaction (IHurt) through the damageable base.
    this->ignoreHit = false;
}

template <class Base>
void BossBody<Base>::Face(float sign) {
    this->transform().SetLocalScale({sign * m_baseScale.x, m_baseScale.y, m_baseScale.z});
}

template <class Base>
void BossBody<Base>::GroundTest() {
    const engine::Collider2D* collider = m_collider.Get();
    if (!collider) return;
    const engine::Bounds2D box = collider->bounds();
    // The ray starts at the box's center, so half the height is added: a box 2 high is probed 1.1
    // down, 0.1 below its lower edge.
    m_grounded = static_cast<bool>(engine::Physics2D::Raycast(box.center, {0.0f, -1.0f}, box.extents.y + GROUND_PROBE,
                                                              static_cast<uint32_t>(m_groundLayer)));
}

template class BossBody<ObjectBoss>;
template class BossBody<ObjectBossChallenge>;

}  // namespace game
