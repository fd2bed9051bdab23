#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/bosses/ObjectBoss.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

/// The body the heavy bosses 5 and 6 (main and challenge copies) stand on `Base` with: a scale as
/// placed whose x sign is their facing, and a collider whose box a short ray probes the floor
/// under. They play their own hit reaction (IHurt) through the damageable base.
template <class Base>
class BossBody : public Base {
public:
    static constexpr float GROUND_PROBE = 0.1f;

    // Editor fields (each boss visits them in its own Fields).
    /// Collider of the boss: the ground probe's box.
    engine::Ref<engine::Collider2D> m_collider;
    /// Layers that count as floor and walls.
    int m_groundLayer = 0;

    /// The floor was under the collider at the last GroundTest.
    bool m_grounded = false;
    /// The local scale as placed; facing sets the sign of its x.
    engine::Vector3 m_baseScale{1, 1, 1};

    void Awake() override;

protected:
    /// Turns the boss by the sign of its x scale.
    void Face(float sign);
    /// Casts the ground ray into m_grounded (left as it was without a collider).
    void GroundTest();
};

extern template class BossBody<ObjectBoss>;
extern template class BossBody<ObjectBossChallenge>;

}  // namespace game
