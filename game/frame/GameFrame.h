#pragma once

namespace game {

/// The game frame as a whole: what the executable and the loading scene's template need to know
/// of it.
class GameFrame {
public:
    GameFrame() = delete;

    /// Registers every component type declared in the frame's headers by type name, so scene
    /// templates can add them (the list is written by the build).
    static void RegisterComponents();
    /// Points the services' hooks at the frame's own operations: notices go through
    /// MainController::ShowNotice, user properties through RemoteConfig::AddFirebaseUserProperty,
    /// and the banner switch reads RemoteConfig::showAdBanner.
    static void ConnectServices();
};

}  // namespace game
