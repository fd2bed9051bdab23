/*
 * Converts between numbers and text with from_chars and to_chars, which ignore the locale. The
 * readers trim the text, drop a leading plus and demand that the whole remainder is a number. The
 * looser integer reader first reduces its input to a sign and digits, then uses the strict one.
 */
#include "game/frame/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Trims, then drops one leading '+' (from_chars takes '-' itself but not '+').
std::string_view Prepare(std::string_view text) {
    text = DecimalText::Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this, "+-5" would lose its plus and be read as -5. The empty result makes the
        // callers return none, as it does for a lone "+".
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return {};
    }
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Prepare(text);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12abc" is caught by the end check.
    // A value too large for T, such as 3000000000 for int, is caught by ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view DecimalText::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> DecimalText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<int64_t> DecimalText::ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

// "-1,234.00" is collected as "-1234" and gives -1234. Group sizes aren't checked, but a comma
// needs a digit before it.
std::optional<int64_t> DecimalText::ParseInt64AnyStyle(std::string_view text) {
    text = Trim(text);
    std::string digits;
    digits.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits.push_back(text[i++]);
    bool sawDigit = false;
    for (; i < text.size() && text[i] != '.'; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            sawDigit = true;
        } else if (c != ',' || !sawDigit) {
            return std::nullopt;
        }
    }
    if (i < text.size()) {  // a fraction: only zeros keep the number whole
        for (++i; i < text.size(); ++i) {
            if (text[i] != '0') return std::nullopt;
        }
    }
    // Refuses a bare sign and ".0", which have no digit before the point.
    if (!sawDigit) return std::nullopt;
    return ParseInt64(digits);
}

std::optional<double> DecimalText::ParseDouble(std::string_view text) {
    text = Prepare(text);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars accepts "inf" and "nan", hence the separate finite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string DecimalText::FromInt(int64_t value) {
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters, so to_chars can't run
    // out of room.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

std::string DecimalText::FromDouble(double value) {
    // ParseDouble would refuse the text of an infinity or NaN, so zero is written instead.
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

}  // namespace game
