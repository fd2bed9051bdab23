#pragma once

#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class SdlFonts;
class SdlWindow;

/// Draws the frame's draw list in an SDL window: filled triangles (rectangles, circles,
/// shapes), lines of any width, text through SDL_ttf, clipping. Can keep a copy of the last
/// frame's pixels (screenshots).
class SdlRenderBackend final : public RenderBackend {
public:
    SdlRenderBackend(SdlWindow& window, SdlFonts& fonts);

    void Present(const DrawList& frame) override;

    /// Keep the pixels of every frame drawn from now on (read back before showing it).
    void SetCapture(bool capture) { m_capture = capture; }
    /// The last frame's pixels (empty unless capturing).
    const PixelBuffer& lastPixels() const { return m_pixels; }
    /// Frames drawn so far.
    int frameCount() const { return m_frames; }

private:
    SdlWindow& m_window;
    SdlFonts& m_fonts;
    bool m_capture = false;
    PixelBuffer m_pixels;
    int m_frames = 0;
};

}  // namespace engine
