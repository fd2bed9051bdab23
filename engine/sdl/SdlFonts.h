#pragma once

#include <memory>
#include <string>

#include "engine/render/TextMetrics.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Text through SDL_ttf with DejaVu Sans (Debian's fonts-dejavu-core): measures text for
/// layout and makes (and caches) the textures runs of text are drawn with. Without the font
/// it measures with the fixed estimate and draws no text, with one log line.
class SdlFonts final : public TextMetrics {
public:
    /// Where the regular and bold faces are looked for.
    static constexpr const char* REGULAR_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    /// True when the font files opened.
    bool ready() const;
    float MeasureWidth(std::string_view text, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override;

    /// A white texture of the text (the caller tints it), or nullptr; `width`/`height` get its size.
    SDL_Texture* Texture(SDL_Renderer* renderer, const std::string& text, float fontSize, bool bold, int& width,
                         int& height);
    /// Drops textures not used since the last call (once a frame).
    void EndFrame();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
