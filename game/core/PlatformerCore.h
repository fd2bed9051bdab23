#pragma once

namespace game {

/// The level scene's own gameplay pieces, as the executable and the scene templates need them.
class PlatformerCore {
public:
    PlatformerCore() = delete;

    /// Registers the components that level and mode templates name by type.
    static void RegisterComponents();
};

}  // namespace game
