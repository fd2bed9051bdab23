#include "engine/sdl/SdlFrameLoop.h"

#include "engine/platform/Device.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

SdlFrameLoop::SdlFrameLoop(SdlWindow& window) : m_window(window) { m_window.FrameSeconds(); }

bool SdlFrameLoop::Turn(const std::function<void(float seconds)>& frame) {
    if (!m_window.PumpEvents()) return false;
    if (m_window.inBackground()) {
        m_away = true;
        m_window.WaitForEvents(BACKGROUND_WAIT_MS);
        return true;
    }
    float seconds = m_window.FrameSeconds();
    if (m_away) {
        // Back from the background: the first frame goes on from where the game stood.
        m_away = false;
        seconds = 0.0f;
    }
    frame(seconds);
    ++m_frames;
    m_window.WaitForNextFrame(Device::targetFrameRate);
    return true;
}

}  // namespace engine
