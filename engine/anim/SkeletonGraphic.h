#pragma once

#include "engine/anim/SkeletonComponent.h"

namespace engine {

/// The UI-drawn twin of SkeletonAnimation: the same skeleton, state and timing, placed by the
/// UI (its renderer draws it inside the canvas).
class SkeletonGraphic final : public SkeletonComponent {
    ENGINE_COMPONENT(SkeletonGraphic)

    bool isUiGraphic() const override { return true; }
};

}  // namespace engine
