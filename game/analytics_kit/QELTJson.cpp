/*
 * Converts between QELTValue trees and JSON text. Parsing runs a recursive-descent Reader over a
 * view of the text and gives a null value on any failure, so callers get the whole document or
 * nothing. Writing appends to one output string, recursing through lists and maps with a depth
 * count. Both directions limit nesting, but differently: the reader rejects a text that is too
 * deep, while the writer puts null in place of the part that is too deep. Numbers are formatted
 * and read with the charconv functions, which ignore the process locale.
 */
#include "game/analytics_kit/QELTJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "game/analytics_kit/QELTText.h"

namespace game::analytics {

namespace {

constexpr char HEX[] = "0123456789abcdef";

// A loose filter that only finds where a number ends. Runs such as "1-2" pass here and are refused
// in ReadNumber, where the conversion has to use up the whole run.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; }

// A sign, then the rest; std::from_chars takes no leading '+'.
std::string_view WithoutPlus(std::string_view run) {
    if (!run.empty() && run[0] == '+') {
        run.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5. The empty result makes
        // ReadNumber fail.
        if (!run.empty() && (run[0] == '+' || run[0] == '-')) {
            return {};
        }
    }
    return run;
}

}  // namespace

// Recursive-descent reader over one text; every failure is reported as false.
class QELTJson::Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool ReadDocument(QELTValue& out) {
        if (!ReadValue(out, 0)) {
            return false;
        }
        SkipWs();
        // Only white space may follow the value, so "1 2" and "truex" fail here although their
        // first part was read.
        return m_pos == m_text.size();
    }

private:
    bool AtEnd() const { return m_pos >= m_text.size(); }

    // Also skips white space outside ASCII. The ASCII branch comes first because it needs no
    // decoding.
    void SkipWs() {
        while (!AtEnd()) {
            unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
            if (c < 0x80) {
                if (!QELTText::IsWhiteSpace(c)) {
                    return;
                }
                ++m_pos;
                continue;
            }
            // Decoding moves a copy of the position, so a character that is not white space stays
            // unread for the caller.
            std::size_t next = m_pos;
            char32_t cp = QELTText::Decode(m_text, next);
            if (cp == QELTText::INVALID || !QELTText::IsWhiteSpace(cp)) {
                return;
            }
            m_pos = next;
        }
    }

    // Reads one value of any kind, chosen by its first character; whatever is no string, container
    // or word is tried as a number. out is set only on success.
    bool ReadValue(QELTValue& out, int depth) {
        SkipWs();
        if (AtEnd()) {
            return false;
        }
        char c = m_text[m_pos];
        switch (c) {
            case '"': {
                std::string s;
                if (!ReadString(s)) {
                    return false;
                }
                out = QELTValue(std::move(s));
                return true;
            }
            case '[':
                // The document's own value is at depth 0 and each container adds one. A container
                // at MAX_PARSE_DEPTH is refused, which bounds the recursion and so the stack a
                // hostile or broken text can use; plain values at that depth are still read.
                return depth < MAX_PARSE_DEPTH && ReadList(out, depth);
            case '{':
                return depth < MAX_PARSE_DEPTH && ReadMap(out, depth);
            default:
                break;
        }
        if (ReadWord("true")) {
            out = QELTValue(true);
            return true;
        }
        if (ReadWord("false")) {
            out = QELTValue(false);
            return true;
        }
        if (ReadWord("null")) {
            out = QELTValue();
            return true;
        }
        return ReadNumber(out);
    }

