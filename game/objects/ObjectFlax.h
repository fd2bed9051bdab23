#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// A spike bed; its child zones (`ObjectFlaxChild`) hurt the player.
class ObjectFlax final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectFlax)

    int m_healthReduce = 20;
    float m_width = 5.0f;

    void Fields(engine::FieldVisitor& v) override;
    int GetDamage() const { return m_healthReduce; }
};

}  // namespace game
