#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class MessageArg;
}

namespace game {

/// The home popup that offers coins for a rewarded video when the player cannot afford
/// something: a watched video adds 500 coins, reports the video and closes the popup; a video
/// not watched to the end, or none available, leaves it open.
class PopupWatchAds final : public engine::Behaviour {
    ENGINE_COMPONENT(PopupWatchAds)

public:
    static constexpr const char* LOCATION_AUTO_FIRE = "auto-fire";
    static constexpr const char* PLACEMENT_AUTO_FIRE = "COIN_REPLAY_AUTO_FIRE";
    static constexpr const char* PLACEMENT_SHOP = "SHOP_COIN";

    /// Where the popup was opened from: "" or "auto-fire".
    std::string m_location;

    void Awake() override;

    /// The popup manager opened the popup, with its request's data (text, or none).
    void OnOpenPopup(const engine::MessageArg& data);
    void WatchAdsOnclick();
    void CloseOnclick();

    /// The placement of the video the popup offers.
    std::string Placement() const;
};

}  // namespace game
