#pragma once

namespace game {

/// The game services as a whole: what the executable and the loading scene's template need to
/// know of them.
class GameServices {
public:
    GameServices() = delete;

    /// Registers every component type declared in the services' headers by type name, so scene
    /// templates can add them (the list is written by the build).
    static void RegisterComponents();

    /// Hooks the analytics catalogue to the frame's and the modes' hubs: the loading scene's start
    /// and end, the coin purchases of the store and the start of a challenge level. Calling it
    /// again changes nothing.
    static void ConnectFrame();
};

}  // namespace game
