#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game::analytics {

/// UTF-8 text helpers of the analytics kit. Lengths are counted the way the collection
/// server counts them: in UTF-16 code units, so a character outside the basic plane counts two.
class QELTText {
public:
    /// Marks a byte sequence that is not valid UTF-8.
    static constexpr char32_t INVALID = 0xFFFFFFFF;
    /// The replacement character written for invalid input.
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    /// Decodes the code point at pos and advances pos past it. An invalid or truncated
    /// sequence gives INVALID and advances by one byte.
    static char32_t Decode(std::string_view text, std::size_t& pos);
    /// Appends the UTF-8 form of a code point (surrogates and out-of-range values as U+FFFD).
    static void Append(std::string& out, char32_t codePoint);
    /// Whether a code point is Unicode white space.
    static bool IsWhiteSpace(char32_t codePoint);
    /// The text with every invalid UTF-8 sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
    /// The first maxUnits UTF-16 units of the text, never splitting a character; invalid
    /// sequences are replaced on the way.
    static std::string Cut(std::string_view text, std::size_t maxUnits);
    /// The text without leading and trailing Unicode white space.
    static std::string_view Trim(std::string_view text);
};

}  // namespace game::analytics