    // Matches a prefix and moves on only on a match, so a failed try leaves the position for the
    // next one. What follows the word is checked by the caller: "[truex]" fails in ReadList, which
    // expects a comma or a bracket.
    bool ReadWord(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) == word) {
            m_pos += word.size();
            return true;
        }
        return false;
    }

    // Expects m_pos on the opening bracket, which ReadValue has already seen.
    bool ReadList(QELTValue& out, int depth) {
        ++m_pos;
        QELTList list;
        SkipWs();
        // The empty list needs its own case, because the loop demands a value first. For the same
        // reason "[1,]" fails: after the comma no value can be read from the closing bracket.
        if (!AtEnd() && m_text[m_pos] == ']') {
            ++m_pos;
            out = QELTValue(std::move(list));
            return true;
        }
        for (;;) {
            QELTValue element;
            if (!ReadValue(element, depth + 1)) {
                return false;
            }
            list.push_back(std::move(element));
            SkipWs();
            if (AtEnd()) {
                return false;
            }
            char c = m_text[m_pos++];
            if (c == ']') {
                break;
            }
            if (c != ',') {
                return false;
            }
        }
        out = QELTValue(std::move(list));
        return true;
    }

    // Works like ReadList, with a quoted key and a colon before each value. An empty map is taken
    // care of before the loop, and a comma before the closing brace fails because ReadString finds
    // no quote.
    bool ReadMap(QELTValue& out, int depth) {
        ++m_pos;
        QELTMap map;
        SkipWs();
        if (!AtEnd() && m_text[m_pos] == '}') {
            ++m_pos;
            out = QELTValue(std::move(map));
            return true;
        }
        for (;;) {
            SkipWs();
            std::string key;
            if (!ReadString(key)) {
                return false;
            }
            SkipWs();
            if (AtEnd() || m_text[m_pos] != ':') {
                return false;
            }
            ++m_pos;
            QELTValue value;
            if (!ReadValue(value, depth + 1)) {
                return false;
            }
            map.Set(std::move(key), std::move(value));
            SkipWs();
            if (AtEnd()) {
                return false;
            }
            char c = m_text[m_pos++];
            if (c == '}') {
                break;
            }
            if (c != ',') {
                return false;
            }
        }
        out = QELTValue(std::move(map));
        return true;
    }

    bool ReadHex4(char32_t& unit) {
        // Checked once for all four digits, so the loop can read without testing for the end.
        if (m_pos + 4 > m_text.size()) {
            return false;
        }
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            char c = m_text[m_pos++];
            // The first digit is the highest: "00e9" builds 0, 0, 0xE and then 0xE9.
            unit <<= 4;
            if (c >= '0' && c <= '9') {
                unit |= static_cast<char32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                unit |= static_cast<char32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                unit |= static_cast<char32_t>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // A \u escape; a surrogate pair written as two escapes becomes one character and a lone
    // surrogate becomes U+FFFD, so the text stays valid UTF-8.
    bool ReadUnicodeEscape(std::string& out) {
        char32_t unit = 0;
        if (!ReadHex4(unit)) {
            return false;
        }
        // A high surrogate is half a character, so the next escape is looked at before anything is
        // written.
        if (unit >= 0xD800 && unit <= 0xDBFF && m_text.substr(m_pos, 2) == "\\u") {
            std::size_t save = m_pos;
            m_pos += 2;
            char32_t low = 0;
            if (!ReadHex4(low)) {
                return false;
            }
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries 10 bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                QELTText::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                return true;
            }
            // The second escape was no low surrogate, so it is handed back to be read as a
            // character of its own, and the first is written alone.
            m_pos = save;
        }
        QELTText::Append(out, unit);
        return true;
    }

    // Appends to out, so callers pass an empty string. Keys and string values both come through
    // here.
    bool ReadString(std::string& out) {
        if (AtEnd() || m_text[m_pos] != '"') {
            return false;
        }
        ++m_pos;
        for (;;) {
            std::size_t run = m_pos;
            // Stretches without a quote or backslash are copied in one step. Stopping at these two
            // bytes cannot split a UTF-8 character, whose later bytes are all 0x80 or above.
            while (run < m_text.size() && m_text[run] != '"' && m_text[run] != '\\') {
                ++run;
            }
            out.append(m_text.substr(m_pos, run - m_pos));
            m_pos = run;
            if (AtEnd()) {
                return false;
            }
            char c = m_text[m_pos++];
            if (c == '"') {
                return true;
            }
            // The text ended right after a backslash.
            if (AtEnd()) {
                return false;
            }
            char escaped = m_text[m_pos++];
            switch (escaped) {
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    if (!ReadUnicodeEscape(out)) {
                        return false;
                    }
                    break;
                default:
                    // A quote, a backslash and a slash stand for themselves, and so does any other
                    // character without a case above.
                    out += escaped;
                    break;
            }
        }
    }

    // Tries a 64-bit integer first and a double second, so whole numbers keep all their digits
    // where they fit. "7" becomes an Int and "7.0" a Double.
    bool ReadNumber(QELTValue& out) {
        std::size_t end = m_pos;
        while (end < m_text.size() && IsNumberChar(m_text[end])) {
            ++end;
        }
        std::string_view run = m_text.substr(m_pos, end - m_pos);
        if (run.empty()) {
            return false;
        }
        m_pos = end;
        std::string_view digits = WithoutPlus(run);
        if (digits.empty()) {
            return false;
        }
        const char* first = digits.data();
        const char* last = first + digits.size();
        // A whole number outside the signed 64-bit range falls through and is read as a double:
        // 9223372036854775808 is one too large for an Int. A UInt written above that range
        // therefore comes back as a Double.
        if (run.find_first_of(".eE") == std::string_view::npos) {
            std::int64_t integer = 0;
            auto [ptr, ec] = std::from_chars(first, last, integer);
            if (ec == std::errc() && ptr == last) {
                out = QELTValue(integer);
                return true;
            }
        }
        double number = 0;
        auto [ptr, ec] = std::from_chars(first, last, number, std::chars_format::general);
        // Refuses leftovers such as the second point in "1.2.3", and values no double can hold,
        // such as 1e999.
        if (ec != std::errc() || ptr != last || !std::isfinite(number)) {
            return false;
        }
        out = QELTValue(number);
        return true;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string QELTJson::Serialize(const QELTValue& value) {
    std::string out;
    out.reserve(256);
    Write(out, value, 0);
    return out;
}

// Appends value to out without spaces or line breaks. depth is the nesting level of this value, so
// a caller that has already written enclosing brackets passes their number.
void QELTJson::Write(std::string& out, const QELTValue& value, int depth) {
    // Cuts off nesting that is too deep but keeps the document valid, since null can stand
    // wherever a value can.
    if (depth > MAX_WRITE_DEPTH) {
        out += "null";
        return;
    }
    switch (value.GetType()) {
        case QELTValue::Type::Null:
            out += "null";
            break;
        case QELTValue::Type::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case QELTValue::Type::Int: {
            // Enough for the longest 64-bit value, which takes 20 characters with its sign.
            // std::to_chars adds no terminator, so the end comes from result.ptr.
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof(buffer), value.AsInt());
            out.append(buffer, result.ptr);
            break;
        }
        case QELTValue::Type::UInt: {
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof(buffer), value.AsUInt());
            out.append(buffer, result.ptr);
            break;
        }
        case QELTValue::Type::Double:
            WriteDouble(out, value.AsDouble());
            break;
        case QELTValue::Type::String:
            WriteString(out, value.AsString());
            break;
        case QELTValue::Type::List: {
            out += '[';
            bool first = true;
            // The comma goes before each element but the first, so none is left at the end.
            for (const QELTValue& element : value.AsList()) {
                if (!first) {
                    out += ',';
                }
                first = false;
                Write(out, element, depth + 1);
            }
            out += ']';
            break;
        }
        case QELTValue::Type::Map: {
            out += '{';
            bool first = true;
            for (const auto& [key, element] : value.AsMap()) {
                if (!first) {
                    out += ',';
                }
                first = false;
                WriteString(out, key);
                out += ':';
                Write(out, element, depth + 1);
            }
            out += '}';
            break;
        }
    }
}

