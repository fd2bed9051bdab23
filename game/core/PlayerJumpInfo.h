#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// One jump of the auto-fire mode's double jump: the animation trigger it raises and the
/// vertical speed (world units per second) it gives the body.
struct PlayerJumpInfo {
    std::string animationTriggerName;
    float maxJumpHight = 0.0f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("animationTriggerName", animationTriggerName);
        v.Field("maxJumpHight", maxJumpHight);
    }
};

}  // namespace game
