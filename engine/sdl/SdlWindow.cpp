/*
 * Owns the SDL window and its renderer and connects them to the engine. Open starts SDL video,
 * creates the window and then a renderer, and publishes the drawing size in Device. PumpEvents
 * drains SDL's queue, turning input into Input calls with y-up pixel positions, and focus or
 * minimise events into notices for Application and Engine. FrameSeconds and WaitForNextFrame keep
 * separate timestamps in State, so measuring a frame and pacing it do not disturb each other.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/sdl/SdlKeyMap.h"

namespace engine {

struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Set once Open has started the video subsystem, so the destructor gives back just what this
    // window took.
    bool ownsVideo = false;
    Uint64 lastCounter = 0;
    Uint64 frameStart = 0;
    // Maps SDL's finger ids to the engine's touch ids while a finger is down. Touch ids count up
    // from 1 and are not reused when a finger lifts.
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 1;
    bool minimised = false;
    // A new window counts as focused, so it is not in the background until an event says so.
    bool focused = true;
    bool background = false;
};

namespace {

// Leaves Device as it was when the size cannot be read or is zero, so a bad reading does not wipe
// out the last good size. The safe area is the whole surface.
void SyncScreenSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
        Device::screenWidth = w;
        Device::screenHeight = h;
        Device::safeArea = ScreenRect{0, 0, w, h};
    }
}

}  // namespace

SdlWindow::SdlWindow() : m_state(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it is destroyed first.
    if (m_state->renderer) SDL_DestroyRenderer(m_state->renderer);
    if (m_state->window) SDL_DestroyWindow(m_state->window);
    if (m_state->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user out frees SDL's own state (drivers it loaded, hints).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    Options options;
    options.title = title;
    options.width = width;
    options.height = height;
    return Open(options);
}

// A failed step returns at once and leaves what was already made in State for the destructor. The
// renderer comes last, which is why isOpen tests it alone.
bool SdlWindow::Open(const Options& options) {
    // A framebuffer in memory; unlike "offscreen" it loads no GL driver.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Touches come as touches and the mouse as the mouse: no made-up events either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL picks its video driver here, so the driver hint has to be set before this call.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return false;
    }
    m_state->ownsVideo = true;
    // Without a display SDL falls back to a driver that shows nothing; a window nobody can see
    // (or close) is refused unless the environment asked for that driver.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        Log::Error("Cannot open a window: no display (SDL found only its '" + driver + "' driver)");
        return false;
    }
    Uint32 flags = options.resizable && !options.offscreen ? SDL_WINDOW_RESIZABLE : 0;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    // Sizes of zero or less are raised to 1.
    m_state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!m_state->window) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return false;
    }
    if (!options.offscreen) {
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        m_state->renderer = SDL_CreateRenderer(m_state->window, -1, rendererFlags);
    }
    // Reached by off-screen windows and by desktop ones whose accelerated renderer failed. No
    // vsync is requested here, so pacing then rests on WaitForNextFrame.
    if (!m_state->renderer) m_state->renderer = SDL_CreateRenderer(m_state->window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_state->renderer) {
        Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(m_state->renderer, SDL_BLENDMODE_BLEND);
    // Gives Device the real pixel size before the first frame, without waiting for a size event.
    SyncScreenSize(m_state->renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_state->renderer, &info);
    Log::Info("Window " + std::to_string(Device::screenWidth) + "x" + std::to_string(Device::screenHeight) + " on " +
              driver + ", renderer " + (info.name ? info.name : "?"));
    return true;
}

bool SdlWindow::isOpen() const { return m_state->renderer != nullptr; }

bool SdlWindow::PumpEvents() {
    State& s = *m_state;
    int windowW = 1, windowH = 1;
    if (s.window) SDL_GetWindowSize(s.window, &windowW, &windowH);
    int outW = std::max(Device::screenWidth, 1), outH = std::max(Device::screenHeight, 1);
    // Mouse events come in window points; drawing is in pixels (they differ on high-DPI screens).
    float sx = static_cast<float>(outW) / static_cast<float>(std::max(windowW, 1));
    float sy = static_cast<float>(outH) / static_cast<float>(std::max(windowH, 1));
    // With a 640x360 window and 1280x720 pixels, both scales are 2, so the point (100, 50) becomes
    // (200, 720 - 100) = (200, 620).
    auto toScreen = [&](int x, int y) { return Vector2{x * sx, static_cast<float>(outH) - y * sy}; };
    // The engine hears of the background only as it changes: lost focus and minimising together
    // are one pause.
    auto UpdateBackground = [](State& state) {
        const bool background = state.minimised || !state.focused;
        // Losing focus and then being minimised notifies once. Restoring the window while it is
        // still unfocused changes nothing, and regaining focus then ends the pause.
        if (background == state.background) return;
        state.background = background;
        Application::NotifyPause(background);
        // Application hears of the change either way, the Engine just while it runs.
        if (Engine::IsRunning()) Engine::NotifyApplicationPause(background);
    };
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop carries on after a close request, so events queued behind it are still
                // handled before false is returned.
                open = false;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A key held down repeats; it is one press (and one let go by Input::ReleaseHeld
                // stays up until pressed anew).
                if (e.key.repeat != 0) break;
                KeyCode key = SdlKeyMap::FromSdl(e.key.keysym.sym);
                if (key != KeyCode::None) Input::InjectKey(key, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_MOUSEMOTION:
                // SDL marks mouse events made from touches with this id. Skipping them keeps a tap
                // from arriving both as a touch and as a mouse action, even if the hint set in
                // Open did not take.
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::InjectMouseMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Buttons other than these three give -1 and are ignored.
                int button = e.button.button == SDL_BUTTON_LEFT     ? Input::LEFT_BUTTON
                             : e.button.button == SDL_BUTTON_RIGHT  ? Input::RIGHT_BUTTON
                             : e.button.button == SDL_BUTTON_MIDDLE ? Input::MIDDLE_BUTTON
                                                                    : -1;
                if (button >= 0)
                    Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, toScreen(e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::InjectScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions run from 0 to 1 with y down: (0.25, 0.25) on 1280x720 becomes
                // (320, 540).
                Vector2 at{e.tfinger.x * outW, (1.0f - e.tfinger.y) * outH};
                if (e.type == SDL_FINGERDOWN) {
                    s.fingers[e.tfinger.fingerId] = s.nextFinger++;
                    Input::InjectTouch(s.fingers[e.tfinger.fingerId], TouchPhase::Began, at);
                } else if (auto it = s.fingers.find(e.tfinger.fingerId); it != s.fingers.end()) {
                    // The touch is reported before its entry is erased, because the erase
                    // invalidates the iterator.
                    Input::InjectTouch(it->second, e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, at);
                    if (e.type == SDL_FINGERUP) s.fingers.erase(it);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        open = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        SyncScreenSize(s.renderer);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Comes ahead of the focus and pause notices, so Input has been told to
                        // release before their listeners run.
                        Input::InjectReleaseAll();
                        // The flag has to change before UpdateBackground, which works the
                        // background out from it. The focus notice precedes the pause notice both
                        // when leaving and when coming back.
                        s.focused = false;
                        Application::NotifyFocus(false);
                        if (Engine::IsRunning()) Engine::NotifyApplicationFocus(false);
                        UpdateBackground(s);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        s.focused = true;
                        Application::NotifyFocus(true);
                        if (Engine::IsRunning()) Engine::NotifyApplicationFocus(true);
                        UpdateBackground(s);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        s.minimised = true;
                        UpdateBackground(s);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        s.minimised = false;
                        UpdateBackground(s);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return open;
}

bool SdlWindow::inBackground() const { return m_state->background; }

// Passing nullptr leaves the event in the queue for the next PumpEvents. Negative times become 0,
// as SDL takes a negative timeout to mean waiting without limit.
void SdlWindow::WaitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, std::max(milliseconds, 0)); }

// Goes through SDL's own queue, so a posted event takes the same path through PumpEvents as a real
// one. Without a window there is no id to address, and nothing is queued.
void SdlWindow::PostWindowEvent(WindowEvent event) {
    if (!m_state->window) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(m_state->window);
    switch (event) {
        case WindowEvent::FocusLost:
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case WindowEvent::FocusGained:
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case WindowEvent::Minimised:
            e.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case WindowEvent::Restored:
            e.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
        case WindowEvent::Close:
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            break;
    }
    SDL_PushEvent(&e);
}

bool SdlWindow::ShowErrorMessage(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

float SdlWindow::FrameSeconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    // A counter of 0 stands for no earlier call.
    float seconds = m_state->lastCounter == 0 ? 0.0f
                                              : static_cast<float>(now - m_state->lastCounter) /
                                                    static_cast<float>(SDL_GetPerformanceFrequency());
    // Moves on even if the caller discards the result. SdlFrameLoop depends on that after a stay
    // in the background: it replaces the long gap with 0, and the following frame is measured from
    // here.
    m_state->lastCounter = now;
    return seconds;
}

// Sleeps for what is left of the period since the last call ended. At 60 frames and a counter of
// 1,000,000 ticks a second the period is 16,666 ticks; after 10,000 of them 6,666 are left, which
// gives 6 ms. Rounding down avoids asking for more than the time left, and a remainder under 1 ms
// is not waited for.
void SdlWindow::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) framesPerSecond = 60;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / static_cast<Uint64>(framesPerSecond);
    Uint64 now = SDL_GetPerformanceCounter();
    if (m_state->frameStart != 0 && now - m_state->frameStart < period) {
        Uint64 left = period - (now - m_state->frameStart);
        auto ms = static_cast<Uint32>(left * 1000 / frequency);
        if (ms > 0) SDL_Delay(ms);
        now = SDL_GetPerformanceCounter();
    }
    // Taken after the sleep, so a late frame starts a fresh period and the following ones do not
    // rush to catch up.
    m_state->frameStart = now;
}

int SdlWindow::width() const { return Device::screenWidth; }
int SdlWindow::height() const { return Device::screenHeight; }
SDL_Renderer* SdlWindow::renderer() const { return m_state->renderer; }

// Returns an empty buffer when there is no renderer or reading fails, so callers need to check for
// that.
PixelBuffer SdlWindow::ReadPixels() const {
    int w = 0, h = 0;
    if (!m_state->renderer || SDL_GetRendererOutputSize(m_state->renderer, &w, &h) != 0) return {};
    PixelBuffer image(w, h);
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine. Rows are w *
    // 4 bytes apart with no padding, which the buffer has to match.
    if (SDL_RenderReadPixels(m_state->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes().data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    return image;
}

void SdlWindow::Present() {
    if (m_state->renderer) SDL_RenderPresent(m_state->renderer);
}

}  // namespace engine
