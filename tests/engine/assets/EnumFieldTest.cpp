/*
 * Checks how enum fields of a component are read from JSON. `Walker` offers a named enum, a flag
 * enum, an enum without names and a list through `Fields`, and the `EnumNamesOf` overloads supply
 * the names. Two tests run `JsonValueReader` directly: good values go on through `FieldWriter`
 * into a walker, bad ones must yield a problem with field and message. The last goes through
 * `TemplateLoader`, so it registers `Walker` first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonValueReader.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

enum class Mode { Walk = 0, Swim = 1, Fly = 5 };
// The unnamed parameter selects the table by its type. The array is static, so it outlives the
// call.
inline EnumNameTable EnumNamesOf(Mode) {
    // The values have a gap, so a name can't stand for its position: "Fly" must read as 5, not 2.
    static constexpr EnumName names[] = {{"Walk", Mode::Walk}, {"Swim", Mode::Swim}, {"Fly", Mode::Fly}};
    return {names};
}

// X, Y and Turn are separate bits and All is their sum, 1 + 2 + 4 = 7, so 6 (Y and Turn) is valid
// without an enumerator.
enum class Lock { None = 0, X = 1, Y = 2, Turn = 4, All = 7 };
inline EnumNameTable EnumNamesOf(Lock) {
    static constexpr EnumName names[] = {
        {"None", Lock::None}, {"X", Lock::X}, {"Y", Lock::Y}, {"Turn", Lock::Turn}, {"All", Lock::All}};
    // `Flags` lets names be combined, as a list or joined with a bar; `Mode` lacks it and refuses
    // even ["Walk"].
    return {names, EnumNameTable::Flags};
}

// An enumeration without names still travels as its number.
enum class Plain { A = 0, B = 3 };

class Walker final : public Behaviour {
    ENGINE_COMPONENT(Walker)
    Mode m_mode = Mode::Walk;
    Lock m_lock = Lock::None;
    Plain m_plain = Plain::A;
    std::vector<Mode> m_modes;

    void Fields(FieldVisitor& v) override {
        v.Field("m_mode", m_mode);
        v.Field("m_lock", m_lock);
        v.Field("m_plain", m_plain);
        v.Field("m_modes", m_modes);
    }
};

// Reads `text` the way the template loader does and writes the values into `walker`.
std::vector<JsonValueReader::Problem> ReadInto(const char* text, Walker& walker) {
    // `shape` just gives the reader a component to learn the fields from; the values reach
    // `walker` in the separate write below.
    Walker shape;
    JsonValueReader reader = JsonValueReader::Read(nlohmann::json::parse(text), shape);
    EXPECT_TRUE(FieldWriter::Write(walker, reader.values()).empty());
    return reader.problems();
}

TEST(EnumFieldTest, NamesAndNumbersReadTheSameAndFlagNamesCombine) {
    Harness harness;
    struct Case {
        const char* json;
        Mode mode;
        Lock lock;
    };
    // Flag names are OR-ed: ["Y", "Turn"] is 2 | 4 = 6, " X | Y " is 1 | 2 = 3 with the blanks
    // dropped, ["X", "All"] is 1 | 7 = 7, and an empty list is 0.
    const Case cases[] = {
        {R"({"m_mode": 5, "m_lock": 6})", Mode::Fly, static_cast<Lock>(6)},
        {R"({"m_mode": "Fly", "m_lock": ["Y", "Turn"]})", Mode::Fly, static_cast<Lock>(6)},
        {R"({"m_mode": "Swim", "m_lock": "Y|Turn"})", Mode::Swim, static_cast<Lock>(6)},
        {R"({"m_mode": 1, "m_lock": " X | Y "})", Mode::Swim, static_cast<Lock>(3)},
        {R"({"m_lock": "All"})", Mode::Walk, Lock::All},
        {R"({"m_lock": ["X", "All"]})", Mode::Walk, Lock::All},
        {R"({"m_lock": []})", Mode::Walk, Lock::None},
        {R"({"m_lock": "Turn"})", Mode::Walk, Lock::Turn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new walker for each case, so a field absent from the JSON shows its default and not
        // the last case's value.
        Walker walker;
        auto problems = ReadInto(c.json, walker);
        EXPECT_TRUE(problems.empty()) << problems.front().message;
        EXPECT_EQ(walker.m_mode, c.mode);
        EXPECT_EQ(walker.m_lock, c.lock);
    }

    Walker listed;
    EXPECT_TRUE(ReadInto(R"({"m_modes": ["Fly", 1, "Walk"], "m_plain": 3})", listed).empty());
    EXPECT_EQ(listed.m_modes, (std::vector<Mode>{Mode::Fly, Mode::Swim, Mode::Walk}));
    EXPECT_EQ(listed.m_plain, Plain::B);
}

TEST(EnumFieldTest, ValuesThatAreNoNameAreRefused) {
    Harness harness;
    struct Case {
        const char* json;
        const char* field;
        const char* message;
    };
    // Names are case-sensitive, a bar at the end leaves an empty name to look up, and a flag list
    // takes no numbers. A fault inside a list field carries its zero-based index, as in
    // m_modes[1].
    const Case cases[] = {
        {R"({"m_mode": "Run"})", "m_mode", "unknown name 'Run': wants a number or one of Walk, Swim, Fly"},
        {R"({"m_mode": "walk"})", "m_mode", "unknown name 'walk'"},
        {R"({"m_mode": ["Walk"]})", "m_mode", "wants a number or one of"},
        {R"({"m_mode": 1.5})", "m_mode", "wants a whole number"},
        {R"({"m_lock": "X|Z"})", "m_lock", "unknown name 'Z': wants a number, a name or a list of names of None"},
        {R"({"m_lock": "X|"})", "m_lock", "unknown name ''"},
        {R"({"m_lock": ["X", 2]})", "m_lock", "wants a number, a name or a list of names"},
        {R"({"m_lock": true})", "m_lock", "wants a number, a name or a list of names"},
        {R"({"m_plain": "B"})", "m_plain", "wants a whole number"},
        {R"({"m_modes": ["Fly", "Dive"]})", "m_modes[1]", "unknown name 'Dive'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Walker walker;
        JsonValueReader reader = JsonValueReader::Read(nlohmann::json::parse(c.json), walker);
        ASSERT_EQ(reader.problems().size(), 1u);
        EXPECT_EQ(reader.problems().front().field, c.field);
        EXPECT_NE(reader.problems().front().message.find(c.message), std::string::npos)
            << reader.problems().front().message;
    }
}

TEST(EnumFieldTest, AnUnknownNameInATemplateNamesTheFileObjectAndField) {
    Harness harness;
    ComponentRegistry::Register<Walker>();
    auto noPrefabs = [](const std::string&, TemplateError& error) -> std::shared_ptr<const Template> {
        error = {"", "", "", "no prefabs here"};
        return nullptr;
    };
    TemplateError error;
    auto good = TemplateLoader::Parse(
        R"({"children": [ {"name": "w", "components": [ {"type": "Walker", "m_lock": "X|Turn"} ]} ]})",
        "levels/walk.json", "walk", noPrefabs, error);
    ASSERT_TRUE(good) << error.ToString();
    GameObject* root = good->Instantiate(nullptr, &error);
    ASSERT_TRUE(root) << error.ToString();
    Walker* walker = root->transform().Find("w")->gameObject().GetComponent<Walker>();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->m_lock, static_cast<Lock>(5));

    auto bad = TemplateLoader::Parse(
        R"({"children": [ {"name": "w", "components": [ {"type": "Walker", "m_mode": "Crawl"} ]} ]})",
        "levels/walk.json", "walk", noPrefabs, error);
    EXPECT_FALSE(bad);
    EXPECT_EQ(error.file, "levels/walk.json");
    // The path joins the name given to `Parse` with the child's name; the field joins the
    // component type with the member.
    EXPECT_EQ(error.objectPath, "walk/w");
    EXPECT_EQ(error.field, "Walker.m_mode");
    EXPECT_NE(error.message.find("unknown name 'Crawl'"), std::string::npos) << error.ToString();
}

}  // namespace
