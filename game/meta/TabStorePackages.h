#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// The store's packages panel: a video for coins.
class TabStorePackages : public engine::Behaviour {
    ENGINE_COMPONENT(TabStorePackages)

public:
    static constexpr const char* PLACEMENT_ADS = "SHOP_PACKAGE_COIN";

    void Awake() override;
    /// No click sound: the video for 500 coins.
    void OnclickAds();
};

}  // namespace game
