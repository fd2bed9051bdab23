#pragma once

#include <string_view>

namespace engine {

/// Measures text for layout. The default measure is a fixed-pitch estimate, so layout in tests
/// and headless runs is the same on every machine; a backend with real fonts installs its own.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// Width in pixels of one line of UTF-8 text at a font size (pixels).
    virtual float MeasureWidth(std::string_view text, float fontSize, bool bold) const;
    /// Distance between two lines at a font size (pixels).
    virtual float LineHeight(float fontSize) const;

    /// The fixed-pitch estimate: 0.55 em per character (0.6 bold), lines 1.2 em apart.
    static const TextMetrics& Estimate();
    /// Number of characters (code points) in UTF-8 text.
    static int CountCharacters(std::string_view text);
};

}  // namespace engine
