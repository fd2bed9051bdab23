#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// A crushing pillar whose zone hurts the player on every entry.
class ObjecPillar final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjecPillar)

    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
