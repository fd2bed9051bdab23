#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RichText.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextMetrics.h"

namespace engine {

/// How to lay text out.
struct TextLayoutSettings {
    /// Base font size in layout units.
    float fontSize = 14.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// The box the text is placed in. A box of zero width aligns the text around the box's
    /// corner point instead (world labels).
    Rect box;
    /// Break lines at spaces to stay inside the box width.
    bool wrap = false;
    /// Colour of text without a colour tag.
    Color color = Color::white();
    bool bold = false;
    /// Characters drawn, counted from the start; -1 draws all.
    int maxVisibleCharacters = -1;
};

/// One piece of laid-out text (or an inline sprite) in layout units, y up.
struct TextLayoutRun {
    std::string text;
    std::string sprite;
    /// Top-left corner of the piece.
    Vector2 topLeft;
    float width = 0.0f;
    float fontSize = 0.0f;
    Color color;
    bool bold = false;
};

/// Text laid out in lines inside a box.
struct TextLayoutResult {
    std::vector<TextLayoutRun> runs;
    /// Width of the widest line and height of all lines.
    float width = 0.0f;
    float height = 0.0f;
    int characterCount = 0;
};

/// Breaks rich text into lines and places them by the alignment.
class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                                   const TextMetrics& metrics);
};

}  // namespace engine
