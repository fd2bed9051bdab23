#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// One stretch of text with one style, or one inline sprite.
struct RichTextRun {
    std::string text;
    /// Colour set by a colour tag; none: the component's colour.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    /// Font size from a size tag: absolute (pixels) when > 0, else `sizeScale` x the base size.
    float absoluteSize = 0.0f;
    float sizeScale = 1.0f;
    /// Name (or index text) of an inline sprite; the run's text is empty then.
    std::string sprite;
};

/// Reads the markup of labels: `<color=red>`, `<color="red">`, `<color=#RRGGBB>` /
/// `#RRGGBBAA` / `#RGB` ... `</color>`, `<b>`, `<i>`, `<size=40>` / `<size=150%>`, `<br>` and
/// inline sprites `<sprite name="coin">` / `<sprite=3>`. Unknown or broken tags stay as text.
class RichText {
public:
    /// The runs of `text`; with `enabled` false the whole text is one plain run.
    static std::vector<RichTextRun> Parse(std::string_view text, bool enabled = true);
    /// The text without markup (inline sprites left out).
    static std::string Strip(std::string_view text);
    /// Characters shown: code points of the text plus one per inline sprite (spaces and line
    /// breaks count).
    static int CharacterCount(const std::vector<RichTextRun>& runs);
    /// A colour by name ("red", "white", ...) or by #hex; nothing when not understood.
    static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace engine
