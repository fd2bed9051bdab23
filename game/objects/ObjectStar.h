#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// A star of a main level: announces the level's goal kind at its first frame (which lets play
/// start) and is picked up by the player.
class ObjectStar final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectStar)

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool m_stop = true;
};

}  // namespace game
