#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Culture-invariant decimal texts of the stored settings: '.' as the decimal point whatever
/// the device language, plain digits with a leading '-' for negatives. Readers accept white
/// space around the number and a leading '+' or '-'; anything else makes them return none.
class DecimalText {
public:
    /// A 32-bit integer, or none when the text is not one (or does not fit).
    static std::optional<int> ParseInt(std::string_view text);
    /// A 64-bit integer, or none.
    static std::optional<int64_t> ParseInt64(std::string_view text);
    /// A 64-bit integer in any invariant number style: also accepts ',' digit-group separators
    /// and a fraction made of zeros ("1,234.00"). None when the text is not a whole number.
    static std::optional<int64_t> ParseInt64AnyStyle(std::string_view text);
    /// A finite number with optional fraction and exponent, or none.
    static std::optional<double> ParseDouble(std::string_view text);

    /// The plain decimal text of an integer.
    static std::string FromInt(int64_t value);
    /// The shortest text that reads back as exactly `value` ("0", "1767225600.25", "1e-07").
    static std::string FromDouble(double value);

    /// `text` without leading and trailing white space.
    static std::string_view Trim(std::string_view text);
};

}  // namespace game
