#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// The map level from which a home feature is open.
struct UnlockLevelConfig {
    /// The feature opens once the player's map level is above this; -1 means always open.
    int levelUnlock = -1;

    /// True when `levelUnlock` is below the player's current map level (MainModel::mapLevel).
    bool unlocked() const;

    void Fields(engine::FieldVisitor& v) { v.Field("level-unlock", levelUnlock); }
};

}  // namespace game
