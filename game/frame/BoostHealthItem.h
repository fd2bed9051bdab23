#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// A boss fight's health boost offer: the boss's damage is divided by `ratio`.
struct BoostHealthItem {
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
