/*
 * Checks the conversion of levels drawn as rows of characters into ordinary templates.
 * `LevelSource::ToTemplate` looks each character up in the legend, merges runs of equal tiles into
 * boxes and places the other characters as single objects. The first tests compare positions,
 * sizes and names, the next ones feed it faulty and damaged text. The last runs the same source
 * through `ContentPacker` and through an unpacked `AssetCatalog`, and expects equal templates from
 * both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ContentPacker.h"
#include "engine/assets/LevelSource.h"
#include "engine/testing/Harness.h"
#include "support/TextDamage.h"

using namespace engine;
using namespace assets_tests;
using Json = nlohmann::json;

namespace {

// Ground 12 wide with a two-row step, a thin platform, coins, a player and an exit.
const char* SOURCE = R"({
  "name": "level-rows",
  "comment": "a small level in rows",
  "cell": [1, 1],
  "origin": [0, -3],
  "legend": {
    "#": { "tile": { "name": "ground", "tag": "ground", "layer": 8, "components": [
             { "type": "SpriteRenderer", "m_sprite": "ground" }, { "type": "BoxCollider2D" } ] } },
    "=": { "tile": { "name": "wood", "tag": "wood", "components": [ { "type": "BoxCollider2D" } ] },
           "height": 0.5, "offset": [0, 0.25] },
    "c": { "object": { "name": "coin", "prefab": "coin" }, "group": "coins" },
    "P": { "object": { "name": "player", "tag": "Player" }, "offset": [0, 0.25] }
  },
  "rows": [
    "   c c      ",
    "   ===  c   ",
    " P      ##  ",
    "####....##..",
    "############"
  ],
  "objects": [ { "name": "exit", "position": [11, -1], "components": [ { "type": "Mover", "m_label": "gold" } ] } ]
})";

// A refused source is reported here, but the test goes on: `out` is then still empty, and
// `Json::parse` ends the test by throwing on it.
Json Convert(const std::string& text) {
    std::string out, error;
    EXPECT_TRUE(LevelSource::ToTemplate(text, out, error)) << error;
    return Json::parse(out);
}

// Finds the first child of that name, or null. The pointer leads into `parent`, which must outlive
// it. `parent` needs a "children" key, since `[]` with an absent key is undefined on a const Json.
const Json* Child(const Json& parent, const std::string& name) {
    for (const Json& child : parent["children"]) {
        if (child["name"] == name) return &child;
    }
    return nullptr;
}

std::vector<std::string> Names(const Json& parent) {
    std::vector<std::string> names;
    for (const Json& child : parent["children"]) names.push_back(child["name"]);
    return names;
}

TEST(LevelSourceTest, RowsBecomeObjectsWithTileRunsMergedIntoOneColliderEach) {
    Json level = Convert(SOURCE);
    EXPECT_EQ(level["name"], "level-rows");
    EXPECT_EQ(level["comment"], "a small level in rows");
    EXPECT_FALSE(level.contains("legend") || level.contains("rows") || level.contains("cell"));
    // Tiles top row first, then the placed objects (the coin group where its first coin is), then "objects".
    EXPECT_EQ(Names(level),
              (std::vector<std::string>{"wood", "ground-1", "ground-2", "ground-3", "coins", "player", "exit"}));

    // The two-row block of "##" above the full row merges into one 2 x 2 box; the left "####"
    // and the bottom row stay apart (different spans).
    struct Box {
        const char* name;
        double x, y, w, h;
    };
    // Positions are centres, and the origin is the centre of the bottom left cell. The bottom row
    // covers columns 0 to 11 at y -3, so its centre is 5.5, -3. "ground-1" covers columns 8 and 9
    // in the rows at y -1 and -2, which gives 8.5, -1.5. "wood" covers columns 3 to 5 at y 0, and
    // its offset lifts it to 0.25. Its height of 0.5 comes from the legend and not from the cell.
    for (const Box& box : {Box{"ground-1", 8.5, -1.5, 2, 2}, Box{"ground-2", 1.5, -2, 4, 1},
                           Box{"ground-3", 5.5, -3, 12, 1}, Box{"wood", 4, 0.25, 3, 0.5}}) {
        SCOPED_TRACE(box.name);
        const Json* object = Child(level, box.name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ((*object)["position"], Json::array({box.x, box.y}));
        // The source gives no `m_size`; the converter adds the size of the run to the sprite and
        // the collider alike, so picture and collision shape agree.
        for (const Json& component : (*object)["components"]) {
            EXPECT_EQ(component["m_size"], Json::array({box.w, box.h})) << component.dump();
        }
    }
    const Json& ground = *Child(level, "ground-1");
    EXPECT_EQ(ground["tag"], "ground");
    EXPECT_EQ(ground["components"][0]["m_sprite"], "ground");

    const Json& coins = *Child(level, "coins");
    // A group becomes one parent object, and its members are numbered in reading order, from the
    // top row down and left to right.
    EXPECT_EQ(Names(coins), (std::vector<std::string>{"coin-1", "coin-2", "coin-3"}));
    // The first coin is in column 3 of the top row, four rows above the origin: y = -3 + 4 = 1.
    // The third is one row lower in column 8. The player stands in column 1 at y -1, and its
    // offset of 0.25 makes that -0.75.
    EXPECT_EQ(coins["children"][0]["position"], Json::array({3.0, 1.0}));
    EXPECT_EQ(coins["children"][2]["position"], Json::array({8.0, 0.0}));
    EXPECT_EQ(coins["children"][0]["prefab"], "coin");
    EXPECT_EQ((*Child(level, "player"))["position"], Json::array({1.0, -0.75}));
    EXPECT_EQ((*Child(level, "exit"))["components"][0]["m_label"], "gold");
}

// Two rows of three cells, each 0.5 wide and 2 high, merge into one run of 1.5 by 4. With no
// origin given, the columns are at 0, 0.5 and 1 and the rows at 0 and 2, so the centre is 0.5, 1.
// The tile lists no components, so "fit" creates them, in the order of its entries. A single run
// keeps the plain name, without a number.
TEST(LevelSourceTest, FitPutsTheRunSizeIntoTheNamedFields) {
    Json level = Convert(R"({"legend": {"#": {"tile": {"name": "t", "prefab": "block"},
                              "fit": {"Mover.m_speed": "width", "Gun.m_damage": "height", "Box.m_size": "size"}}},
                             "cell": [0.5, 2], "rows": ["###", "###"]})");
    ASSERT_EQ(level["children"].size(), 1u);
    const Json& t = level["children"][0];
    EXPECT_EQ(t["name"], "t");
    EXPECT_EQ(t["position"], Json::array({0.5, 1.0}));
    EXPECT_EQ(t["components"], Json::parse(R"([{"type": "Mover", "m_speed": 1.5}, {"type": "Gun", "m_damage": 4.0},
                                               {"type": "Box", "m_size": [1.5, 4.0]}])"));
}

TEST(LevelSourceTest, FaultsNameTheRowColumnOrLegendEntry) {
    struct Case {
        std::string text;
        std::string says;
    };
    // A valid legend shared by the cases whose fault lies elsewhere, so that the legend can't be
    // what is refused.
    const std::string legend = R"("legend": {"#": {"tile": {"name": "g", "components": [{"type": "BoxCollider2D"}]}}})";
    // Rows and columns in messages count from 1. For rows of unequal length the column is the
    // first that is lacking or too many, which is 3 for both 2 against 3 cells and 3 against 2.
    // The size limit applies to the product: 300 cells of 100 units make 30000, above 20000.
    const std::vector<Case> cases = {
        {"{", "not valid JSON"},
        {"{" + legend + R"(, "rows": ["###", "#x#"]})", "row 2, column 2: 'x' is not in the legend"},
        {"{" + legend + R"(, "rows": ["###", "##"]})", "row 2, column 3: the row has 2 cells, the first row 3"},
        {"{" + legend + R"(, "rows": ["##", "###"]})", "row 2, column 3: the row has 3 cells, the first row 2"},
        {R"({"legend": {"#": {"tile": {"name": "g"}}, "#": {"tile": {"name": "h"}}}, "rows": []})",
         "not valid JSON: line 1, column 43: the key \"#\" is given twice in one object"},
        {R"({"comment": )" + std::string(200, '[') + std::string(200, ']') + "}", "nested deeper than 128 levels"},
        {"{" + legend + R"(, "cell": [1000, 1], "rows": []})",
         "cell: wants [width, height], both above 0 and at most 100"},
        {R"({"legend": {"#": {"tile": {"name": "g"}, "height": 1e6}}, "rows": []})",
         "height: wants a number above 0 and at most 100 units"},
        {R"({"legend": {"#": {"tile": {"name": "g", "components": [{"type": "SpriteRenderer", "m_size": [1e30, 1]}]}}},
             "rows": []})",
         "legend '#': m_size: wants [width, height] within +-20000 units"},
        {"{" + legend + R"(, "rows": [], "objects": [{"name": "o", "children": [{"name": "p", "components":
             [{"type": "SpriteRenderer", "m_size": [1, 1e9]}]}]}]})",
         "objects[0]: m_size: wants"},
        {"{" + legend + R"(, "cell": [100, 100], "rows": [")" + std::string(300, '#') + R"("]})",
         "rows: the level is larger than 20000 units across"},
        {R"({"legend": {"c": {"object": {"name": "c"}}}, "rows": [)" +
             [] {
                 // Builds 11 rows of 10000 objects, 110000 in all and so above the limit of
                 // 100000. Single objects are used because a row of equal tiles would merge into
                 // one.
                 std::string rows;
                 for (int r = 0; r < 11; ++r) rows += (r ? ", \"" : "\"") + std::string(10000, 'c') + "\"";
                 return rows;
             }() +
             "]}",
         "rows: more than 100000 objects"},
        {"{" + legend + R"(, "rows": ["#\t"]})", "row 1, column 2: tile characters are printable ASCII"},
        {"{" + legend + R"(, "rows": "##"})", "rows: wants a list"},
        {R"({"rows": ["#"]})", "legend: wants an object"},
        {R"({"legend": {"##": {"tile": {"name": "g"}}}, "rows": []})", "legend '##': a legend key is one"},
        {R"({"legend": {".": {"tile": {"name": "g"}}}, "rows": []})", "legend '.': a legend key is one"},
        {R"({"legend": {"#": {"tile": {}}}, "rows": []})", "legend '#': the template object wants a \"name\""},
        {R"({"legend": {"#": {"tile": {"name": "g"}, "object": {"name": "o"}}}, "rows": []})",
         "legend '#': wants either"},
        {R"({"legend": {"#": {"tile": {"name": "g", "position": [1, 1]}}}, "rows": []})", "move it with \"offset\""},
        {R"({"legend": {"#": {"tile": {"name": "g"}, "hight": 1}}, "rows": []})", "unknown key 'hight'"},
        {R"({"legend": {"#": {"tile": {"name": "g", "prefab": "block"}}}, "rows": []})",
         "nothing takes the run's size"},
        {R"({"legend": {"#": {"tile": {"name": "g"}, "height": 0}}, "rows": []})", "height: wants a number above 0"},
        {R"({"legend": {"#": {"tile": {"name": "g"}, "fit": {"m_size": "size"}}}, "rows": []})", "fit: 'm_size'"},
        {R"({"legend": {"c": {"object": {"name": "c"}, "group": "a/b"}}, "rows": []})", "group: wants the name"},
        {"{" + legend + R"(, "cell": [0, 1], "rows": []})", "cell: wants [width, height]"},
        {"{" + legend + R"(, "rows": [], "children": []})", "children: list whole objects under \"objects\""},
        {"{" + legend + R"(, "rows": [], "objects": [3]})", "objects[0]: wants a template object"},
    };
    for (const Case& c : cases) {
        // The preset text shows that a refused conversion leaves the output alone, without a
        // half-written template.
        std::string out = "untouched", error;
        EXPECT_FALSE(LevelSource::ToTemplate(c.text, out, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(out, "untouched");
    }
    EXPECT_TRUE(LevelSource::IsSourceFile("levels/level-1.level.json"));
    EXPECT_FALSE(LevelSource::IsSourceFile("levels/level-1.json"));
    // The suffix alone is not enough: a name has to stand before it.
    EXPECT_FALSE(LevelSource::IsSourceFile(".level.json"));
}

// Damaged sources (bytes changed, cut short) are refused with a reason or turned, never more.
TEST(LevelSourceTest, DamagedSourcesNeverBreakTheConverter) {
    const std::string text = SOURCE;
    test_support::TextDamage damage(88675123u);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        // The second argument cycles through 1, 2 and 3, and the third is true in every seventh
        // round. As 3 and 7 share no factor, each pairing comes up within 21 rounds.
        std::string damaged = damage.Copy(text, 1 + round % 3, round % 7 == 0);
        std::string out, error;
        if (LevelSource::ToTemplate(damaged, out, error)) {
            // `accept` checks the syntax without throwing, so a malformed result is reported with
            // its text.
            EXPECT_TRUE(Json::accept(out)) << out;
        } else {
            ++refused;
            EXPECT_FALSE(error.empty());
        }
    }
    // Guards the test itself: if the damage were too mild, nearly all rounds would convert and the
    // refusal branch would hardly run.
    EXPECT_GT(refused, 500);
}

// The packer turns a level source into an ordinary template bundle, and an unpacked content
// folder reads the same template from the source.
TEST(LevelSourceTest, ThePackerAndTheUnpackedCatalogLoadTheSameTemplate) {
    Harness harness;
    RegisterTestComponents();
    ContentFolder content, output;
    // "level-bad" is not marked as packed here, so its broken source doesn't stop the first pack,
    // and the same catalog can serve the good and the bad level.
    content.Write("catalog.json", R"({"version": 1, "assets": {
        "level-rows": { "kind": "template", "file": "levels/level-rows.level.json", "packed": true },
        "level-bad": { "kind": "template", "file": "levels/level-bad.level.json" } } })");
    content.Write("levels/level-rows.level.json", R"({"legend": {
        "#": {"tile": {"name": "ground", "components": [{"type": "Mover"}]}, "fit": {"Mover.m_speed": "width"}},
        "g": {"object": {"name": "gun", "components": [{"type": "Gun", "m_damage": 3}]}}},
        "rows": [" g  g", "#####", "#####"],
        "objects": [{"name": "door", "components": [{"type": "Door", "m_key": {"ref": "../gun-2"}}]}]})");
    content.Write("levels/level-bad.level.json", R"({"legend": {}, "rows": ["?"]})");

    const std::string packedFolder = output.File("packed");
    ContentPacker::Report report = ContentPacker::Pack({content.path(), packedFolder, false, "com.example.game"});
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    EXPECT_FALSE(output.Exists("packed/levels/level-rows.level.json")) << "the source stays behind";

    AssetCatalog unpacked, packed;
    ASSERT_TRUE(unpacked.Load(content.File("catalog.json")));
    ASSERT_TRUE(packed.Load(packedFolder + "/catalog.json"));
    for (AssetCatalog* catalog : {&unpacked, &packed}) {
        std::string error;
        auto level = catalog->LoadTemplate("level-rows", &error);
        ASSERT_TRUE(level) << error;
        ASSERT_EQ(level->nodes().size(), 5u) << "root, one merged ground, two guns, the door";
        EXPECT_EQ(level->nodes()[1].path, "level-rows/ground");
        // The ground is five cells wide and two high. Columns 0 to 4 have their centre at 2, the
        // rows at y 0 and 1 at 0.5. The second gun is in column 4 of the top row, hence 4, 2.
        EXPECT_EQ(level->nodes()[1].position, Vector3(2, 0.5f, 0));
        EXPECT_EQ(level->nodes()[3].path, "level-rows/gun-2");
        EXPECT_EQ(level->nodes()[3].position, Vector3(4, 2, 0));
        GameObject* built = catalog->Instantiate("level-rows", nullptr, &error);
        ASSERT_NE(built, nullptr) << error;
        // "fit" passes the width of the merged run, five cells of the default width 1, into the
        // speed field.
        EXPECT_FLOAT_EQ(built->transform().Find("ground")->gameObject().GetComponent<Mover>()->m_speed, 5.0f);
        Door* door = built->transform().Find("door")->gameObject().GetComponent<Door>();
        ASSERT_TRUE(door->m_key);
        // The door refers to the gun by the name the conversion gives it. Two guns are drawn, so
        // they are numbered, and a change to the numbering would break such references in level
        // files.
        EXPECT_EQ(door->m_key->name, "gun-2");
    }
    std::string error;
    // The catalog itself loaded with this entry in it; the fault appears when the template is
    // asked for, and the message starts with the source's path.
    EXPECT_FALSE(unpacked.LoadTemplate("level-bad", &error));
    EXPECT_NE(error.find("levels/level-bad.level.json: row 1, column 1: '?' is not in the legend"), std::string::npos)
        << error;

    // A bad source fails the pack and names its file and cell.
    content.Write("catalog.json", R"({"version": 1, "assets": {
        "level-bad": { "kind": "template", "file": "levels/level-bad.level.json", "packed": true } } })");
    // The rewritten catalog marks the bad level as packed, so the packer now has to convert it,
    // and the same fault fails the whole pack.
    report = ContentPacker::Pack({content.path(), packedFolder, false, "com.example.game"});
    EXPECT_FALSE(report.ok);
    // Has to stop the test on an empty list, because `front()` below would be undefined.
    ASSERT_FALSE(report.errors.empty());
    EXPECT_NE(report.errors.front().find("level-bad.level.json: row 1, column 1: '?' is not in the legend"),
              std::string::npos)
        << report.errors.front();
}

}  // namespace
