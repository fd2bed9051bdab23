#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// The weapon pieces a daily reward grants.
struct WeaponReward {
    bool isRandomWeapon = false;  ///< the pieces go to a weapon drawn at random
    int idWeapon = 0;             ///< the weapon otherwise
    int puzzleQuantity = 0;       ///< collection pieces granted

    void Fields(engine::FieldVisitor& v) {
        v.Field("isRandomWeapon", isRandomWeapon);
        v.Field("idWeapon", idWeapon);
        v.Field("puzzleQuantity", puzzleQuantity);
    }
};

}  // namespace game
