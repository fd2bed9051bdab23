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
    /// Keep the pixels of the next frame drawn only: a screenshot of a run's last frame reads
    /// one frame back instead of every frame.
    void CaptureNextFrame() { m_captureNext = true; }
    /// Reads back what the window shows now (the frame drawn last), for a run that ended
    /// before the frame asked for with CaptureNextFrame was drawn.
    void CaptureShownFrame();
    /// The pixels kept last (empty until a frame was captured).
    const PixelBuffer& lastPixels() const { return m_pixels; }
    /// Frames drawn so far.
    int frameCount() const { return m_frames; }

private:
    SdlWindow& m_window;
    SdlFonts& m_fonts;
    bool m_capture = false;
    bool m_captureNext = false;
    PixelBuffer m_pixels;
    int m_frames = 0;
};

}  // namespace engine
