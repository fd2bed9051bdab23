/*
 * Draws a frame's draw list with SDL's 2D renderer, in list order, so later items cover earlier
 * ones. Present clears the target, follows clip changes between items and hands each item to the
 * helper for its kind; the helpers flip the engine's y-up points to SDL's y-down ones. After
 * drawing it reads the pixels back if asked, shows the frame and lets SdlFonts drop unused
 * textures, and that order matters.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

namespace {

// Adding 0.5 rounds to nearest instead of down: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps the
// value within a byte.
Uint8 Channel(float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Turns the engine's y-up pixels into SDL's y-down ones.
struct Flip {
    float height;
    SDL_FPoint operator()(Vector2 p) const { return {p.x, height - p.y}; }
};

void AddVertex(std::vector<SDL_Vertex>& out, SDL_FPoint p, SDL_Color c) { out.push_back({p, c, {0.0f, 0.0f}}); }

void Triangles(SDL_Renderer* r, const DrawItem& item, Flip flip) {
    std::vector<SDL_Vertex> v;
    v.reserve(item.points.size());
    SDL_Color c = ToSdl(item.color);
    for (Vector2 p : item.points) AddVertex(v, flip(p), c);
    // Points left over after the last full triangle are ignored: 7 points draw 6.
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size() - v.size() % 3), nullptr, 0);
}

void Polyline(SDL_Renderer* r, const DrawItem& item, Flip flip) {
    std::vector<SDL_Vertex> v;
    SDL_Color c = ToSdl(item.color);
    size_t n = item.points.size();
    // A closed line has one segment more, joining the last point to the first through the modulo
    // below.
    size_t segments = item.closed ? n : n - 1;
    float half = std::max(item.width, 1.0f) * 0.5f;
    for (size_t i = 0; i < segments; ++i) {
        Vector2 a = item.points[i], b = item.points[(i + 1) % n];
        Vector2 d = (b - a).normalized();
        // Repeated points have no direction to build a quad from.
        if (d == Vector2::zero()) continue;
        // Each segment runs on by half the width at both ends, so corners close.
        a -= d * half;
        b += d * half;
        Vector2 nrm{-d.y * half, d.x * half};
        SDL_FPoint q[4] = {flip(a + nrm), flip(b + nrm), flip(b - nrm), flip(a - nrm)};
        for (int k : {0, 1, 2, 0, 2, 3}) AddVertex(v, q[k], c);
    }
    if (!v.empty()) SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Text(SDL_Renderer* r, SdlFonts& fonts, const DrawItem& item, Flip flip) {
    int w = 0, h = 0;
    SDL_Texture* texture = fonts.Texture(r, item.text, item.fontSize, item.bold, w, h);
    if (!texture) return;
    SDL_Color c = ToSdl(item.color);
    // Cached textures are shared by items of different colours, so the tint is set before each
    // copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Textures are made at whole pixel sizes; scale to the size asked for.
    float scale = item.fontSize / static_cast<float>(std::max(1L, std::lround(item.fontSize)));
    SDL_FPoint at = flip(item.points[0]);
    SDL_FRect dst{at.x, at.y, w * scale, h * scale};
    SDL_RenderCopyF(r, texture, nullptr, &dst);
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SdlWindow& window, SdlFonts& fonts) : m_window(window), m_fonts(fonts) {}

void SdlRenderBackend::Present(const DrawList& frame) {
    SDL_Renderer* r = m_window.renderer();
    // Without a renderer the frame is not counted, and a pending capture request stays pending.
    if (!r) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    Flip flip{static_cast<float>(h)};
    SDL_RenderSetClipRect(r, nullptr);
    SDL_Color clear = ToSdl(frame.clearColor);
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    bool clipped = false;
    Rect clip;
    for (const DrawItem& item : frame.items()) {
        // The clip is sent to SDL just when it differs from the previous item's.
        if (item.hasClip != clipped || (item.hasClip && !(item.clip == clip))) {
            clipped = item.hasClip;
            clip = item.clip;
            if (clipped) {
                // SDL wants the top edge, which is yMax in y-up terms: with h = 720 and a clip
                // from y 100 to 150, the top is 570.
                SDL_Rect rect{Mathf::FloorToInt(clip.x), Mathf::FloorToInt(h - clip.yMax()),
                              Mathf::CeilToInt(clip.width), Mathf::CeilToInt(clip.height)};
                SDL_RenderSetClipRect(r, &rect);
            } else {
                SDL_RenderSetClipRect(r, nullptr);
            }
        }
        switch (item.kind) {
            case DrawKind::Triangles:
                Triangles(r, item, flip);
                break;
            case DrawKind::Polyline:
                Polyline(r, item, flip);
                break;
            case DrawKind::Text:
                Text(r, m_fonts, item, flip);
                break;
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    // Read before Present, since a renderer's back buffer need not keep its contents once shown.
    if (m_capture || m_captureNext) m_pixels = m_window.ReadPixels();
    m_captureNext = false;
    m_window.Present();
    m_fonts.EndFrame();
    ++m_frames;
}

void SdlRenderBackend::CaptureShownFrame() {
    // The software renderer draws into the window's surface, which keeps the frame shown.
    m_pixels = m_window.ReadPixels();
    m_captureNext = false;
}

}  // namespace engine
