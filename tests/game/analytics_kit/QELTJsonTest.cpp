/*
 * Checks the exact text QELTJson writes and which texts it reads back. The writing tests compare
 * Serialize with literal text, mostly from a table; the reading tests parse a text and mostly
 * check its type and how it is written out again. Reading therefore leans on writing, and a change
 * to the writer's format can fail tests in both halves. Parse reports refused text as a null
 * value, so the rejection tests look for null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/analytics_kit/QELTJson.h"

using game::analytics::QELTJson;
using game::analytics::QELTList;
using game::analytics::QELTMap;
using game::analytics::QELTValue;

namespace {

struct WriteCase {
    const char* label;
    QELTValue value;
    std::string expected;
};

// The double rows fix where plain notation ends: magnitudes from 0.0001 to just below 1E+15 are
// written plain, others with an exponent of at least two digits, so 0.00001 becomes 1E-05. Float
// rows expect the digits a float needs: 0.1f gives 0.1, not the longer text of the widened double.
// Bytes that are not valid UTF-8 are replaced one by one, so the three-byte surrogate yields
// U+FFFD three times.
std::vector<WriteCase> WriteCases() {
    const double inf = std::numeric_limits<double>::infinity();
    return {
        {"null", QELTValue(), "null"},
        {"true", true, "true"},
        {"false", false, "false"},
        {"zero", 0, "0"},
        {"negative int", -42, "-42"},
        {"int64 max", INT64_MAX, "9223372036854775807"},
        {"int64 min", INT64_MIN, "-9223372036854775808"},
        {"uint64 max", UINT64_MAX, "18446744073709551615"},
        {"int8", static_cast<std::int8_t>(-7), "-7"},
        {"uint16", static_cast<std::uint16_t>(65535), "65535"},
        {"0.1", 0.1, "0.1"},
        {"whole double", 1.0, "1"},
        {"negative fraction", -2.5, "-2.5"},
        {"long fraction", 0.30000000000000004, "0.30000000000000004"},
        {"1E+20", 1e20, "1E+20"},
        {"1E+15 switches to exponent", 1e15, "1E+15"},
        {"1e14 stays plain", 1e14, "100000000000000"},
        {"plain with fraction at e14", 123456789012345.6, "123456789012345.6"},
        {"large mantissa", 1.2345678901234567e19, "1.2345678901234567E+19"},
        {"0.0001 stays plain", 0.0001, "0.0001"},
        {"1E-05 switches to exponent", 0.00001, "1E-05"},
        {"small with mantissa", -1.5e-7, "-1.5E-07"},
        {"three-digit exponent", 1e100, "1E+100"},
        {"largest double", 1.7976931348623157e308, "1.7976931348623157E+308"},
        {"smallest subnormal", 5e-324, "5E-324"},
        {"negative zero", -0.0, "-0"},
        {"NaN", std::nan(""), "null"},
        {"infinity", inf, "null"},
        {"minus infinity", -inf, "null"},
        {"float 0.1", 0.1f, "0.1"},
        {"float 16777216", 16777216.0f, "16777216"},
        {"float max", 3.4028235e38f, "3.4028235E+38"},
        {"character", 'x', "\"x\""},
        {"tab and U+0001", "a\tb\x01", "\"a\\tb\\u0001\""},
        {"backspace, form feed", "\b\f", "\"\\u0008\\u000c\""},
        {"line feed, carriage return", "\r\n", "\"\\r\\n\""},
        {"quote and backslash", "say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"slash, DEL and non-ASCII unchanged", "a/b\x7f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
         "\"a/b\x7f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
        {"invalid UTF-8 replaced",
         "a\xff"
         "b\xc3",
         "\"a\xef\xbf\xbd"
         "b\xef\xbf\xbd\""},
        {"encoded surrogate replaced", "\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
        {"empty text", "", "\"\""},
        {"empty list", QELTList{}, "[]"},
        {"empty map", QELTMap{}, "{}"},
        {"map keeps declaration order", QELTMap{{"b", 1}, {"a", QELTList{1, "x", QELTValue()}}, {"c", 2.5}},
         "{\"b\":1,\"a\":[1,\"x\",null],\"c\":2.5}"},
        {"escaped key", QELTMap{{"k\"\n", true}}, "{\"k\\\"\\n\":true}"},
        {"nested", QELTList{QELTMap{{"a", QELTList{QELTMap{}}}}}, "[{\"a\":[{}]}]"},
    };
}

}  // namespace

TEST(QELTJsonWriter, WritesExactText) {
    for (const WriteCase& c : WriteCases()) {
        EXPECT_EQ(QELTJson::Serialize(c.value), c.expected) << c.label;
    }
}

TEST(QELTJsonWriter, DuplicateKeyReplacesValueAndKeepsFirstPosition) {
    QELTMap map{{"a", 1}, {"b", 2}};
    map.Set("a", 3);
    EXPECT_EQ(QELTJson::Serialize(map), "{\"a\":3,\"b\":2}");
}

TEST(QELTJsonWriter, LargeMapsKeepOrderAndFindKeys) {
    QELTMap map;
    for (int i = 0; i < 40; ++i) {
        // Keys go in from k39 down to k0 with values 0 to 39, so k39 can come first only by
        // insertion order, not by sorting.
        map.Set("k" + std::to_string(39 - i), i);
    }
    // Overwriting k39 adds no entry and removing k20 takes one, hence 39. k0 went in after k20 and
    // must still be found.
    map.Set("k39", -1);
    map.Remove("k20");
    ASSERT_EQ(map.Size(), 39u);
    EXPECT_EQ(map.begin()->first, "k39");
    EXPECT_EQ(map.Find("k39")->AsInt(), -1);
    EXPECT_EQ(map.Find("k0")->AsInt(), 39);
    EXPECT_EQ(map.Find("k20"), nullptr);
}

// Levels 1 to 33 are written; the 34th level (depth 33) and deeper become null.
TEST(QELTJsonWriter, NestingDeeperThan32BecomesNull) {
    // Built from the inside out: the leaf map is wrapped 39 times, which makes 40 levels.
    QELTValue value = QELTMap{{"leaf", 1}};
    for (int level = 39; level >= 1; --level) {
        value = QELTMap{{"m", value}};
    }
    std::string expected;
    for (int level = 1; level <= 33; ++level) {
        expected += "{\"m\":";
    }
    // The 34th map is replaced whole, so its own key does not appear and just 33 braces need
    // closing.
    expected += "null";
    expected += std::string(33, '}');
    EXPECT_EQ(QELTJson::Serialize(value), expected);
}

namespace {

// The type is stored apart from the rewritten text because the text can hide it: 1 is an Int and
// 1.0 a Double, yet both are written as 1.
struct ReadCase {
    const char* text;
    QELTValue::Type type;
    std::string reserialized;
};

}  // namespace

TEST(QELTJsonReader, AcceptsAndTypes) {
    // Integer text becomes Int while it fits 64 signed bits; 12345678901234567890 exceeds
    // 9223372036854775807 and becomes a Double, losing its last digits. The reader is looser than
    // strict JSON: it takes a leading plus, leading zeros, .5, unknown escapes as their bare
    // letter, raw control characters in text and Unicode spaces around the value.
    const std::vector<ReadCase> cases = {
        {" {\"a\":1} ", QELTValue::Type::Map, "{\"a\":1}"},
        {"1", QELTValue::Type::Int, "1"},
        {"1.0", QELTValue::Type::Double, "1"},
        {"12345678901234567890", QELTValue::Type::Double, "1.2345678901234567E+19"},
        {"-9223372036854775808", QELTValue::Type::Int, "-9223372036854775808"},
        {"+5", QELTValue::Type::Int, "5"},
        {"01", QELTValue::Type::Int, "1"},
        {"-0", QELTValue::Type::Int, "0"},
        {"1e2", QELTValue::Type::Double, "100"},
        {"1E+2", QELTValue::Type::Double, "100"},
        {".5", QELTValue::Type::Double, "0.5"},
        {"-2.5e-3", QELTValue::Type::Double, "-0.0025"},
        {"true", QELTValue::Type::Bool, "true"},
        {"false", QELTValue::Type::Bool, "false"},
        {"null", QELTValue::Type::Null, "null"},
        {"[]", QELTValue::Type::List, "[]"},
        {"{ }", QELTValue::Type::Map, "{}"},
        {"[ 1 , \"x\" , [ ] ]", QELTValue::Type::List, "[1,\"x\",[]]"},
        {"{\"a\":1,\"b\":2,\"a\":3}", QELTValue::Type::Map, "{\"a\":3,\"b\":2}"},
        {"\"\\b\\f\\n\\r\\t\"", QELTValue::Type::String, "\"\\u0008\\u000c\\n\\r\\t\""},
        {"\"\\u00e9\\u20AC\"", QELTValue::Type::String, "\"\xc3\xa9\xe2\x82\xac\""},
        {"\"\\ud83d\\ude00\"", QELTValue::Type::String, "\"\xf0\x9f\x98\x80\""},
        {"\"\\ud800x\"", QELTValue::Type::String, "\"\xef\xbf\xbdx\""},
        {"\"\\q\\/\\\"\\\\\"", QELTValue::Type::String, "\"q/\\\"\\\\\""},
        {"\"a\x01"
         "b\"",
         QELTValue::Type::String, "\"a\\u0001b\""},
        {"\xc2\xa0\xe3\x80\x80[1]\xe2\x80\xa8\t\r\n", QELTValue::Type::List, "[1]"},
    };
    for (const ReadCase& c : cases) {
        QELTValue value = QELTJson::Parse(c.text);
        EXPECT_EQ(value.GetType(), c.type) << c.text;
        EXPECT_EQ(QELTJson::Serialize(value), c.reserialized) << c.text;
    }
}

TEST(QELTJsonReader, RejectsMalformedText) {
    // Held as std::string for the last row: its explicit length of 4 keeps the zero byte after
    // [1], where a plain C string would end and be valid. 1e400 is refused because it exceeds the
    // largest double.
    const std::vector<std::string> cases = {
        "",
        "   ",
        "{\"a\":1} x",
        "[1,]",
        "[1 2]",
        "[1]]",
        "[",
        "]",
        "{\"a\" 1}",
        "{a:1}",
        "{\"a\":1,}",
        "{\"a\":}",
        "{,}",
        "tru",
        "True",
        "nul",
        "NaN",
        "Infinity",
        "\"abc",
        "\"\\u12\"",
        "\"\\u12g4\"",
        "\"abc\\",
        "-",
        "+",
        "+-1",
        "--1",
        "1.2.3",
        "1e",
        "1e400",
        "1-2",
        "\"a\"\"b\"",
        ",",
        "1 2",
        "\xef\xbb\xbf{}",
        std::string("[1]\0", 4),
    };
    for (const std::string& text : cases) {
        EXPECT_TRUE(QELTJson::Parse(text).IsNull()) << text;
    }
}

TEST(QELTJsonReader, NestingLimitYieldsNullWithoutExhaustingTheStack) {
    // Exactly MAX_PARSE_DEPTH nested lists are accepted; one more makes the whole text null, not
    // just the innermost list.
    const int limit = QELTJson::MAX_PARSE_DEPTH;
    std::string atLimit = std::string(limit, '[') + std::string(limit, ']');
    EXPECT_TRUE(QELTJson::Parse(atLimit).IsList());
    std::string beyond = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    EXPECT_TRUE(QELTJson::Parse(beyond).IsNull());
    // These long texts are also unclosed, so they would be null without a limit too; what matters
    // is that Parse returns. Lists and maps are tried separately.
    std::string hostile(400000, '[');
    EXPECT_TRUE(QELTJson::Parse(hostile).IsNull());
    std::string hostileMaps;
    for (int i = 0; i < 100000; ++i) {
        hostileMaps += "{\"a\":";
    }
    EXPECT_TRUE(QELTJson::Parse(hostileMaps).IsNull());
}

TEST(QELTJsonReader, DoublesRoundTripExactly) {
    // Compared with exact equality, since the written digits must identify one double.
    // 9007199254740993.0 does not fit a double and is already 9007199254740992 in this table; that
    // value has to come back.
    const std::vector<double> values = {
        0.1,  1.0 / 3,          2.0 / 3e10, 6.02214076e23, 5e-324, 1.7976931348623157e308, -123.456, 9007199254740993.0,
        1e-5, 123456789012345.6};
    for (double d : values) {
        QELTValue back = QELTJson::Parse(QELTJson::Serialize(d));
        ASSERT_TRUE(back.IsNumber()) << d;
        EXPECT_EQ(back.AsDouble(), d) << QELTJson::Serialize(d);
    }
}
