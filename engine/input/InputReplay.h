#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

namespace engine {

/// Plays a recorded (or written) input script back: while it runs, the input of each frame is
/// the script's events for that frame (0 is the first frame after Start) and the real input is
/// dropped, so a replayed run sees exactly the input of the recorded one.
class InputReplay {
public:
    /// Starts playing `script` from its frame 0 at the next frame.
    static void Start(InputScript script);
    /// Ends the replay; real input counts again from the next frame.
    static void Stop();
    static bool IsActive();
    /// Frames played so far: the number of the next frame.
    static int frame();
    /// True once every frame of the script has been played.
    static bool finished();
    /// The UI paths to press before the next frame.
    static std::vector<std::string> UiPressesBeforeNextFrame();

    /// Called by Input at the start of each frame: while active, replaces `events` (the real
    /// input) by the script's events of this frame.
    static void TakeFrame(std::vector<InputEvent>& events);
};

}  // namespace engine
