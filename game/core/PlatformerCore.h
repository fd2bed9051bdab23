#pragma once

namespace game {

/// The level scene's own gameplay pieces, as the executable and the scene templates need them.
class PlatformerCore {
public:
    PlatformerCore() = delete;

    /// Registers the component types and animator state behaviours declared in the headers of the
    /// core and of the modes' models and hubs, which level and mode templates and
    /// animator controllers name by type.
    static void RegisterComponents();

    /// Hooks the gameplay hub to the modes' hubs: the level coins a challenge revive pays.
    /// Calling it again changes nothing.
    static void ConnectModes();
};

}  // namespace game
