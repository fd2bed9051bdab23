/*
 * Loads sprite definitions from JSON, inline or from the shipped content file, and checks what the
 * static tables answer afterwards. Find reports an unknown or rejected name as null, while Get
 * hands back a placeholder and logs it. A LogCapture has to exist before the call whose messages
 * are counted, so each test that counts them creates it ahead of that call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/LogCapture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteTable.h"

using namespace engine;

class SpriteTableTest : public ::testing::Test {
protected:
};

TEST_F(SpriteTableTest, ReadsSpritesAndSkipsBadEntries) {
    LogCapture log;
    ASSERT_TRUE(SpriteTable::LoadJson(R"({
        "pixelsPerUnit": 50,
        "sortingLayers": ["Back", "Default", "Front"],
        "sprites": {
            "coin": {"color": "#ffd700", "size": [0.4, 0.4], "shape": "circle", "outline": [0, 0, 0], "label": "$"},
            "door": {"color": [0.5, 0.3, 0.1, 1], "size": [1, 2], "label": "DOOR", "facing": false},
            "broken": {"color": "not a colour"},
            "flat": {"size": [0, 1]},
            "blob": {"shape": "blob"}
        }})"));
    EXPECT_FLOAT_EQ(SpriteTable::pixelsPerUnit(), 50.0f);
    const SpriteDef* coin = SpriteTable::Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, SpriteShape::Circle);
    // Hex d7 is 215, so the green channel of #ffd700 must come out as 215/255, about 0.843.
    EXPECT_NEAR(coin->color.g, 215.0f / 255.0f, 1e-4f);
    ASSERT_TRUE(coin->outline.has_value());
    EXPECT_EQ(coin->labelColor, Color::black()) << "a light sprite gets a dark label";
    EXPECT_EQ(SpriteTable::Find("door")->size, Vector2(1, 2));
    EXPECT_EQ(SpriteTable::Find("door")->labelColor, Color::white());
    for (const char* bad : {"broken", "flat", "blob"}) {
        EXPECT_EQ(SpriteTable::Find(bad), nullptr) << bad;
        EXPECT_TRUE(log.Contains(LogType::Warning, std::string("'") + bad + "'")) << bad;
    }
    // The index is the place in the sortingLayers list: Back 0, Default 1, Front 2.
    EXPECT_EQ(SortingLayers::IndexOf("Front"), 2);
    EXPECT_EQ(SortingLayers::IndexOf("Back"), 0);
}

TEST_F(SpriteTableTest, AMalformedFileKeepsThePreviousTable) {
    SpriteTable::LoadJson(R"({"sprites": {"keep": {"color": "#ffffff"}}})");
    LogCapture log;
    // One text does not parse, one parses to an array, and one is an object without the "sprites"
    // key. Each is refused with one error, which makes the three counted below.
    for (const char* text : {"{ not json", "[1, 2]", R"({"sprite": {}})"}) {
        EXPECT_FALSE(SpriteTable::LoadJson(text)) << text;
        EXPECT_NE(SpriteTable::Find("keep"), nullptr) << text;
    }
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_FALSE(SpriteTable::LoadFile("/nonexistent/sprites.json"));
}

TEST_F(SpriteTableTest, AnUnknownSpriteIsAPlaceholderLoggedOnce) {
    LogCapture log;
    const SpriteDef& missing = SpriteTable::Get("ghost");
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.label, "ghost");
    SpriteTable::Get("ghost");
    // Two Gets of the same name give one warning, so a sprite asked for every frame does not flood
    // the log.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(SpriteTableTest, UnknownSortingLayersDrawOnDefault) {
    LogCapture log;
    EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), SortingLayers::IndexOf("Default"));
    SortingLayers::IndexOf("Nowhere");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    SortingLayers::SetNames({"A", "B"});
    EXPECT_EQ(SortingLayers::IndexOf("Default"), 0) << "Default is always there";
}

TEST_F(SpriteTableTest, TheShippedTableLoadsAndNamesTheThingsOfTheGame) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    // Building a std::string from a null pointer is undefined, so the test has to stop here when
    // the variable is unset.
    ASSERT_NE(root, nullptr);
    LogCapture log;
    ASSERT_TRUE(SpriteTable::LoadFile(std::string(root) + "/content/sprites.json"));
    // Bad entries are skipped with a warning rather than failing the load, so a true result alone
    // would not show that the content is sound.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    for (const char* name : {"player", "monster", "bullet", "door", "coin", "button"}) {
        EXPECT_NE(SpriteTable::Find(name), nullptr) << name;
    }
}
