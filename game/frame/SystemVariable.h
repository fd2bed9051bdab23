#pragma once

namespace game {

/// Flags the start-up services share.
class SystemVariable {
public:
    SystemVariable() = delete;

    /// The configuration assets are loaded and the first scene waits, loaded and inactive.
    static inline bool assetReady = false;
    /// The player's consent to ads; set and read by the ad services only.
    static inline bool adConsented = false;
};

}  // namespace game
