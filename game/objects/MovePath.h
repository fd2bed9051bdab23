#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector2.h"

namespace game {

/// One point of an island's route and the leg that starts there (in either direction).
struct MovePath {
    /// World point.
    engine::Vector2 position;
    /// Seconds of the leg.
    float moveTime = 1.0f;
    /// Pause before the leg starts.
    float idleTime = 0.0f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("position", position);
        v.Field("moveTime", moveTime);
        v.Field("idleTime", idleTime);
    }
};

}  // namespace game
