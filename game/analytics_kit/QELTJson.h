#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

/// The analytics kit's own JSON reader and writer. It writes compact text with exact
/// escaping and shortest round-trip numbers, and reads leniently: any malformed input,
/// trailing garbage or nesting deeper than MAX_PARSE_DEPTH yields null, never an exception.
class QELTJson {
public:
    /// Containers deeper than this are written as null (the outermost value is depth 0).
    static constexpr int MAX_WRITE_DEPTH = 32;
    /// Input nested deeper than this reads as null instead of exhausting the stack.
    static constexpr int MAX_PARSE_DEPTH = 256;

    /// The compact JSON text of a value.
    static std::string Serialize(const QELTValue& value);
    /// Appends one value at the given depth.
    static void Write(std::string& out, const QELTValue& value, int depth);
    /// Appends a quoted, escaped JSON string; invalid UTF-8 is written as U+FFFD.
    static void WriteString(std::string& out, std::string_view text);
    /// Appends the shortest text that reads back to the same double; NaN and the
    /// infinities are written as null. Decimal exponents from -4 to 14 are written in plain
    /// form, others as a mantissa, "E", a sign and at least two digits (1E+15, 1E-05).
    static void WriteDouble(std::string& out, double value);
    /// The value of a JSON text, or null for empty or malformed text.
    static QELTValue Parse(std::string_view text);

private:
    class Reader;
};

}  // namespace game::analytics
