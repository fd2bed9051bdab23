#pragma once

#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"

struct SDL_Renderer;

namespace engine {

/// The desktop window (SDL2) with its 2D renderer. Only engine/sdl talks to SDL. Each frame
/// PumpEvents feeds keyboard, mouse and touch events to Input, keeps Device's screen size in
/// step with the window and reports focus and minimising to the engine: a window that lost the
/// focus or is minimised is in the background (what a phone's home button does to a game), and
/// the engine hears OnApplicationPause(true) as it goes there and (false) as it comes back. With `offscreen` it
/// renders off screen with the software renderer — no display needed, for screenshots —
/// through SDL's display-less "dummy" video driver (SDL_VIDEODRIVER in the environment picks
/// another, e.g. "offscreen", which loads EGL and Mesa).
class SdlWindow {
public:
    /// What the desktop tells a window about itself.
    enum class WindowEvent { FocusLost, FocusGained, Minimised, Restored, Close };

    struct Options {
        std::string title = "Run and Gun";
        /// Phone-landscape by default.
        int width = 1280;
        int height = 720;
        bool offscreen = false;
        bool resizable = true;
        bool vsync = true;
    };

    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window; false (with a log line) when no display or renderer can be had.
    bool Open(const Options& options);
    /// Opens a resizable window of the given size (the default options otherwise).
    bool Open(const std::string& title, int width, int height);
    bool isOpen() const;
    /// Handles pending events; false once the user closed the window.
    bool PumpEvents();
    /// True while the window has lost the focus or is minimised.
    bool inBackground() const;
    /// Sleeps until an event comes or `milliseconds` pass (a loop standing still in the background).
    void WaitForEvents(int milliseconds);
    /// Queues an event as the desktop sends it; the next PumpEvents handles it (tests, scripts).
    void PostWindowEvent(WindowEvent event);
    /// Shows a message box with an OK button and waits for it; false when none can be shown
    /// (no display). Needs no open window.
    static bool ShowErrorMessage(const std::string& title, const std::string& message);
    /// Seconds since the previous call (the first call gives 0).
    float FrameSeconds();
    /// Waits out the rest of the frame so frames come at `framesPerSecond` (-1: 60).
    void WaitForNextFrame(int framesPerSecond);

    /// Size of the drawing surface in pixels.
    int width() const;
    int height() const;
    /// The pixels drawn so far this frame (before Present).
    PixelBuffer ReadPixels() const;
    /// Shows the frame.
    void Present();
    SDL_Renderer* renderer() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
