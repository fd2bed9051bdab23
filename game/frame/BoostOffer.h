#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// A boost offer of a boss fight, bought with coins or taken for a rewarded video. A damage
/// offer multiplies the player's hits by `ratio`; a health offer divides the boss's damage by it.
struct BoostOffer {
    enum class Kind { Damage = 0, Health = 1 };

    Kind kind = Kind::Damage;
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
