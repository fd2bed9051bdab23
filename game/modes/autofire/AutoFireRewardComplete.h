#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// The reward for finishing an auto-fire world: collection pieces of one weapon.
struct AutoFireRewardComplete {
    int pieceWeaponId = 0;
    int amount = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("pieceWeaponId", pieceWeaponId);
        v.Field("amount", amount);
    }
};

}  // namespace game
