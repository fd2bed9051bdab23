#pragma once

#include "engine/core/Vector2.h"

namespace game {

/// The area of the running level as the monsters' shots see it: the box around every solid
/// "ground", "wall" and "wood" collider of the active scene, grown by MARGIN on each side. A shot
/// that leaves it can never come back to hit anything, so it ends. The box is measured again when
/// the scene changes and at most once every REMEASURE_FRAMES frames otherwise, so platforms added
/// while the level runs are taken in.
class LevelBounds {
public:
    /// Generous on purpose: a shot well past the last platform is still in the level.
    static constexpr float MARGIN = 30.0f;
    static constexpr int REMEASURE_FRAMES = 60;

    /// False only when the level has ground and `point` lies outside its grown box.
    static bool Contains(engine::Vector2 point);
    /// Measures again at the next question (a test that builds its level after asking).
    static void Forget();

private:
    static void Measure();
};

}  // namespace game
