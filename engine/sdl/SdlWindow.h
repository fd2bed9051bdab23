#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>

namespace engine {

/// A desktop window with a 2D renderer (SDL2). The only place, with the rest of engine/sdl,
/// that talks to SDL.
class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens a resizable window; false (with a log line) when no display can be had.
    bool Open(const std::string& title, int width, int height);
    /// Handles pending window events; false once the user closed the window.
    bool PumpEvents();
    /// Seconds since the previous call (the first call gives 0).
    float FrameSeconds();

    int width() const;
    int height() const;
    void Clear(Color color);
    void FillRect(float x, float y, float w, float h, Color color);
    void Present();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
