/*
 * Estimates text size from the character count and font size alone, without font data.
 */
#include "engine/render/TextMetrics.h"

namespace engine {

float TextMetrics::MeasureWidth(std::string_view text, float fontSize, bool bold) const {
    return static_cast<float>(CountCharacters(text)) * fontSize * (bold ? 0.6f : 0.55f);
}

float TextMetrics::LineHeight(float fontSize) const { return fontSize * 1.2f; }

const TextMetrics& TextMetrics::Estimate() {
    static const TextMetrics estimate;
    return estimate;
}

int TextMetrics::CountCharacters(std::string_view text) {
    int count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so the two bytes of "é" count once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace engine
