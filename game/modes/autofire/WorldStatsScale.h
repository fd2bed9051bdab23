#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// The monster stat multiplier of one auto-fire world.
struct WorldStatsScale {
    int world = 0;  ///< world index
    float scaleValue = 1.0f;

    void Fields(engine::FieldVisitor& v) {
        v.Field("world", world);
        v.Field("scaleValue", scaleValue);
    }
};

}  // namespace game
