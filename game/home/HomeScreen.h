#pragma once

namespace game {

/// The home screen as a whole: what the executable and the scene templates need of it.
class HomeScreen {
public:
    HomeScreen() = delete;

    /// Registers the components that the home scene template names by type.
    static void RegisterComponents();
};

}  // namespace game
