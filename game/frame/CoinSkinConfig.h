#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// A store skin bought with coins; finishing map level `level` puts it on sale.
struct CoinSkinConfig {
    int id = 0;
    int price = 0;  ///< coins
    int skin = 0;
    int level = 0;
    int coin_ads = 0;
    std::string name;

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("price", price);
        v.Field("skin", skin);
        v.Field("level", level);
        v.Field("coin_ads", coin_ads);
        v.Field("name", name);
    }
};

}  // namespace game
