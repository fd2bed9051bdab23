#pragma once

namespace game {

class GamePlayScene;

/// The gameplay and home hub handlers that every mode scene built on the level scene controller
/// keeps (the room flow, health, revive, boss, coins, hearts, pause, notices and skin); each mode
/// adds its own beside them.
class ModeSceneHandlers {
public:
    ModeSceneHandlers() = delete;

    static void Add(GamePlayScene& scene);
    static void Remove(GamePlayScene& scene);
};

}  // namespace game
