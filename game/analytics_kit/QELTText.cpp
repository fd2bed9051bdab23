/*
 * Decodes UTF-8 strictly, one character at a time, and builds the cleaning, cutting and trimming
 * helpers on that one decoder. Each of them walks the text by letting Decode move a position, so
 * they agree on what a character is and on where invalid bytes end. Nothing here keeps state
 * between calls.
 */
#include "game/analytics_kit/QELTText.h"

namespace game::analytics {

// Needs pos < text.size(), since the lead byte is read unchecked. The bytes E2 82 AC give 0x2,
// then 0x82, then 0x20AC, and pos moves by 3.
char32_t QELTText::Decode(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return INVALID;
    }
    // Checked before the loop so that no continuation byte is read past the end. Moving one byte,
    // not the whole length, lets a valid character after a broken lead still be decoded.
    if (pos + length > text.size()) {
        ++pos;
        return INVALID;
    }
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return INVALID;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 would decode to 0, below 0x800. F4 90 80 80
    // gives 0x110000 and fails the upper limit.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return INVALID;
    }
    pos += length;
    return cp;
}

void QELTText::Append(std::string& out, char32_t cp) {
    // INVALID is above 0x10FFFF too, so it would also be written as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = REPLACEMENT;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool QELTText::IsWhiteSpace(char32_t cp) {
    switch (cp) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return cp >= 0x2000 && cp <= 0x200A;
    }
}

std::string QELTText::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        char32_t cp = Decode(text, pos);
        // Each failed Decode covers one byte, so a truncated E2 82 at the end becomes two
        // replacement characters.
        if (cp == INVALID) {
            Append(out, REPLACEMENT);
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

std::string QELTText::Cut(std::string_view text, std::size_t maxUnits) {
    std::string out;
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        char32_t cp = Decode(text, pos);
        // An invalid byte counts one unit, the width of the U+FFFD written for it. With maxUnits
        // 2, "a" followed by U+1F600 needs 1 + 2 units, so only "a" is kept.
        std::size_t width = (cp != INVALID && cp >= 0x10000) ? 2 : 1;
        if (units + width > maxUnits) {
            break;
        }
        units += width;
        if (cp == INVALID) {
            Append(out, REPLACEMENT);
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

// The result is a view into the caller's text and must not outlive it. INVALID is not white space,
// so trimming stops at a broken byte on either side.
std::string_view QELTText::Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!IsWhiteSpace(Decode(text, next))) {
            break;
        }
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last character.
        std::size_t start = end - 1;
        // Steps back over at most three continuation bytes, as a character has four bytes at most.
        // For E3 80 80 (U+3000) it stops at E3.
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) {
            --start;
        }
        std::size_t probe = start;
        char32_t cp = Decode(text, probe);
        // If decoding from start does not finish exactly at end, the tail is not one whole
        // character and is kept.
        if (probe != end || !IsWhiteSpace(cp)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

}  // namespace game::analytics
