#pragma once

#include <vector>

#include "engine/anim/Tweener.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

/// The rules both lucky wheels share: how far a spin turns, how the segment under the pointer
/// is found, and which coin weapons fill the piece segments.
class WheelSpin {
public:
    WheelSpin() = delete;

    /// A spin turns a random whole number of segment steps, MIN_STEPS to MAX_STEPS.
    static constexpr int MIN_STEPS = 60;
    static constexpr int MAX_STEPS = 70;
    static constexpr float STEP_DEGREES = 36.0f;
    static constexpr float TURN_SECONDS = 6.0f;

    static int DrawSteps();
    /// Turns the wheel clockwise by `steps` segments from its present angle (past 360 degrees)
    /// in TURN_SECONDS with an in-out quintic ease, its segments kept upright; on real time when
    /// `realTime`.
    static engine::Tweener<float>& Turn(engine::Transform& wheel, int steps, bool realTime);
    /// Turns the wheel's children against it, so that they stay upright where it carries them.
    static void KeepUpright(engine::Transform& wheel);
    /// The first segment, in order, whose box overlaps or touches the pointer's box (both taken
    /// axis-aligned in world space); -1 when none does.
    static int FindWinner(const engine::RectTransform& pointer,
                          const std::vector<engine::Ref<engine::RectTransform>>& segments);
    /// One coin-weapon entry index per segment: each drawn again while it is listed already or
    /// its weapon is owned, at most WeaponPrize::MAX_DRAWS draws (the last one stays). Empty
    /// when the store has no coin weapons.
    static std::vector<int> RandomWeaponPieces(int segments);
};

}  // namespace game
