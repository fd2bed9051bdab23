#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// A store weapon bought with coins or assembled from `collection` collection pieces.
struct CoinWeaponConfig {
    int id = 0;
    int price = 0;  ///< coins
    int skin = 0;   ///< the weapon id
    int coin_ads = 0;
    int damage = 0;     ///< shown
    std::string speed;  ///< shown
    std::string name;
    int level = 0;
    int collection = 0;  ///< pieces that assemble it

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("price", price);
        v.Field("skin", skin);
        v.Field("coin_ads", coin_ads);
        v.Field("damage", damage);
        v.Field("speed", speed);
        v.Field("name", name);
        v.Field("level", level);
        v.Field("collection", collection);
    }
};

}  // namespace game
