/*
 * Exercises the text form of saved settings: lists and int-to-int maps joined with separator
 * characters, the number parsing beneath them, and typed reads of entries that may hold another
 * kind of value. A typical test writes through SettingsExtension or puts raw text straight into
 * SettingsStore, reads it back, and compares the result with a default chosen to differ from it.
 * The store and the captured log are shared state within a test, so later steps overwrite earlier
 * keys, and the log is cleared where a fresh warning has to be proved.
 */
#include <cmath>

#include "FrameFixture.h"
#include "game/frame/DecimalText.h"
#include "game/frame/SettingsExtension.h"
#include "game/frame/StoredValue.h"

using namespace game;
using engine::LogType;
using engine::SettingsStore;

namespace {

class SettingsTextTest : public game_tests::FrameFixture {};

TEST_F(SettingsTextTest, ListTextsWriteAndReadAsSpecified) {
    SettingsExtension::SetListExtension("list", ',', {3, 7, 12});
    EXPECT_EQ(SettingsStore::GetString("list"), "3,7,12");
    SettingsExtension::SetListExtension("one", ',', {5});
    EXPECT_EQ(SettingsStore::GetString("one"), "5");

    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"5,3,5", {5, 3, 5}},  // duplicates and order kept
        {"1,,2", {1}},         // reading stops at the first empty piece
        {"", {}},
        {"1", {1}},
        {" 4 ,+6,-2", {4, 6, -2}},  // white space and signs
    };
    // The default "9" matches no expected result, so a read that wrongly fell back would fail
    // here, including for the empty text.
    for (const Case& c : cases) {
        SettingsStore::SetString("list", c.text);
        EXPECT_EQ(SettingsExtension::GetListExtension("list", ',', "9"), c.expected) << "text '" << c.text << "'";
    }
    EXPECT_EQ(SettingsExtension::GetListExtension("absent", ',', "1"), std::vector<int>{1});
    EXPECT_EQ(SettingsExtension::GetListExtension("absent", ',', ""), std::vector<int>{});
    // Empty pieces, empty texts and absent keys are ordinary input and must stay silent, unlike
    // the unparsable texts tested further down.
    EXPECT_EQ(m_log.Count(LogType::Warning), 0);
}

TEST_F(SettingsTextTest, ClearingAListStoresTheEmptyTextButAnAbsentKeyStaysAbsent) {
    SettingsStore::SetString("held", "4,9");
    SettingsExtension::SetListExtension("held", ',', {});
    // The fallback "missing" tells a stored empty text apart from a removed key; GetString with no
    // fallback could not show the difference.
    EXPECT_EQ(SettingsStore::GetString("held", "missing"), "");
    EXPECT_EQ(SettingsExtension::GetListExtension("held", ',', "1"), std::vector<int>{});

    // Clearing a key that was never written must not create it, otherwise the next read would give
    // an empty list instead of the default {1}.
    SettingsExtension::SetListExtension("never", ',', {});
    EXPECT_FALSE(SettingsStore::HasKey("never"));
    EXPECT_EQ(SettingsExtension::GetListExtension("never", ',', "1"), std::vector<int>{1});
}

TEST_F(SettingsTextTest, MapTextsKeepOrderFirstDuplicateAndNegatives) {
    IntMap map;
    map.Set(4, 0);
    map.Set(1, 2);
    SettingsExtension::SetDictionaryExtension("map", ',', ':', map, "");
    EXPECT_EQ(SettingsStore::GetString("map"), "4:0,1:2");
    EXPECT_EQ(SettingsExtension::GetDictionaryExtension("map", ',', ':', ""), map);

    SettingsExtension::SetDictionaryExtension("map", ',', ':', IntMap{}, "");
    EXPECT_EQ(SettingsStore::GetString("map", "missing"), "");
    EXPECT_TRUE(SettingsExtension::GetDictionaryExtension("map", ',', ':', "").Empty());

    SettingsStore::SetString("map", "2:1,2:0");
    // The first value of a repeated key wins. The extra parentheses are needed because the
    // preprocessor would split the macro argument at the comma inside the braces.
    EXPECT_EQ(SettingsExtension::GetDictionaryExtension("map", ',', ':', ""), (IntMap{{2, 1}}));

    SettingsExtension::SetDictionaryExtension("map", ',', ':', IntMap{{7, -3}}, "");
    EXPECT_EQ(SettingsStore::GetString("map"), "7:-3");
    EXPECT_EQ(SettingsExtension::GetDictionaryExtension("map", ',', ':', ""), (IntMap{{7, -3}}));

    EXPECT_TRUE(SettingsExtension::GetDictionaryExtension("absent", ',', ':', "").Empty());
}

