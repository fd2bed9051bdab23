#pragma once

#include <cstdint>

namespace game {

/// The one writer of the game's time scale. Whoever wants the game to stand still or run slower
/// takes a hold here instead of setting the scale: a pause (the pause menu, an in-level panel that
/// holds the level, the device gone offline) or a slow motion (a boss's death, a cleared wave).
/// Any pause wins over every slow motion; among slow motions the slowest wins; with no hold the
/// game runs at 1. Releasing a hold that is not held changes nothing, so each owner only ever
/// releases its own. Main thread only.
class TimeScaleArbiter {
public:
    TimeScaleArbiter() = delete;

    /// Who holds a pause. Each reason is one hold, set or cleared as a whole.
    enum class Pause : uint8_t {
        /// The level's pause menu is open.
        Menu,
        /// An in-level panel holds the level (revive offer, gacha, spin, boost offer...).
        Panel,
        /// The device is offline where the game needs a network.
        Offline,
    };

    /// Identifies one slow motion; 0 is none.
    using SlowMotionId = uint32_t;

    static void SetPause(Pause reason, bool paused);
    static bool IsPaused();
    static bool IsPausedBy(Pause reason);

    /// Starts a slow motion at `scale` (clamped to 0..1) and returns its id.
    static SlowMotionId BeginSlowMotion(float scale);
    /// Ends a slow motion; an unknown or ended id (or 0) changes nothing.
    static void EndSlowMotion(SlowMotionId id);
    static bool IsSlowMotion(SlowMotionId id);

    /// The scale the holds ask for, as last written to the engine.
    static float Scale();

    /// Drops every hold and runs the game at 1 (a new scene starts with none).
    static void Reset();

private:
    static void Apply();
};

}  // namespace game
