#pragma once

#include <functional>

namespace sdk {

/// Delivers the stand-ins' answers on the main thread, as the real services' callbacks would
/// arrive: through engine::MainThread, which the frame loop drains once a frame. Delays are in
/// real time (the game's time scale does not slow them).
class StandInTimer {
public:
    /// Runs `work` on the main thread at the start of the next frame.
    static void Post(std::function<void()> work);
    /// Runs `work` on the main thread at the first frame at least `seconds` of real time from
    /// now; never in the current frame.
    static void After(double seconds, std::function<void()> work);
    /// Calls `tick` once a frame, from the next frame on, until it returns false.
    static void EveryFrame(std::function<bool()> tick);
    /// Real seconds since the engine started, as the delays count them.
    static double Now();
};

}  // namespace sdk
