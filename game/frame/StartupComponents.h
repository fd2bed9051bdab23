#pragma once

namespace game {

/// Registers the components of the start-up sequence and the level scene frame by type name
/// (GameAssetManager, GameSceneManager and the transition and loading-screen components), so
/// scene templates can add them.
class StartupComponents {
public:
    StartupComponents() = delete;

    static void Register();
};

}  // namespace game