// The map keeps first-insertion order through sets, removals and re-insertions; its index
// must follow every entry that moves.
TEST_F(SettingsTextTest, IntMapKeepsOrderThroughRemovals) {
    IntMap map;
    for (int key : {5, 3, 9, 1, 7}) EXPECT_TRUE(map.Insert(key, key * 10));
    // A refused Insert leaves the old value, while Set on a held key changes it in place: 9 keeps
    // its position and becomes 99. Key 3 loses its position when removed, so setting it again puts
    // it last.
    EXPECT_FALSE(map.Insert(3, 0));
    map.Set(9, 99);
    EXPECT_TRUE(map.Remove(3));
    EXPECT_FALSE(map.Remove(3));
    map.Set(3, 33);
    EXPECT_EQ(map.Entries(), (std::vector<IntMap::Entry>{{5, 50}, {9, 99}, {1, 10}, {7, 70}, {3, 33}}));
    // Removing 3 moved 9, 1 and 7 forward one position, so looking up each entry by key exposes a
    // stale index.
    for (const auto& [key, value] : map.Entries()) EXPECT_EQ(map.Get(key, -1), value) << key;
    EXPECT_EQ(map.Get(4, -1), -1);
    // Removing the first entry shifts all the others; 7 goes from position 3 to position 2 and
    // must still be found.
    EXPECT_TRUE(map.Remove(5));
    EXPECT_EQ(map.Find(7), 70);
    map.Clear();
    EXPECT_FALSE(map.Contains(7));
    // Succeeds only if Clear also forgot the keys; a leftover index entry for 7 would refuse the
    // insert.
    EXPECT_TRUE(map.Insert(7, 1));
    EXPECT_EQ(map, (IntMap{{7, 1}}));

    // A stored map of many entries (a long-played challenge) reads whole and in order.
    std::string text;
    // Builds "299999:0,299998:1,...,0:299999". Keys fall while values rise, so a parser that
    // sorted by key would put 0 in front and fail the check below.
    for (int i = 0; i < 300000; ++i) text += (i ? "," : "") + std::to_string(299999 - i) + ":" + std::to_string(i);
    std::optional<IntMap> big = SettingsExtension::ParseMap(text, ',', ':');
    ASSERT_TRUE(big);
    ASSERT_EQ(big->Count(), 300000u);
    EXPECT_EQ(big->Entries().front(), (IntMap::Entry{299999, 0}));
    EXPECT_EQ(big->Get(0, -1), 299999);
}

TEST_F(SettingsTextTest, FixedSeparatorMapText) {
    const IntMap plays{{0, 2}, {3, 1}};
    EXPECT_EQ(SettingsExtension::DictionaryToString(plays), "0:2;3:1");
    EXPECT_EQ(SettingsExtension::StringToDictionary("0:2;3:1"), plays);
    EXPECT_EQ(SettingsExtension::StringToDictionary("5:1;5:9"), (IntMap{{5, 1}}));
    EXPECT_EQ(SettingsExtension::DictionaryToString(IntMap{}), "");
    EXPECT_TRUE(SettingsExtension::StringToDictionary("").Empty());
}

TEST_F(SettingsTextTest, TextsThatDoNotParseFallBackToTheDefaultWithAWarning) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    // One bad piece rejects the whole list. The default {1} equals the leading number of "1,x,3"
    // and "1.5", so the warning check below is what separates a fallback from a partial read.
    const Case lists[] = {{"1,x,3", {1}}, {"99999999999", {1}}, {"1.5", {1}}, {"--2", {1}}};
    for (const Case& c : lists) {
        // Without this, a warning left by the previous text would satisfy the check for this one.
        m_log.Clear();
        SettingsStore::SetString("unlock", c.text);
        EXPECT_EQ(SettingsExtension::GetListExtension("unlock", ',', "1"), c.expected) << c.text;
        EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"unlock\"")) << c.text;
    }

    // Maps are stricter than lists: the empty piece after the comma in "1:2," fails the whole
    // text, whereas a list quietly stops at an empty piece.
    for (const char* text : {"1:2,3", "1:a", "1:2,", ":4"}) {
        m_log.Clear();
        SettingsStore::SetString("map", text);
        EXPECT_TRUE(SettingsExtension::GetDictionaryExtension("map", ',', ':', "").Empty()) << text;
        EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"map\"")) << text;
    }

    m_log.Clear();
    EXPECT_TRUE(SettingsExtension::StringToDictionary("a:b").Empty());
    EXPECT_EQ(m_log.Count(LogType::Warning), 1);

    // A list key that holds another kind of entry.
    m_log.Clear();
    SettingsStore::SetInt("kind", 5);
    EXPECT_EQ(SettingsExtension::GetListExtension("kind", ',', "1"), std::vector<int>{1});
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"kind\""));
}

