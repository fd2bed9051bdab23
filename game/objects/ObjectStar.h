#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A star, the goal of most levels: announces the goal kind at its first frame and vanishes at
/// the player's touch. The points themselves are counted by the hub from the "star" tag.
class ObjectStar final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectStar)

    engine::Ref<engine::GameObject> m_effect;
    bool m_stop = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
