#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

/// The chain search of an auto-fire bullet, on a child of it: the next living monster within
/// its circle that the bullet has not hit yet.
class ChainShootTarget final : public engine::Behaviour {
    ENGINE_COMPONENT(ChainShootTarget)

    static constexpr int BUFFER_SIZE = 20;

    /// What the search looks for.
    int m_monsterLayer = 0;
    /// Its radius is the search radius.
    engine::Ref<engine::CircleCollider2D> m_collider;
    /// Everything this bullet has hit (the same one may be listed more than once).
    std::vector<engine::Ref<engine::Transform>> m_hasHurt;

    void Fields(engine::FieldVisitor& v) override;

    void AddHurt(engine::Transform& target);
    /// The first collider of the search, in query order, that belongs to a living damageable
    /// object not hit yet; not the closest.
    engine::Transform* GetNearestTarget();

private:
    bool WasHurt(const engine::Transform& target) const;
    std::array<engine::Ref<engine::Collider2D>, BUFFER_SIZE> m_arrayCollider2D;
};

}  // namespace game
