#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// A pressure plate: down (raising its key with true) while the player, a box or a walking
/// monster stands on it; up (false) when the last of them has left.
class ObjectSwitchPress final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSwitchPress)

    /// The key it raises.
    std::string m_key;
    /// The plate's drawing, with "down" and "up".
    engine::Ref<engine::SkeletonAnimation> m_button;
    bool m_on = false;
    /// The qualifying colliders on the plate, one entry per entry.
    std::vector<engine::Ref<engine::Collider2D>> m_colliders;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Whether the collider's tag presses a plate.
    static bool Presses(const engine::Collider2D& collider);
};

}  // namespace game
