#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

namespace engine {

/// Records the input of a play: every event each frame applies, by frame number (0 is the
/// first frame after Start), and the UI presses made by path before a frame. Input hands it
/// each frame's events; the executable saves the script at exit.
class InputRecorder {
public:
    /// Starts a new recording (a running one is dropped).
    static void Start();
    /// Ends the recording and hands back what it holds (with `length` set to the frames seen).
    static InputScript Stop();
    static bool IsRecording();
    /// The recording so far.
    static const InputScript& script();
    /// Frames recorded so far: the number of the next frame.
    static int frame();

    /// Records a UI press by path made before the next frame.
    static void RecordUiPress(const std::string& path);
    /// Called by Input at the start of each frame with the events it is about to apply.
    static void CaptureFrame(const std::vector<InputEvent>& events);
};

}  // namespace engine