// Writes a quoted string that is valid UTF-8 even when text is not. Characters outside ASCII go
// out as themselves and not as escapes.
void QELTJson::WriteString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Copy the run of characters that need no escape in one step.
        std::size_t run = pos;
        while (run < text.size()) {
            unsigned char c = static_cast<unsigned char>(text[run]);
            // Control characters, quotes and backslashes need an escape, and bytes from 0x80 up
            // need a check of their encoding.
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
                break;
            }
            ++run;
        }
        out.append(text.data() + pos, run - pos);
        pos = run;
        if (pos >= text.size()) {
            break;
        }
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x80) {
            std::size_t start = pos;
            // Decode moves pos, also past invalid bytes; the loop relies on that to make progress.
            // A valid character is then copied from start in its original bytes.
            if (QELTText::Decode(text, pos) == QELTText::INVALID) {
                QELTText::Append(out, QELTText::REPLACEMENT);
            } else {
                out.append(text.data() + start, pos - start);
            }
            continue;
        }
        ++pos;
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += "\\u00";
                out += HEX[c >> 4];
                out += HEX[c & 0xF];
                break;
        }
    }
    out += '"';
}

// Takes the shortest digits that read back as the same double and places the decimal point itself:
// plain notation for exponents from -4 to 14, scientific outside that. A whole value gets no
// point, so 5.0 is written as "5" and Parse returns it as an Int.
void QELTJson::WriteDouble(std::string& out, double value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Shortest digits in scientific form: [-]d[.ddd]e(+|-)xx
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    bool negative = sci[0] == '-';
    if (negative) {
        sci.remove_prefix(1);
    }
    std::size_t e = sci.find('e');
    std::string digits;
    digits += sci[0];
    // With a fraction the 'e' stands past index 1, and the digits between the point and the 'e'
    // are added: "1.2345e+02" gives "12345". For "1e+15" it stands at index 1 and there is nothing
    // to add.
    if (e > 1) {
        digits.append(sci.substr(2, e - 2));
    }
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    // std::from_chars accepts a minus but no plus.
    if (expText[0] == '+') {
        expText.remove_prefix(1);
    }
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    if (negative) {
        out += '-';
    }
    const int count = static_cast<int>(digits.size());
    if (exponent >= -4 && exponent < 15) {
        // 0.0001 has the digit "1" and exponent -4, so three zeros go between the point and the
        // digit.
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else if (count <= exponent + 1) {
            out += digits;
            out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            // The point falls inside the digits: "12345" with exponent 2 splits after three digits
            // into 123.45.
            out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
            out += '.';
            out.append(digits, static_cast<std::size_t>(exponent + 1));
        }
        return;
    }
    // Scientific form with a sign and at least two exponent digits, so 0.00001 becomes 1E-05 and
    // 1e15 becomes 1E+15.
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
}

// Null stands for empty text, invalid text and the literal "null" alike, so a caller cannot tell
// these apart by the result.
QELTValue QELTJson::Parse(std::string_view text) {
    if (text.empty()) {
        return QELTValue();
    }
    Reader reader(text);
    QELTValue value;
    // A value read before trailing characters made the document fail is discarded here.
    if (!reader.ReadDocument(value)) {
        return QELTValue();
    }
    return value;
}

}  // namespace game::analytics
