#pragma once

#include "engine/core/FieldVisitor.h"

namespace game {

/// A store skin unlocked by watching rewarded videos.
struct PremiumSkinConfig {
    int id = 0;
    int skin = 0;
    int coin_ads = 0;  ///< coins shown on the entry's watch-an-ad button

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("skin", skin);
        v.Field("coin_ads", coin_ads);
    }
};

}  // namespace game
