/*
 * Pins down how QELTText cuts, repairs and trims UTF-8 text, using byte escapes so that the
 * expected output is exact to the byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/analytics_kit/QELTText.h"

using game::analytics::QELTText;

// Cuts count UTF-16 units, never split a character and never leave invalid UTF-8.
TEST(QELTText, CutsAtCharacterBoundaries) {
    const std::string euro = "\xe2\x82\xac";      // 1 unit, 3 bytes
    const std::string face = "\xf0\x9f\x98\x80";  // 2 units, 4 bytes
    const std::string fffd = "\xef\xbf\xbd";
    // "a" plus the face needs 1 + 2 = 3 units, so a cut at 2 drops the whole face. The literal
    // after \xff is split because a hex escape would otherwise take in the following "cd".
    const std::vector<std::tuple<std::string, std::size_t, std::string>> cases = {
        {"abcdef", 3, "abc"},
        {"abc", 10, "abc"},
        {euro + euro + euro, 2, euro + euro},
        {"a" + face, 2, "a"},
        {"a" + face, 3, "a" + face},
        {"ab\xff"
         "cd",
         4, "ab" + fffd + "c"},
        {"x\xe2\x82", 5, "x" + fffd + fffd},
        {"", 5, ""},
    };
    for (const auto& [text, units, expected] : cases) {
        EXPECT_EQ(QELTText::Cut(text, units), expected) << text << " / " << units;
    }
}

TEST(QELTText, SanitizeReplacesOnlyInvalidSequences) {
    EXPECT_EQ(QELTText::Sanitize("ok \xc3\xa9\xf0\x9f\x98\x80"), "ok \xc3\xa9\xf0\x9f\x98\x80");
    // One U+FFFD stands for each bad byte here: two bytes give two, the four below give four.
    EXPECT_EQ(QELTText::Sanitize("\xc0\xaf"), "\xef\xbf\xbd\xef\xbf\xbd") << "overlong form";
    EXPECT_EQ(QELTText::Sanitize("\xf4\x90\x80\x80"), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd")
        << "beyond U+10FFFF";
}

TEST(QELTText, TrimsUnicodeWhiteSpace) {
    EXPECT_EQ(QELTText::Trim("\xe2\x80\x83 a b\t\xc2\xa0"), "a b");
    EXPECT_EQ(QELTText::Trim("\xe3\x80\x80"), "");
    EXPECT_EQ(QELTText::Trim("\xc3\xa9"), "\xc3\xa9");
}
