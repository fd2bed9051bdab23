#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ObjectFlaxFall;

/// The tip of a falling spike: once the spike is triggered, its first trigger contact shatters
/// the whole spike, hurting the player under the tip's name when the contact is him.
class ObjectFlaxFallChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectFlaxFallChild)

    /// The falling spikes this part belongs to.
    engine::Ref<ObjectFlaxFall> m_flax;
    /// The shatter effect's template.
    engine::Ref<engine::GameObject> m_effectDead;
    bool m_stop = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
