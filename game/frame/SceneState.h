#pragma once

#include "game/frame/GameplayTypes.h"

namespace game {

/// The scene the asset manager loads and activates.
enum class SceneState { Loading = 0, Home = 1, Game = 2 };

/// Where each way out of a level leads: Back, Fail and Win go home behind the closing iris;
/// Restart, Skip and Next load a fresh level scene behind the closing bars. A reason outside the
/// table goes home, so a level can always be left.
class SceneRoute {
public:
    SceneRoute() = delete;

    /// The scene a quit reason leads to.
    static SceneState StateFor(QuitGameReason reason) {
        switch (reason) {
            case QuitGameReason::Restart:
            case QuitGameReason::Skip:
            case QuitGameReason::Next:
                return SceneState::Game;
            default:
                return SceneState::Home;
        }
    }
    /// True when the level closes through the iris (the way home), false for the bars.
    static bool ClosesWithIris(QuitGameReason reason) { return StateFor(reason) == SceneState::Home; }
};

}  // namespace game
