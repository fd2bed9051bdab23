#pragma once

namespace game {

/// The game services as a whole: what the executable and the loading scene's template need to
/// know of them.
class GameServices {
public:
    GameServices() = delete;

    /// Registers the services' components by type name, so scene templates can add them
    /// (AdsManager, AppOpenAdManager, AppsflyerManager, NotificationManager,
    /// InAppReviewManager, TrackingManager, LeaderBoardManager, and the popups and panels
    /// PopupRateUs, PopupLeaderBoard and PanelNoInternet).
    static void RegisterComponents();
};

}  // namespace game