TEST_F(SettingsTextTest, DecimalTextsAreCultureInvariantAndRoundTrip) {
    EXPECT_EQ(DecimalText::FromDouble(1767225600.25), "1767225600.25");
    EXPECT_EQ(DecimalText::FromDouble(0.0), "0");
    EXPECT_EQ(DecimalText::ParseDouble(" 12.5 "), 12.5);
    EXPECT_EQ(DecimalText::ParseDouble("+3"), 3.0);
    EXPECT_FALSE(DecimalText::ParseDouble("12,5"));  // a decimal comma is not a number here
    EXPECT_FALSE(DecimalText::ParseDouble("nan"));
    EXPECT_FALSE(DecimalText::ParseDouble("inf"));
    EXPECT_FALSE(DecimalText::ParseDouble(""));
    // The comparison is exact, so the written text must carry enough digits to restore the same
    // double, for very small and very large values too.
    for (double v : {0.1, 1e-7, 1767225600.123456, -2.5, 1e300}) {
        EXPECT_EQ(DecimalText::ParseDouble(DecimalText::FromDouble(v)), v) << DecimalText::FromDouble(v);
    }

    EXPECT_EQ(DecimalText::ParseInt(" -7 "), -7);
    EXPECT_EQ(DecimalText::ParseInt("+5"), 5);
    EXPECT_FALSE(DecimalText::ParseInt("12a"));
    // One past the largest 32-bit int: overflow yields no value rather than a wrapped or clamped
    // one.
    EXPECT_FALSE(DecimalText::ParseInt("2147483648"));
    EXPECT_EQ(DecimalText::ParseInt64("-9223372036854775808"), INT64_MIN);
    // This looser parser accepts group commas and a fraction of zeros, but a fraction that would
    // lose value, as in "1.5", is refused.
    EXPECT_EQ(DecimalText::ParseInt64AnyStyle("1,234.00"), 1234);
    EXPECT_EQ(DecimalText::ParseInt64AnyStyle(" 639000000000000000 "), 639000000000000000);
    EXPECT_FALSE(DecimalText::ParseInt64AnyStyle("1.5"));
    EXPECT_FALSE(DecimalText::ParseInt64AnyStyle("abc"));
}

TEST_F(SettingsTextTest, StoredValuesOfTheWrongKindAreSalvagedOrDefaulted) {
    SettingsStore::SetString("coins", "250");
    EXPECT_EQ(StoredValue::Int("coins", 0), 250);
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"coins\""));

    m_log.Clear();
    SettingsStore::SetString("coins", "lots");
    EXPECT_EQ(StoredValue::Int("coins", 7), 7);
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"coins\""));

    // A float converts only when it is whole: 12.0 gives 12, while 12.5 is not rounded and gives
    // the default 3.
    SettingsStore::SetFloat("coins", 12.0f);
    EXPECT_EQ(StoredValue::Int("coins", 0), 12);
    SettingsStore::SetFloat("coins", 12.5f);
    EXPECT_EQ(StoredValue::Int("coins", 3), 3);

    m_log.Clear();
    SettingsStore::SetInt("flag", 2);
    // The default is true, so false shows that 2 is neither taken as true for being nonzero nor
    // replaced by the default.
    EXPECT_FALSE(StoredValue::Bool("flag", true));
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "\"flag\""));
    SettingsStore::SetInt("flag", 1);
    EXPECT_TRUE(StoredValue::Bool("flag", false));
    EXPECT_TRUE(StoredValue::Bool("absent", true));

    SettingsStore::SetInt("ticks", 42);
    EXPECT_EQ(StoredValue::Int64Text("ticks", 0), 42);
    SettingsStore::SetString("ticks", "x42");
    EXPECT_EQ(StoredValue::Int64Text("ticks", 9), 9);

    SettingsStore::SetString("time", "1767225600.5");
    EXPECT_EQ(StoredValue::DoubleText("time", 0.0), 1767225600.5);
    SettingsStore::SetString("time", "1767225600,5");
    // The number is not cut off at the comma: the result is the default 0.0, not 1767225600.
    EXPECT_EQ(StoredValue::DoubleText("time", 0.0), 0.0);
    EXPECT_FALSE(StoredValue::FindDoubleText("absent"));
}

}  // namespace
