#include "engine/sdl/SdlWindow.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Uint64 lastCounter = 0;
};

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

SdlWindow::SdlWindow() : m_state(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() {
    if (m_state->renderer) SDL_DestroyRenderer(m_state->renderer);
    if (m_state->window) {
        SDL_DestroyWindow(m_state->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return false;
    }
    m_state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE);
    if (!m_state->window) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_state->renderer = SDL_CreateRenderer(m_state->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!m_state->renderer) m_state->renderer = SDL_CreateRenderer(m_state->window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_state->renderer) {
        Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(m_state->renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlWindow::PumpEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
    }
    return open;
}

float SdlWindow::FrameSeconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    float seconds = m_state->lastCounter == 0
                        ? 0.0f
                        : static_cast<float>(now - m_state->lastCounter) / static_cast<float>(SDL_GetPerformanceFrequency());
    m_state->lastCounter = now;
    return seconds;
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    if (m_state->renderer) SDL_GetRendererOutputSize(m_state->renderer, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    if (m_state->renderer) SDL_GetRendererOutputSize(m_state->renderer, &w, &h);
    return h;
}

void SdlWindow::Clear(Color color) {
    SDL_SetRenderDrawColor(m_state->renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(m_state->renderer);
}

void SdlWindow::FillRect(float x, float y, float w, float h, Color color) {
    SDL_SetRenderDrawColor(m_state->renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(m_state->renderer, &rect);
}

void SdlWindow::Present() { SDL_RenderPresent(m_state->renderer); }

}  // namespace engine
