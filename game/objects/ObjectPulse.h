#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

/// The endless pulse of keys lying in the level: the scale grows by 0.15 in 0.2 s and back,
/// linear, forever.
class ObjectPulse {
public:
    ObjectPulse() = delete;

    static constexpr float GROWTH = 0.15f;
    static constexpr float HALF_PERIOD = 0.2f;

    static void Start(engine::Transform& transform, engine::Vector3 baseScale);
};

}  // namespace game
