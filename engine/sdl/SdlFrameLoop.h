#pragma once

#include <functional>

namespace engine {

class SdlWindow;

/// The frame loop of a desktop window. Each turn handles the window's events and runs one frame
/// paced to Device::targetFrameRate, unless the window is in the background (it lost the focus
/// or is minimised): then, as a phone stops a game it sends to the background, no frame runs —
/// the loop sleeps until the window's next event or a tenth of a second — and the time spent
/// away is not handed to the first frame back. The window's close button is heard either way.
class SdlFrameLoop {
public:
    /// Longest sleep of a turn in the background, in milliseconds.
    static constexpr int BACKGROUND_WAIT_MS = 100;

    explicit SdlFrameLoop(SdlWindow& window);

    /// One turn: false once the window was closed. `frame` runs with the seconds since the
    /// previous frame (0 for the first).
    bool Turn(const std::function<void(float seconds)>& frame);
    /// Frames run so far.
    int frames() const { return m_frames; }

private:
    SdlWindow& m_window;
    int m_frames = 0;
    bool m_away = false;
};

}  // namespace engine
