#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// A boss fight's damage boost offer: the player's hits are multiplied by `ratio`.
struct BoostDamageItem {
    int price = 0;  ///< coins
    int ratio = 0;
    bool active = false;  ///< the offer is made

    void Fields(engine::FieldVisitor& v) {
        v.Field("price", price);
        v.Field("ratio", ratio);
        v.Field("active", active);
    }
};

}  // namespace game
