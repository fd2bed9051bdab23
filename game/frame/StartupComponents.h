#pragma once

namespace game {

/// Registers the components of the start-up sequence (GameAssetManager, LoadingScene) by type
/// name, so scene templates can add them: the frame's component list holds them, as it holds
/// every component of the frame.
class StartupComponents {
public:
    StartupComponents() = delete;

    static void Register();
};

}  // namespace game
