/*
 * Checks how `JsonRecord` turns plain structs into JSON text and back. Each struct pairs its
 * members with JSON names in one `Fields` method, which serves both directions, so a name or an
 * order changed there changes reading and writing together. The tests cover defaults, exact
 * output, round trips, refused members and unusable text. Where a message matters, a `LogCapture`
 * is created before the call that should log, or should stay silent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/JsonRecord.h"
#include "engine/platform/LogCapture.h"

using namespace engine;

namespace {

// Has no name table here, so it is written as its number: Shield becomes 2.
enum class Skill { None = 0, Magnet = 1, Shield = 2 };

struct AdsInfo {
    int id = 0;
    int max_ads = 0;
    int current_ads = 0;
    void Fields(FieldVisitor& v) {
        v.Field("id", id);
        v.Field("max_ads", max_ads);
        v.Field("current_ads", current_ads);
    }
    bool operator==(const AdsInfo&) const = default;
};

// Some defaults are not zero, so a test can tell a member that kept its default from one that was
// reset to 0.
struct PetRecord {
    std::vector<AdsInfo> data;
    int64_t total_coin = 0;
    int mining_coin = 5;
    int step_time = 60;
    int64_t start_time = 1767225600;
    void Fields(FieldVisitor& v) {
        v.Field("data", data);
        v.Field("total_coin", total_coin);
        v.Field("mining_coin", mining_coin);
        v.Field("step_time", step_time);
        v.Field("start_time", start_time);
    }
    bool operator==(const PetRecord&) const = default;
};

struct Unlock {
    int levelUnlock = -1;
    // The JSON name is given as text, so it can hold a hyphen, which a C++ identifier can't.
    void Fields(FieldVisitor& v) { v.Field("level-unlock", levelUnlock); }
};

// Custom member names, nested records, and one field of every other kind.
struct Everything {
    Unlock luckySpin;
    Unlock autoFire;
    bool on = false;
    float ratio = 0.5f;
    double precise = 0.25;
    std::string title = "none";
    Vector2 offset{1, 2};
    Vector3 spot{0, 0, 3};
    Color tint = Color::white();
    Skill skill = Skill::None;
    // Starts filled so that the round trip shows a list being replaced: reading [3, 1, 2] must not
    // give 9, 9, 3, 1, 2.
    std::vector<int> order{9, 9};
    std::vector<std::string> names;
    void Fields(FieldVisitor& v) {
        v.Field("lucky-spin", luckySpin);
        v.Field("auto-fire", autoFire);
        v.Field("on", on);
        v.Field("ratio", ratio);
        v.Field("precise", precise);
        v.Field("title", title);
        v.Field("offset", offset);
        v.Field("spot", spot);
        v.Field("tint", tint);
        v.Field("skill", skill);
        v.Field("order", order);
        v.Field("names", names);
    }
};

TEST(JsonRecordTest, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    LogCapture log;
    PetRecord pet = JsonRecord::Parse<PetRecord>(
        R"({"total_coin": 12345678901234, "unknown": [1, 2], "data": [{"id": 4, "extra": true}]})", "pet-data");
    EXPECT_EQ(pet.total_coin, 12345678901234);
    EXPECT_EQ(pet.mining_coin, 5);
    EXPECT_EQ(pet.step_time, 60);
    EXPECT_EQ(pet.start_time, 1767225600);
    ASSERT_EQ(pet.data.size(), 1u);
    EXPECT_EQ(pet.data[0], (AdsInfo{4, 0, 0}));
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);

    EXPECT_EQ(JsonRecord::Parse<PetRecord>("{}", "pet-data"), PetRecord{});
}

TEST(JsonRecordTest, WritesCompactInDeclarationOrder) {
    PetRecord pet;
    pet.data = {{7, 3, 1}, {8, 5, 0}};
    pet.total_coin = 42;
    // Members follow the order of the `Field` calls, and no blanks or line breaks are added.
    EXPECT_EQ(JsonRecord::ToText(pet),
              R"({"data":[{"id":7,"max_ads":3,"current_ads":1},{"id":8,"max_ads":5,"current_ads":0}],)"
              R"("total_coin":42,"mining_coin":5,"step_time":60,"start_time":1767225600})");
}

TEST(JsonRecordTest, EveryKindRoundTripsAndFloatsUseTheirShortestForm) {
    Everything e;
    e.luckySpin.levelUnlock = 4;
    e.on = true;
    // 0.1f widened to double is about 0.100000001490116, so the short form needs the value to be
    // written as a float.
    e.ratio = 0.1f;
    // One third has no finite decimal form, so the exact comparison below holds only if enough
    // digits are written.
    e.precise = 1.0 / 3.0;
    e.title = "Xin chào";
    e.offset = {-1.5f, 2.25f};
    e.spot = {1, 2, 3};
    e.tint = Color(0.5f, 0.25f, 1.0f, 0.75f);
    e.skill = Skill::Shield;
    e.order = {3, 1, 2};
    e.names = {"a", "b"};

    std::string text = JsonRecord::ToText(e);
    EXPECT_NE(text.find(R"("lucky-spin":{"level-unlock":4},"auto-fire":{"level-unlock":-1})"), std::string::npos);
    // The comma after the number matters: without it "0.100000001" would match too.
    EXPECT_NE(text.find(R"("ratio":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("skill":2,)"), std::string::npos) << text;

    Everything back = JsonRecord::Parse<Everything>(text);
    EXPECT_EQ(back.luckySpin.levelUnlock, 4);
    EXPECT_EQ(back.autoFire.levelUnlock, -1);
    EXPECT_TRUE(back.on);
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.precise, 1.0 / 3.0);
    EXPECT_EQ(back.title, "Xin chào");
    EXPECT_EQ(back.offset, e.offset);
    EXPECT_EQ(back.spot, e.spot);
    EXPECT_EQ(back.tint, e.tint);
    EXPECT_EQ(back.skill, Skill::Shield);
    EXPECT_EQ(back.order, e.order);
    EXPECT_EQ(back.names, e.names);
}

TEST(JsonRecordTest, ListElementsStartFromTheirDefaults) {
    PetRecord pet;
    // Two old elements go in and one comes out with 5, 0, 0. If the reader reused an old element,
    // the 9s would show through.
    pet.data = {{1, 9, 9}, {2, 9, 9}};
    ASSERT_TRUE(JsonRecord::FromText(R"({"data": [{"id": 5}]})", pet));
    ASSERT_EQ(pet.data.size(), 1u);
    EXPECT_EQ(pet.data[0], (AdsInfo{5, 0, 0}));
}

TEST(JsonRecordTest, WrongKindsKeepTheirDefaultAndAreLogged) {
    struct Case {
        const char* json;
        const char* member;
    };
    // A refused member is reported by its path, with zero-based list indexes. For the ranges, 1e10
    // is above the 32-bit int limit of 2147483647, and 1.5e19 above the int64_t limit of about
    // 9.22e18.
    const Case cases[] = {
        {R"({"mining_coin": "7"})", "mining_coin"},    // text for a number
        {R"({"mining_coin": 2.5})", "mining_coin"},    // not whole
        {R"({"mining_coin": 1e10})", "mining_coin"},   // out of int range
        {R"({"mining_coin": null})", "mining_coin"},   // null for a number
        {R"({"data": {"id": 1}})", "data"},            // object for a list
        {R"({"data": [{"id": "x"}]})", "data[0].id"},  // deep inside a list
        {R"({"total_coin": 1.5e19})", "total_coin"},   // beyond 64 bits
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<std::string> problems;
        PetRecord pet;
        // A refused member doesn't make the read fail: the result stays true and the problem goes
        // to the list.
        ASSERT_TRUE(JsonRecord::Read(nlohmann::json::parse(c.json), pet, &problems)) << c.json;
        EXPECT_EQ(pet.mining_coin, 5) << c.json;
        EXPECT_EQ(pet.total_coin, 0) << c.json;
        ASSERT_EQ(problems.size(), 1u) << c.json;
        // `rfind` from position 0 tests for a prefix. The colon ends the path, so "data" can't
        // pass for "data[0].id".
        EXPECT_EQ(problems[0].rfind(std::string(c.member) + ":", 0), 0u) << problems[0];

        JsonRecord::Parse<PetRecord>(c.json, "pet-data");
        EXPECT_TRUE(log.Contains(LogType::Warning, std::string("pet-data: member ") + c.member)) << c.json;
    }

    // The good members next to a bad one are still read; whole floats are accepted for ints.
    LogCapture log;
    PetRecord pet = JsonRecord::Parse<PetRecord>(R"({"mining_coin": "x", "step_time": 30.0, "total_coin": 9})");
    EXPECT_EQ(pet.step_time, 30);
    EXPECT_EQ(pet.total_coin, 9);
}

TEST(JsonRecordTest, UnusableTextLeavesTheRecordAsItWas) {
    const char* texts[] = {"", "{\"total_coin\": 3", "[1, 2]", "42", "\"text\"", "null"};
    for (const char* text : texts) {
        LogCapture log;
        PetRecord pet;
        // 77 is not the default, so a record that was reset instead of left alone would be
        // noticed.
        pet.total_coin = 77;
        EXPECT_FALSE(JsonRecord::FromText(text, pet, "store.json")) << text;
        EXPECT_EQ(pet.total_coin, 77) << text;
        EXPECT_TRUE(log.Contains(LogType::Error, "store.json: ")) << text;
    }
}

TEST(JsonRecordTest, TextThatIsNotUtf8IsWrittenWithoutThrowing) {
    Everything e;
    // The bytes 0xFF and 0xFE occur nowhere in UTF-8, and the JSON library's `dump` throws on them
    // by default. The readable part must still come through.
    e.title = std::string("bad \xff\xfe byte");
    std::string text;
    EXPECT_NO_THROW(text = JsonRecord::ToText(e));
    EXPECT_NE(text.find("bad "), std::string::npos);
}

TEST(JsonRecordTest, ParseErrorsSayWhere) {
    nlohmann::json json;
    std::string error;
    // The value of "b" is absent, which shows at the closing brace on the third line.
    EXPECT_FALSE(JsonRecord::ParseText("{\n  \"a\": 1,\n  \"b\": }", json, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

}  // namespace
