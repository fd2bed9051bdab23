/*
 * Groups the store's lists and hands each to a visitor under a fixed name. Those names tie the
 * members to the JSON text, so renaming one means changing the text too.
 */
#pragma once

#include <vector>

#include "game/frame/CoinSkinConfig.h"
#include "game/frame/CoinWeaponConfig.h"
#include "game/frame/PremiumSkinConfig.h"
#include "game/frame/RescueSkinConfig.h"

namespace game {

/// The store configuration, read from its JSON text at start-up.
struct StoreConfig {
    std::vector<PremiumSkinConfig> premium_skins;
    std::vector<CoinSkinConfig> coin_skins;
    std::vector<RescueSkinConfig> rescue_skins;
    std::vector<CoinWeaponConfig> coin_weapons;
    // Bare ids, unlike the other lists, which hold whole configuration entries.
    std::vector<int> premium_weapons_id;

    void Fields(engine::FieldVisitor& v) {
        v.Field("premium_skins", premium_skins);
        v.Field("coin_skins", coin_skins);
        v.Field("rescue_skins", rescue_skins);
        v.Field("coin_weapons", coin_weapons);
        v.Field("premium_weapons_id", premium_weapons_id);
    }
};

}  // namespace game
