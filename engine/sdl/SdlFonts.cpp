/*
 * Measures text and turns it into textures with SDL_ttf, keeping opened fonts and finished
 * textures in two maps inside one State. Sizes are rounded to whole pixels before either map is
 * searched, and measured results are then scaled back to the size asked for. Texture marks an
 * entry as used, and EndFrame, which has to follow a frame's drawing, destroys the unmarked
 * entries and clears the marks on the rest. Once the regular face fails to open, measuring goes to
 * the TextMetrics estimate and Texture returns nullptr.
 */
#include "engine/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int MIN_SIZE = 4;
constexpr int MAX_SIZE = 160;
constexpr size_t MAX_TEXTURES = 1024;

struct Key {
    std::string text;
    int size;
    bool bold;
    bool operator<(const Key& o) const { return std::tie(size, bold, text) < std::tie(o.size, o.bold, o.text); }
};

struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool used = true;
};

// 13.4 gives 13, 2 gives 4 and 200 gives 160. The measuring methods divide by this same value: a
// run 65 wide at 13 pixels, asked for at 13.4, measures 65 * 13.4 / 13 = 67.
int PixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), MIN_SIZE, MAX_SIZE); }

}  // namespace

struct SdlFonts::State {
    bool ttfStarted = false;
    bool missing = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<Key, Cached> textures;
    SDL_Renderer* renderer = nullptr;

    TTF_Font* Font(int size, bool bold) {
        // One failure is final: later calls return here, so the file is not tried again and the
        // error is logged once.
        if (missing) return nullptr;
        auto key = std::make_pair(size, bold);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(bold ? BOLD_FONT : REGULAR_FONT, size);
        // The regular face stands in for a missing bold one and is stored under the bold key. It
        // is a separate handle, so the destructor closes it on its own.
        if (!font && bold) font = TTF_OpenFont(REGULAR_FONT, size);
        if (!font) {
            Log::Error(std::string("Cannot open the font ") + REGULAR_FONT + " (" + TTF_GetError() +
                       "); text is measured by estimate and not drawn");
            missing = true;
            return nullptr;
        }
        fonts[key] = font;
        return font;
    }
    void DropTextures() {
        for (auto& [key, cached] : textures) SDL_DestroyTexture(cached.texture);
        textures.clear();
    }
};

SdlFonts::SdlFonts() : m_state(std::make_unique<State>()) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
        m_state->missing = true;
        return;
    }
    m_state->ttfStarted = true;
    // Opening one size now makes ready() meaningful straight after construction.
    m_state->Font(16, false);
}

SdlFonts::~SdlFonts() {
    m_state->DropTextures();
    for (auto& [key, font] : m_state->fonts) TTF_CloseFont(font);
    // Fonts are closed before this, as their handles need the library still running.
    if (m_state->ttfStarted) TTF_Quit();
}

bool SdlFonts::ready() const { return !m_state->missing; }

float SdlFonts::MeasureWidth(std::string_view text, float fontSize, bool bold) const {
    TTF_Font* font = m_state->Font(PixelSize(fontSize), bold);
    if (!font) return TextMetrics::MeasureWidth(text, fontSize, bold);
    int w = 0, h = 0;
    std::string s(text);
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return TextMetrics::MeasureWidth(text, fontSize, bold);
    // Measured at a whole pixel size; scaled to the size asked for.
    return static_cast<float>(w) * fontSize / static_cast<float>(PixelSize(fontSize));
}

float SdlFonts::LineHeight(float fontSize) const {
    TTF_Font* font = m_state->Font(PixelSize(fontSize), false);
    if (!font) return TextMetrics::LineHeight(fontSize);
    return static_cast<float>(TTF_FontHeight(font)) * fontSize / static_cast<float>(PixelSize(fontSize));
}

SDL_Texture* SdlFonts::Texture(SDL_Renderer* renderer, const std::string& text, float fontSize, bool bold, int& width,
                               int& height) {
    // A texture belongs to the renderer that made it, so a change of renderer empties the cache.
    if (renderer != m_state->renderer) {
        m_state->DropTextures();
        m_state->renderer = renderer;
    }
    int size = PixelSize(fontSize);
    Key key{text, size, bold};
    if (auto it = m_state->textures.find(key); it != m_state->textures.end()) {
        it->second.used = true;
        width = it->second.width;
        height = it->second.height;
        return it->second.texture;
    }
    TTF_Font* font = m_state->Font(size, bold);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A full cache is emptied whole, which kills pointers returned earlier. Use a texture before
    // asking for the next one.
    if (m_state->textures.size() >= MAX_TEXTURES) m_state->DropTextures();
    m_state->textures[key] = {texture, width, height, true};
    return texture;
}

// A texture drawn in frame 1 survives that frame's call with its mark cleared, and goes at the end
// of frame 2 unless it was drawn again.
void SdlFonts::EndFrame() {
    for (auto it = m_state->textures.begin(); it != m_state->textures.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = m_state->textures.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
