// Sprites drawn from several shapes, and the shapes that are not plain outlines.
#include "RenderFixture.h"
#include "engine/platform/LogCapture.h"

using namespace engine;

namespace {

// With the fixture's camera a world point (x, y) is at pixel (400 + 60 x, 300 + 60 y).
Vector2 Pixel(float x, float y) { return {400.0f + 60.0f * x, 300.0f + 60.0f * y}; }

// Equals the background colour set by the fixture, so a probe that finds it hit no shape.
const Color BACKGROUND{0.1f, 0.1f, 0.1f, 1};

// A 2 x 2 grey body with a white eye in its upper front quarter and a black gun sticking out
// in front, as the table would read it.
const char* FIGURE = R"({"sprites": {
    "figure": {"color": "#808080", "size": [2, 2], "shape": "rounded", "parts": [
        {"shape": "circle", "at": [0.25, 0.25], "size": [0.2, 0.2], "color": "#ffffff"},
        {"shape": "rect", "at": [0.6, 0], "size": [0.4, 0.1], "color": "#000000"}]}}})";

}  // namespace

// Positions and sizes of parts are fractions of the body size, from its centre. With a body of 2 x
// 2 the eye at 0.25 sits at 0.5 units, and the gun at 0.6 with length 0.4 reaches from 0.8 to 1.6,
// past the body's edge at 1.
TEST_F(RenderFixture, PartsDrawOverTheBodyWhereTheySitAndFlipAndScaleWithIt) {
    ASSERT_TRUE(SpriteTable::LoadJson(FIGURE));
    GameObject& go = GameObject::Create("figure");
    auto* sprite = go.AddComponent<SpriteRenderer>();
    sprite->SetSprite("figure");
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        const char* what;
        bool flipX;
        float scale;
        float front;  // +1 when the eye and gun are on the +x side
    };
    // Flip and scale are combined in the last case: with k = 0.5 and front = -1 the eye is probed
    // at (-0.25, 0.25) and the gun at (-0.65, 0).
    const Case cases[] = {{"as drawn", false, 1, 1}, {"flipped", true, 1, -1}, {"flipped, half size", true, 0.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sprite->SetFlipX(c.flipX);
        go.transform().SetLocalScale({c.scale, c.scale, 1});
        const DrawList& frame = Frame();
        const float k = c.scale;
        EXPECT_TRUE(Near(frame.ColorAt(Pixel(0.5f * k * c.front, 0.5f * k)), Color::white())) << "the eye";
        EXPECT_TRUE(Near(frame.ColorAt(Pixel(-0.5f * k * c.front, 0.5f * k)), grey)) << "no eye at the back";
        EXPECT_TRUE(Near(frame.ColorAt(Pixel(1.3f * k * c.front, 0)), Color::black())) << "the gun out in front";
        // The same distance behind the body must be empty, which shows that the gun changes sides
        // rather than being drawn on both.
        EXPECT_TRUE(Near(frame.ColorAt(Pixel(-1.3f * k * c.front, 0)), BACKGROUND));
    }
}

TEST_F(RenderFixture, SpikesShowGapsBetweenTheirTeethAndABurstBetweenItsPoints) {
    ASSERT_TRUE(SpriteTable::LoadJson(R"({"sprites": {
        "spikes": {"color": "#ff0000", "size": [4, 1], "shape": "spikes", "count": 4},
        "burst": {"color": "#00ff00", "size": [2, 2], "shape": "burst", "count": 4}}})"));
    GameObject& bed = GameObject::Create("bed");
    // The bed spans x from -5 to -1 and y from -2.5 to -1.5. Four teeth of width 1 put the first
    // tip at x = -4.5 and the first gap at x = -4; probing at y = -1.6, just below the tips, tells
    // them apart.
    bed.transform().SetPosition({-3, -2, 0});
    bed.AddComponent<SpriteRenderer>()->SetSprite("spikes");
    GameObject& star = GameObject::Create("star");
    // The burst reaches 1 unit from its centre at (3, 2). The probe at (3.6, 2.6) is 0.85 away on
    // the diagonal, so a full disc would cover it and a burst of four points must not.
    star.transform().SetPosition({3, 2, 0});
    star.AddComponent<SpriteRenderer>()->SetSprite("burst");
    const DrawList& frame = Frame();
    struct Probe {
        const char* what;
        Vector2 world;
        Color expected;
    };
    const Probe probes[] = {
        {"the base of the bed", {-3, -2.4f}, {1, 0, 0, 1}},
        {"the tip of the first tooth", {-4.5f, -1.6f}, {1, 0, 0, 1}},
        {"between the first two teeth", {-4, -1.6f}, BACKGROUND},
        {"the middle of the burst", {3, 2}, {0, 1, 0, 1}},
        {"its upper point", {3, 2.9f}, {0, 1, 0, 1}},
        {"between two points", {3.6f, 2.6f}, BACKGROUND},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(frame.ColorAt(Pixel(p.world.x, p.world.y)), p.expected)) << p.what;
}

// Needs no engine or camera, as it works on the sprite table alone.
TEST(SpritePartsTableTest, PartsAreReadAndAnEntryWithABadPartIsSkippedWhole) {
    LogCapture log;
    ASSERT_TRUE(SpriteTable::LoadJson(FIGURE));
    const SpriteDef* figure = SpriteTable::Find("figure");
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(figure->parts.size(), 2u);
    EXPECT_EQ(figure->parts[0].shape, SpriteShape::Circle);
    EXPECT_EQ(figure->parts[0].at, Vector2(0.25f, 0.25f));
    EXPECT_EQ(figure->parts[1].size, Vector2(0.4f, 0.1f));
    // A part without an outline in the text leaves the field unset, which stays distinct from an
    // outline of some default colour.
    EXPECT_FALSE(figure->parts[1].outline.has_value());

    // In turn: parts that are not a list, a missing shape, an unknown shape, a zero size, a
    // position with one number, an unreadable colour and a count that is not whole.
    const char* bad[] = {
        R"("parts": {"shape": "circle"})",
        R"("parts": [{"at": [0, 0]}])",
        R"("parts": [{"shape": "hole"}])",
        R"("parts": [{"shape": "circle", "size": [0, 1]}])",
        R"("parts": [{"shape": "circle", "at": [1]}])",
        R"("parts": [{"shape": "circle", "color": "pink-ish"}])",
        R"("parts": [{"shape": "burst", "count": 2.5}])",
    };
    for (const char* entry : bad) {
        SCOPED_TRACE(entry);
        // The broken text goes into an entry beside a good one, and the three closing braces end
        // the entry, the sprite list and the document.
        const std::string json = std::string(R"({"sprites": {"good": {}, "odd": {)") + entry + "}}}";
        // A bad entry does not fail the load: the call still returns true, and the good neighbour
        // must be found afterwards.
        ASSERT_TRUE(SpriteTable::LoadJson(json));
        EXPECT_NE(SpriteTable::Find("good"), nullptr);
        EXPECT_EQ(SpriteTable::Find("odd"), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Warning, "'odd'"));
    }
    // A count past the bound is held to it, so a broken entry cannot make a frame draw without end.
    ASSERT_TRUE(SpriteTable::LoadJson(R"({"sprites": {"many": {"shape": "burst", "count": 100000}}})"));
    EXPECT_EQ(SpriteTable::Find("many")->count, 64);
    // The table is static and would keep these entries for later tests.
    SpriteTable::Clear();
}
