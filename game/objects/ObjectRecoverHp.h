#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// A health pick-up: heals the player on solid contact, once.
class ObjectRecoverHp final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectRecoverHp)

    /// Health restored.
    int m_health = 0;
    /// Clip played at the pick-up.
    std::string m_audio;
    bool m_stop = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
