#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A star, the goal of most levels: announces the goal kind at its first frame and, at the touch
/// of the player (or of the motorbike rider), takes one point off the hub's count (which started
/// from the "star" tags) and vanishes.
class ObjectStar final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectStar)

    /// The pick-up effect (loaded, read by nothing yet).
    engine::Ref<engine::GameObject> m_effect;
    bool m_stop = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
