#pragma once

#include "game/frame/PremiumSkinConfig.h"
#include "game/meta/StoreTile.h"

namespace game {

/// A tile of the premium skins: never locked (premium skins count as owned), greyed while the
/// skin is not in the owned list.
class StorePremiumSkinItem : public StoreTile {
    ENGINE_COMPONENT(StorePremiumSkinItem)

public:
    PremiumSkinConfig config;

    int key() const override { return config.skin; }
    void Init(const PremiumSkinConfig& record, bool active, bool selected);
};

}  // namespace game
