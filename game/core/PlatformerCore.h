#pragma once

namespace game {

/// The level scene's own gameplay pieces, as the executable and the scene templates need them.
class PlatformerCore {
public:
    PlatformerCore() = delete;

    /// Registers the component types and animator state behaviours declared in the headers of the
    /// core and of the modes' models and hubs (WaveChallenge), which level and mode templates and
    /// animator controllers name by type.
    static void RegisterComponents();
};

}  // namespace game
