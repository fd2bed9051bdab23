#pragma once

namespace engine {

/// Frame timing, written by the engine loop and read by everyone. Only `timeScale` (and
/// `fixedDeltaTime`, `maximumDeltaTime`) are meant to be set by game code.
class Time {
public:
    /// Seconds of game time this frame took (scaled); inside FixedUpdate it is fixedDeltaTime.
    static inline float deltaTime = 0.0f;
    /// Seconds of real time this frame took, ignoring the time scale.
    static inline float unscaledDeltaTime = 0.0f;
    /// Game time at the start of this frame (scaled).
    static inline float time = 0.0f;
    /// Real time at the start of this frame, ignoring the time scale.
    static inline float unscaledTime = 0.0f;
    /// Real seconds since the engine booted.
    static inline float realtimeSinceStartup = 0.0f;
    /// Interval of the fixed step (physics), 0.02 s.
    static inline float fixedDeltaTime = 0.02f;
    /// Game time of the current fixed step.
    static inline float fixedTime = 0.0f;
    /// The longest frame the game time follows; longer frames are cut to keep the game steady.
    static inline float maximumDeltaTime = 0.3333333f;
    /// How fast game time runs against real time (0 pauses, 1 is normal).
    static inline float timeScale = 1.0f;
    /// Frames started since boot (the first frame is 1).
    static inline int frameCount = 0;
    /// True while FixedUpdate and the physics step run.
    static inline bool inFixedTimeStep = false;

    /// The same times in double precision, for the engine's own waits.
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;

    /// Back to the values at boot.
    static void Reset();
};

}  // namespace engine
