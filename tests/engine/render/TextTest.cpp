/*
 * Turns marked-up strings into runs of styled text and lays those runs out in a box.
 * RichText::Parse yields the runs that CharacterCount and TextLayout::Layout take, and Layout adds
 * positions, sizes and final colours. The layout tests use the estimated metrics, so expected
 * numbers can be worked out by hand without a font.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

using namespace engine;

TEST(RichTextTest, ColourTagsInBothSpellingsAndNesting) {
    auto runs = RichText::Parse(R"(<color="red">5</color> left <color=#00FF0080>ok <b>now</b></color>)");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "5");
    EXPECT_EQ(runs[0].color, Color::red());
    EXPECT_EQ(runs[1].text, " left ");
    EXPECT_FALSE(runs[1].color.has_value());
    EXPECT_EQ(runs[2].text, "ok ");
    // The last two hex digits are alpha: 80 is 128, so 128/255, about 0.502.
    EXPECT_NEAR(runs[2].color->a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(runs[3].text, "now");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].color, runs[2].color) << "bold inside colour keeps the colour";
}

TEST(RichTextTest, UnknownOrBrokenTagsStayText) {
    // An unknown colour leaves its opening tag as text, yet the closing tag is still dropped.
    EXPECT_EQ(RichText::Strip("a < b and <color=nope>x</color> <wave>"), "a < b and <color=nope>x <wave>");
    EXPECT_EQ(RichText::Strip("line<br>next"), "line\nnext");
    EXPECT_EQ(RichText::Parse("<color=red>x", false).front().text, "<color=red>x") << "markup off";
}

TEST(RichTextTest, CharacterCountIgnoresMarkupButCountsSpacesAndSprites) {
    EXPECT_EQ(RichText::CharacterCount(RichText::Parse("new wave")), 8);
    // Two characters in "+1", one space and one for the sprite make 4.
    EXPECT_EQ(RichText::CharacterCount(RichText::Parse("<color=green>+1</color> <sprite name=\"coin\">")), 4);
    EXPECT_EQ(RichText::CharacterCount(RichText::Parse("")), 0);
    EXPECT_EQ(RichText::CharacterCount(RichText::Parse("é!")), 2) << "code points, not bytes";
}

TEST(TextLayoutTest, AlignmentWrapAndVisibleCharacters) {
    const TextMetrics& m = TextMetrics::Estimate();  // 0.55 em per character, lines 1.2 em
    TextLayoutSettings s;
    s.fontSize = 10;
    s.box = {0, 0, 100, 50};
    s.alignment = TextAlignment::MiddleCenter;
    auto one = TextLayout::Layout(RichText::Parse("abcd"), s, m);
    ASSERT_EQ(one.runs.size(), 1u);
    // Four characters of 0.55 em at size 10 are 22 wide. Centred in the 100 by 50 box, the run
    // starts 11 left of x = 50, and its 12 high line has its top 6 above y = 25.
    EXPECT_FLOAT_EQ(one.width, 22.0f);
    EXPECT_FLOAT_EQ(one.runs[0].topLeft.x, 50.0f - 11.0f);
    EXPECT_FLOAT_EQ(one.runs[0].topLeft.y, 25.0f + 6.0f);

    s.alignment = TextAlignment::UpperLeft;
    s.wrap = true;
    s.box = {0, 0, 30, 50};
    auto wrapped = TextLayout::Layout(RichText::Parse("aaa bbb ccc"), s, m);
    // A word is 16.5 wide and two with their space are 38.5, too much for 30. Three lines of 12
    // make 36, and the third starts 24 below the box's top.
    ASSERT_EQ(wrapped.runs.size(), 3u) << "each word on its own line at this width";
    EXPECT_FLOAT_EQ(wrapped.height, 36.0f);
    EXPECT_FLOAT_EQ(wrapped.runs[2].topLeft.y, 50.0f - 24.0f);

    s.wrap = false;
    s.maxVisibleCharacters = 5;
    auto partial = TextLayout::Layout(RichText::Parse("new <color=red>wave</color>"), s, m);
    ASSERT_EQ(partial.runs.size(), 2u);
    EXPECT_EQ(partial.runs[0].text, "new");
    // The space after "new" uses up the fourth place though it is missing from the run's text, so
    // one letter of "wave" is left. The character count stays at the full 8.
    EXPECT_EQ(partial.runs[1].text, "w");
    EXPECT_EQ(partial.runs[1].color, Color::red());
    EXPECT_EQ(partial.characterCount, 8);
    s.maxVisibleCharacters = 0;
    EXPECT_TRUE(TextLayout::Layout(RichText::Parse("hidden"), s, m).runs.empty());
}

TEST(TextLayoutTest, TagColoursKeepTheLabelsAlpha) {
    TextLayoutSettings s;
    s.color = {1, 1, 1, 0.5f};
    auto layout = TextLayout::Layout(RichText::Parse("<color=red>x</color>y"), s, TextMetrics::Estimate());
    ASSERT_EQ(layout.runs.size(), 2u);
    // The tag replaces red, green and blue, while alpha 0.5 still comes from the settings, so a
    // fading label fades its coloured parts too.
    EXPECT_EQ(layout.runs[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(layout.runs[1].color, Color(1, 1, 1, 0.5f));
}
