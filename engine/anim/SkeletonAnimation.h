#pragma once

#include "engine/anim/SkeletonComponent.h"

namespace engine {

/// A skeleton drawn in the game world (see SkeletonComponent).
class SkeletonAnimation final : public SkeletonComponent {
    ENGINE_COMPONENT(SkeletonAnimation)
};

}  // namespace engine
