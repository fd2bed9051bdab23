#pragma once

namespace engine {

/// How a shake picks each new direction: anywhere within `randomness` degrees of the opposite
/// of the last one (Full), or only on one side of it, which swings more evenly (Harmonic).
enum class ShakeRandomness { Full, Harmonic };

/// The knobs of a shake (Tweens::Shake, TransformTweens::DOShake...).
struct ShakeOptions {
    /// Direction changes per second.
    int vibrato = 10;
    /// Spread of each new direction, in degrees (0: straight back and forth).
    float randomness = 90.0f;
    /// Rounds written values to whole units.
    bool snapping = false;
    /// The swing shrinks to nothing by the end (otherwise it keeps its strength).
    bool fadeOut = true;
    ShakeRandomness mode = ShakeRandomness::Full;
};

}  // namespace engine
