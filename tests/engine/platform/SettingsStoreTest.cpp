/*
 * Checks the settings store from its typed getters and setters down to the bytes on disk. UseFile
 * loads a file into memory, setters and deletes change that memory, and Save writes it back;
 * calling UseFile again drops unsaved changes, which is how the tests see what really reached the
 * disk. A file that cannot be used as a whole is moved aside and the store starts empty, while one
 * bad value costs just its key. The store, the clock and the write-failure switch are
 * process-wide, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Clock.h"
#include "engine/platform/File.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempDir.h"
#include "support/Wait.h"

using namespace engine;
using test_support::ReadText;
using test_support::TempDir;
using test_support::WriteText;

namespace {

// A frozen clock makes the name of a file moved aside predictable.
constexpr int64_t FIXED_MS = 1700000000123;

// SetUp picks a path but no backend, so a test that needs the file must call UseFile itself; the
// others work on the memory store.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::SetFixed(FIXED_MS);
        m_path = m_dir.File("settings.json");
    }
    void TearDown() override {
        // Runs before m_dir is destroyed, so the store has let go of the file by then. An injected
        // failure left on would break the writes of later tests.
        File::InjectWriteFailureAfter(-1);
        SettingsStore::UseMemory();
        Clock::UseSystem();
    }

    // Gives for example settings.json.corrupt-1700000000123, or the same with "-1" at the end for
    // a second file in that millisecond.
    std::string AsideName(const std::string& suffix = "") const {
        return "settings.json.corrupt-" + std::to_string(FIXED_MS) + suffix;
    }

    TempDir m_dir;
    std::string m_path;
};

TEST_F(SettingsStoreTest, EveryKindSurvivesSaveAndReload) {
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"neg", -7}, {"max", INT_MAX}, {"min", INT_MIN}};
    // Compared for exact equality after the reload, so the file must hold enough digits to give
    // back the same float, at both very large and very small sizes.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f}, {"whole", 3.0f}, {"negative", -2.5f}, {"largest", FLT_MAX}, {"tiny", 1e-30f}};
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"list", "3,7,12"},
        {"escapes", "quote \" backslash \\ newline \n tab \t"},
        {"unicode", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t \xE2\x9C\x93"},
        {"key with / : \" and spaces", "odd key"}};
    for (const auto& [k, v] : ints) SettingsStore::SetInt(k, v);
    for (const auto& [k, v] : floats) SettingsStore::SetFloat(k, v);
    for (const auto& [k, v] : texts) SettingsStore::SetString(k, v);
    ASSERT_TRUE(SettingsStore::Save());

    // Leaves the file backend first, so the values below can come only from the disk and not from
    // what was set above.
    SettingsStore::UseMemory();
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    // The default 99 is none of the stored values, so a lost key cannot pass as a match.
    for (const auto& [k, v] : ints) EXPECT_EQ(SettingsStore::GetInt(k, 99), v) << k;
    for (const auto& [k, v] : floats) {
        EXPECT_EQ(SettingsStore::GetFloat(k, 99.0f), v) << k;
        EXPECT_EQ(SettingsStore::GetInt(k, 99), 99) << k << " must stay a float, not turn into an int";
    }
    for (const auto& [k, v] : texts) EXPECT_EQ(SettingsStore::GetString(k, "default"), v) << k;

    // The file is a plain JSON object, and no temporary file is left beside it.
    const nlohmann::json onDisk = nlohmann::json::parse(ReadText(m_path));
    EXPECT_EQ(onDisk.at("neg"), -7);
    EXPECT_EQ(onDisk.at("list"), "3,7,12");
    EXPECT_EQ(m_dir.List(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsStoreTest, ReadingAnotherKindGivesTheDefault) {
    SettingsStore::SetInt("k", 5);
    EXPECT_EQ(SettingsStore::GetInt("k", 1), 5);
    // No conversion takes place: the stored 5 does not come back as 5.0, and the key still counts
    // as present.
    EXPECT_EQ(SettingsStore::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(SettingsStore::GetString("k", "d"), "d");
    EXPECT_TRUE(SettingsStore::HasKey("k"));

    SettingsStore::SetString("k", "text");  // a set of another kind replaces the value
    EXPECT_EQ(SettingsStore::GetInt("k", 9), 9);
    EXPECT_EQ(SettingsStore::GetString("k"), "text");

    // Absent keys give the given default, or the zero value.
    EXPECT_EQ(SettingsStore::GetInt("missing"), 0);
    EXPECT_EQ(SettingsStore::GetFloat("missing"), 0.0f);
    EXPECT_EQ(SettingsStore::GetString("missing"), "");
    EXPECT_EQ(SettingsStore::GetInt("missing", -1), -1);

    // The kind also survives the file: a whole float stays a float.
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    SettingsStore::SetFloat("f", 2.0f);
    SettingsStore::SetInt("i", 2);
    ASSERT_TRUE(SettingsStore::Save());
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    // The defaults here are -1 and not 0, so a refused read shows clearly. On disk the whole float
    // has to be told from the int 2, or both would load as the same kind.
    EXPECT_EQ(SettingsStore::GetInt("f", -1), -1);
    EXPECT_EQ(SettingsStore::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(SettingsStore::GetFloat("f"), 2.0f);
    EXPECT_EQ(SettingsStore::GetInt("i"), 2);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllReachTheFileOnSave) {
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetString("b", "two");
    SettingsStore::DeleteKey("a");
    SettingsStore::DeleteKey("never-set");  // no-op
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_TRUE(SettingsStore::HasKey("b"));
    ASSERT_TRUE(SettingsStore::Save());

    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_EQ(SettingsStore::GetString("b"), "two");

    // Changes memory only. The reload below brings "b" back, so the delete has to be repeated and
    // saved before it reaches the file.
    SettingsStore::DeleteAll();
    EXPECT_FALSE(SettingsStore::HasKey("b"));
    ASSERT_TRUE(SettingsStore::UseFile(m_path));  // not saved yet: the file still has it
    EXPECT_TRUE(SettingsStore::HasKey("b"));
    SettingsStore::DeleteAll();
    ASSERT_TRUE(SettingsStore::Save());
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    EXPECT_FALSE(SettingsStore::HasKey("b"));
    // Deleting everything leaves a valid empty JSON object, which loads again as a good file; an
    // empty text would count as corrupt.
    EXPECT_TRUE(nlohmann::json::parse(ReadText(m_path)).empty());
}

TEST_F(SettingsStoreTest, SaveCountCountsSavesSinceTheBackendWasChosen) {
    SettingsStore::UseMemory();
    EXPECT_EQ(SettingsStore::SaveCount(), 0);
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(SettingsStore::SaveCount(), 2);
    EXPECT_FALSE(File::Exists(m_path));  // memory never touches disk

    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    // Choosing a backend restarts the count, so the two saves made in memory are gone. Save counts
    // even when nothing was changed.
    EXPECT_EQ(SettingsStore::SaveCount(), 0);
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(SettingsStore::SaveCount(), 1);
    EXPECT_EQ(SettingsStore::FilePath(), m_path);

    SettingsStore::UseMemory();
    EXPECT_EQ(SettingsStore::SaveCount(), 0);
    EXPECT_EQ(SettingsStore::FilePath(), "");
}

TEST_F(SettingsStoreTest, MissingFileStartsEmptyAndSaveCreatesItsFolder) {
    // Neither "profile" nor "one" exists, so Save has to create two levels of folders.
    const std::string nested = m_dir.File("profile/one/settings.json");
    LogCapture log;
    EXPECT_TRUE(SettingsStore::UseFile(nested));
    EXPECT_FALSE(SettingsStore::HasKey("anything"));
    EXPECT_FALSE(File::Exists(nested));  // loading writes nothing
    // A missing file is the normal first start, so UseFile returns true and logs no error, unlike
    // for a corrupt file.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    SettingsStore::SetInt("coins", 3);
    ASSERT_TRUE(SettingsStore::Save());
    ASSERT_TRUE(SettingsStore::UseFile(nested));
    EXPECT_EQ(SettingsStore::GetInt("coins"), 3);
}

struct CorruptCase {
    const char* name;
    std::string content;
};

// GoogleTest finds this by its name and parameter type. Without it a failure would print the raw
// bytes of the struct instead of a readable case name.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

class SettingsStoreCorruptTest : public SettingsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SettingsStoreCorruptTest, IsKeptAsideLoggedAndTheStoreStartsEmpty) {
    const std::string original = GetParam().content;
    WriteText(m_path, original);

    LogCapture log;
    // false reports the damage, but the store stays usable, as the set and save further down show.
    EXPECT_FALSE(SettingsStore::UseFile(m_path));
    // Nothing is salvaged from a broken file, even when a complete "coins" entry stands before the
    // damage, as in the truncated cases.
    EXPECT_FALSE(SettingsStore::HasKey("coins"));
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_TRUE(log.Contains(LogType::Error, "'" + m_path + "' is corrupt"));
    EXPECT_TRUE(log.Contains(LogType::Error, AsideName()));

    // The bad file is kept, byte for byte, under the aside name; the original name is free.
    EXPECT_EQ(m_dir.List(), std::vector<std::string>{AsideName()});
    EXPECT_EQ(ReadText(m_dir.File(AsideName())), original);

    // The game carries on from defaults and saves a good file; the kept copy is untouched.
    SettingsStore::SetInt("coins", 1);
    ASSERT_TRUE(SettingsStore::Save());
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    EXPECT_EQ(SettingsStore::GetInt("coins"), 1);
    EXPECT_EQ(ReadText(m_dir.File(AsideName())), original);
}

// 53 bytes long. Half of that, 26, cuts right after "name" with its colon and value missing; the
// cut at "hero" plus 2 ends inside the text, after "he".
const std::string GOOD_FILE = "{\n  \"coins\": 120,\n  \"name\": \"hero\",\n  \"volume\": 0.5\n}";

// Array, Text and Number are valid JSON, but their top level is not an object. The garbage text
// needs its length of 14 because it starts with a NUL. The 200 closed brackets are well formed, so
// depth alone condemns that file, whereas a shallow array as a value is merely dropped in the next
// test. The final lambda turns the case name into the test name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreCorruptTest,
    ::testing::Values(CorruptCase{"Truncated", GOOD_FILE.substr(0, GOOD_FILE.size() / 2)},
                      CorruptCase{"TruncatedInsideText", GOOD_FILE.substr(0, GOOD_FILE.find("hero") + 2)},
                      CorruptCase{"Empty", ""}, CorruptCase{"Garbage", std::string("\x00\xff\xfe garbage \x01{", 14)},
                      CorruptCase{"TrailingGarbage", GOOD_FILE + " xyz"}, CorruptCase{"Array", "[1, 2, 3]"},
                      CorruptCase{"Text", "\"coins\""}, CorruptCase{"Number", "42"},
                      CorruptCase{"DeeplyNested", "{\"a\": " + std::string(100000, '[') + "}"},
                      CorruptCase{"NestedTooDeepButClosed",
                                  "{\"a\": " + std::string(200, '[') + std::string(200, ']') + "}"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// One unusable value costs only its own key: it is dropped with a warning naming it.
TEST_F(SettingsStoreTest, AnUnusableValueIsDroppedAndEveryOtherKeyKept) {
    // 5000000000 is above INT_MAX (2147483647). 1e300 fits a double but not a float, whose largest
    // value is about 3.4e38, and 1e999 overflows even a double. The text cases are a byte that
    // UTF-8 does not use, a two-byte form of a one-byte character, half of a surrogate pair, and a
    // control character that JSON requires to be escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"Bool", "true"},
        {"Null", "null"},
        {"NestedObject", "{\"b\": 1}"},
        {"Array", "[1, 2]"},
        {"IntTooLarge", "5000000000"},
        {"FloatOutOfRange", "1e300"},
        {"FloatInfinite", "1e999"},
        {"TextNotUtf8", "\"bad \xff byte\""},
        {"TextOverlongUtf8", "\"\xc0\xaf\""},
        {"TextLoneSurrogate", "\"\\ud800 alone\""},
        {"TextControlCharacter", "\"a\x01b\""},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        // The bad entry stands between two good ones, so reading has to go on past it to find
        // "name".
        WriteText(m_path, std::string("{\"coins\": 120, \"bad-key\": ") + value + ", \"name\": \"hero\"}");
        LogCapture log;
        EXPECT_TRUE(SettingsStore::UseFile(m_path));
        EXPECT_EQ(SettingsStore::GetInt("coins"), 120);
        EXPECT_EQ(SettingsStore::GetString("name"), "hero");
        EXPECT_FALSE(SettingsStore::HasKey("bad-key"));
        EXPECT_TRUE(log.Contains(LogType::Warning, "\"bad-key\""));
        // No error and no file moved aside: a dropped value is a warning, not a corrupt file.
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(m_dir.List(), std::vector<std::string>{"settings.json"});
        EXPECT_EQ(SettingsStore::ReadableKeys(ReadText(m_path)), 2);
    }
    // No value at all, rather than 0, tells text that cannot be read from an object without usable
    // keys.
    EXPECT_EQ(SettingsStore::ReadableKeys("{\"a\": "), std::nullopt);
}

// A key whose own name is not valid UTF-8 is dropped alone too; valid escapes and characters
// beyond ASCII are kept as they are.
TEST_F(SettingsStoreTest, AKeyWhoseNameIsNotUtf8IsDroppedAlone) {
    // The literal is split after \xe9 because a hex escape takes every hex digit that follows; the
    // "d" would otherwise become part of it.
    WriteText(m_path,
              "{\"coins\": 120, \"b\xe9"
              "d\": 1, \"n\\u00e9\": \"\xc3\xa9\\ud83d\\ude00\", \"name\": \"hero\"}");
    LogCapture log;
    EXPECT_TRUE(SettingsStore::UseFile(m_path));
    EXPECT_EQ(SettingsStore::GetInt("coins"), 120);
    EXPECT_EQ(SettingsStore::GetString("name"), "hero");
    // The escaped name and the raw bytes mean the same letter, so the key is found by its UTF-8
    // form. The surrogate pair in the value becomes one four-byte character.
    EXPECT_EQ(SettingsStore::GetString("n\xc3\xa9"), "\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_TRUE(log.Contains(LogType::Warning, "its name is not valid UTF-8"));
    // Three of the four keys remain; the one with the broken name is not counted.
    EXPECT_EQ(SettingsStore::ReadableKeys(ReadText(m_path)), 3);
}

// A file under the size limit whose values would take more than it to write back (floats that
// print longer than they were written) is refused on reading, so no later change is lost to a
// save that cannot happen; a store near the limit is written compact.
TEST_F(SettingsStoreTest, TheStoreNeverLoadsWhatItCouldNotSave) {
    const size_t limit = static_cast<size_t>(SettingsStore::MAX_FILE_BYTES);
    std::string floats;
    for (int i = 0; i < 8000; ++i) floats += ", \"f" + std::to_string(i) + "\": 1e-7";
    // The floats take 118890 bytes and the text around them 11, out of the 204800 left free, so
    // the file is 85899 bytes under the limit. Growth of about 11 bytes for each of the 8000
    // entries is enough to pass it.
    const std::string text = "{\"big\": \"" + std::string(limit - 200 * 1024, 'x') + "\"" + floats + "}";
    ASSERT_LT(text.size(), limit);
    WriteText(m_path, text);
    LogCapture log;
    EXPECT_FALSE(SettingsStore::UseFile(m_path));
    EXPECT_TRUE(log.Contains(LogType::Error, "bytes to save"));
    // ReadableKeys refuses the same text as UseFile, so a file it gives a count for is not turned
    // down later for its saved size.
    EXPECT_EQ(SettingsStore::ReadableKeys(text), std::nullopt);

    // Indented (four bytes more a key), this store passes the limit; compact it fits, and it
    // reads back whole.
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    // Indentation alone would add 500000 * 4 = 2000000 bytes. The entries take about 5.9 million
    // bytes compact, besides the 10 MiB text.
    for (int i = 0; i < 500000; ++i) SettingsStore::SetInt("k" + std::to_string(i), 0);
    SettingsStore::SetString("big", std::string(10 * 1024 * 1024, 'x'));
    ASSERT_TRUE(SettingsStore::Save());
    EXPECT_LE(static_cast<size_t>(File::Size(m_path)), limit);
    // A newline followed by two spaces marks the indented form.
    EXPECT_EQ(ReadText(m_path).find("\n  "), std::string::npos) << "written compact";
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    EXPECT_TRUE(SettingsStore::HasKey("k499999"));
}

TEST_F(SettingsStoreTest, AFileOverTheSizeLimitIsKeptAsideAndNeverWritten) {
    // The text alone fills the limit, so the 9 bytes of JSON around it put the file just over.
    WriteText(m_path, "{\"a\": \"" + std::string(SettingsStore::MAX_FILE_BYTES, 'x') + "\"}");
    LogCapture log;
    EXPECT_FALSE(SettingsStore::UseFile(m_path));
    EXPECT_TRUE(log.Contains(LogType::Error, "larger than"));
    EXPECT_EQ(m_dir.List(), std::vector<std::string>{AsideName()});

    SettingsStore::SetInt("coins", 5);
    ASSERT_TRUE(SettingsStore::Save());
    // The same limit holds for writing: Save refuses and the file keeps its last good state. The
    // reload then finds 5 coins and no "huge", which had existed only in memory.
    SettingsStore::SetString("huge", std::string(SettingsStore::MAX_FILE_BYTES, 'y'));
    EXPECT_FALSE(SettingsStore::Save());
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    EXPECT_EQ(SettingsStore::GetInt("coins"), 5);
    EXPECT_FALSE(SettingsStore::HasKey("huge"));
}

// With write-through on, a change reaches the file by itself shortly after it was made.
TEST_F(SettingsStoreTest, WriteThroughSavesChangesSoonAfterTheyAreMade) {
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    SettingsStore::WriteThrough(0.05);
    SettingsStore::SetInt("coins", 1);
    SettingsStore::SetInt("coins", 2);
    // The setters return before anything is written; the wait below then sees the delayed save
    // happen without a call to Save.
    EXPECT_TRUE(SettingsStore::HasUnsavedChanges());
    EXPECT_TRUE(test_support::WaitUntil([] { return !SettingsStore::HasUnsavedChanges(); }));
    EXPECT_EQ(nlohmann::json::parse(ReadText(m_path)).value("coins", 0), 2);

    // Switching it off saves what is still pending.
    SettingsStore::WriteThrough(10);
    SettingsStore::DeleteKey("coins");
    SettingsStore::SetString("name", "hero");
    // The pending save is done before this call returns, so the checks below need no wait. The
    // file must show both the delete and the new name.
    SettingsStore::WriteThrough(0);
    EXPECT_FALSE(SettingsStore::HasUnsavedChanges());
    EXPECT_EQ(nlohmann::json::parse(ReadText(m_path)), nlohmann::json({{"name", "hero"}}));

    // Off, nothing is written until Save.
    SettingsStore::SetInt("coins", 3);
    // Here the wait is meant to time out: a change that became saved within 100 ms would mean
    // write-through was still running.
    EXPECT_FALSE(
        test_support::WaitUntil([] { return !SettingsStore::HasUnsavedChanges(); }, std::chrono::milliseconds(100)));
    EXPECT_FALSE(nlohmann::json::parse(ReadText(m_path)).contains("coins"));
}

TEST_F(SettingsStoreTest, TwoCorruptFilesInOneMillisecondKeepBothCopies) {
    LogCapture log;
    WriteText(m_path, "first bad");
    EXPECT_FALSE(SettingsStore::UseFile(m_path));
    // The first bad file was moved away, so the original name is free again. With the clock frozen
    // the second would get the same aside name, and the added "-1" keeps it from replacing the
    // first copy.
    WriteText(m_path, "second bad");
    EXPECT_FALSE(SettingsStore::UseFile(m_path));
    EXPECT_EQ(ReadText(m_dir.File(AsideName())), "first bad");
    EXPECT_EQ(ReadText(m_dir.File(AsideName("-1"))), "second bad");
}

TEST_F(SettingsStoreTest, LeftoverTempFileBesideAGoodFileIsIgnoredAndRemoved) {
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    SettingsStore::SetInt("coins", 10);
    ASSERT_TRUE(SettingsStore::Save());
    // A write that died half way: its temporary file holds a cut-off newer copy.
    WriteText(m_dir.File("settings.json.tmp-Ab12Cd"), "{\n  \"coins\": 99,\n  \"na");
    // Belongs to another file, so loading the settings must leave it alone.
    WriteText(m_dir.File("other.json.tmp-Ab12Cd"), "not ours");

    LogCapture log;
    EXPECT_TRUE(SettingsStore::UseFile(m_path));
    // The value comes from the real file, not the newer 99 in the leftover; a write that did not
    // finish counts as never made.
    EXPECT_EQ(SettingsStore::GetInt("coins"), 10);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "unfinished temporary"));
    EXPECT_EQ(m_dir.List(), (std::vector<std::string>{"other.json.tmp-Ab12Cd", "settings.json"}));
}

TEST_F(SettingsStoreTest, LeftoverTempFileAloneIsNeverPromoted) {
    // Even a complete-looking temp file may be unfinished; without the real file we start empty.
    WriteText(m_dir.File("settings.json.tmp-Zz99Yy"), "{\"coins\": 99}");
    LogCapture log;
    // With just a leftover present this is the missing-file case, so it returns true. The leftover
    // is removed as well, and the folder ends up empty.
    EXPECT_TRUE(SettingsStore::UseFile(m_path));
    EXPECT_FALSE(SettingsStore::HasKey("coins"));
    EXPECT_TRUE(m_dir.List().empty());
}

TEST_F(SettingsStoreTest, FailedWriteNeverReplacesTheGoodFile) {
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    SettingsStore::SetInt("coins", 10);
    SettingsStore::SetString("name", "hero");
    ASSERT_TRUE(SettingsStore::Save());
    const std::string good = ReadText(m_path);

    SettingsStore::SetInt("coins", 20);
    // Makes the new content longer than the old, so that even a failure after as many bytes as the
    // old file holds still cuts the write short.
    const std::string skin = "a much longer text so the new file is bigger than the old one";
    SettingsStore::SetString("skin", skin);
    // Fails before the first byte, a few bytes in, and at the length of the old file, where a
    // check that compared sizes alone could be fooled.
    for (const int64_t failAfter : {int64_t{0}, int64_t{5}, static_cast<int64_t>(good.size())}) {
        LogCapture log;
        File::InjectWriteFailureAfter(failAfter);
        EXPECT_FALSE(SettingsStore::Save()) << "fail after " << failAfter;
        EXPECT_TRUE(log.Contains(LogType::Error, "the old file is kept"));
        EXPECT_EQ(ReadText(m_path), good) << "fail after " << failAfter;
        EXPECT_EQ(m_dir.List(), std::vector<std::string>{"settings.json"}) << "the half-written temp is removed";
    }
    EXPECT_EQ(SettingsStore::GetInt("coins"), 20);  // nothing lost in memory either

    // Once writing works again, the next Save stores the values still held in memory, with no need
    // to set them again.
    File::InjectWriteFailureAfter(-1);
    ASSERT_TRUE(SettingsStore::Save());
    ASSERT_TRUE(SettingsStore::UseFile(m_path));
    EXPECT_EQ(SettingsStore::GetInt("coins"), 20);
    EXPECT_EQ(SettingsStore::GetString("skin"), skin);
}

TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefused) {
    LogCapture log;
    SettingsStore::SetFloat("f", 1.0f);
    // JSON has no way to write NaN or infinity, so they are stopped at the setter. A refused value
    // leaves the earlier 1.0 in place and does not create a new key, and each refusal gives one
    // warning.
    SettingsStore::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    SettingsStore::SetFloat("g", std::numeric_limits<float>::infinity());
    EXPECT_EQ(SettingsStore::GetFloat("f"), 1.0f);
    EXPECT_FALSE(SettingsStore::HasKey("g"));
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

}  // namespace
