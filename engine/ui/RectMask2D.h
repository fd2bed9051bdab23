#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Clips the UI under it to its own rectangle (scroll views): nothing outside is drawn or hit.
class RectMask2D final : public Component {
    ENGINE_COMPONENT(RectMask2D)
};

}  // namespace engine
