#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace game {

/// The scaling of a death explosion: its direct children (particles, sprites) take the scale.
class ExplosionEffect final : public engine::Component {
    ENGINE_COMPONENT(ExplosionEffect)

    void Init(engine::Vector3 scale);
};

}  // namespace game
