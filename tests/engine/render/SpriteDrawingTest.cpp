/*
 * Checks sprites, lines and text by the colour found at chosen pixels of a drawn frame. Each test
 * sets up objects through the fixture, runs a frame and probes points just inside and just outside
 * the expected edges. Text is checked through the items of the draw list instead, by position,
 * size and content. Probes are given in world units and depend on the fixture's camera and screen
 * size.
 */
#include "RenderFixture.h"
#include "engine/core/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {
// With the fixture's camera a world point (x, y) is at pixel (400 + 60 x, 300 + 60 y).
Vector2 Pixel(float x, float y) { return {400.0f + 60.0f * x, 300.0f + 60.0f * y}; }
}  // namespace

TEST_F(RenderFixture, ASpriteShowsItsColourWhereItStandsAndTheBackgroundElsewhere) {
    // The box covers x from 1 to 3 and y from 0 to 2, so (2.9, 1.9) is just inside its corner and
    // (3.1, 1) just outside.
    Sprite("box", {1, 0, 0, 1}, {2, 1}, {2, 2});
    const DrawList& frame = Frame();
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(2, 1)), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(2.9f, 1.9f)), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(3.1f, 1)), {0.1f, 0.1f, 0.1f, 1}));
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(-2, -1)), {0.1f, 0.1f, 0.1f, 1}));
}

TEST_F(RenderFixture, SpritesDrawByLayerThenOrderThenDepth) {
    SpriteRenderer& back = Sprite("back", {0, 0, 1, 1}, {0, 0}, {2, 2});
    SpriteRenderer& front = Sprite("front", {0, 1, 0, 1}, {0, 0}, {2, 2});
    // Both sprites share a spot, so the colour seen is the one drawn last. Order -1 puts green
    // first and blue covers it.
    front.SetSortingOrder(-1);
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), {0, 0, 1, 1})) << "lower order draws first";
    back.SetSortingLayerName("Background");
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), {0, 1, 0, 1})) << "the layer counts before the order";
    back.SetSortingLayerName("Default");
    // With layer and order equal again, depth decides. The camera stands at z = -10, so z = 1 is
    // farther and drawn first, while z = -1 is nearer and covers the other.
    front.SetSortingOrder(0);
    back.transform().SetPosition({0, 0, 1});  // farther from the camera
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), {0, 1, 0, 1}));
    back.transform().SetPosition({0, 0, -1});
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), {0, 0, 1, 1}));
}

TEST_F(RenderFixture, SizeScaleRotationAlphaAndCullingShapeTheSprite) {
    SpriteRenderer& s = Sprite("plank", {1, 1, 1, 1}, {0, 0}, {1, 1});
    // This size replaces the table's 1 x 1, giving half extents of 2 and 0.25. Red at half alpha
    // over the background is 0.5 + 0.5 x 0.1 = 0.55, and 0.05 in green and blue.
    s.SetSize({4, 0.5f});
    s.SetColor({1, 0, 0, 0.5f});
    const DrawList& frame = Frame();
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(1.9f, 0)), {0.55f, 0.05f, 0.05f, 1})) << "half alpha over the background";
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(0, 0.4f)), {0.1f, 0.1f, 0.1f, 1}));
    // The turn stands the long side upright, so y = 1.9 is inside the half length of 2.
    s.transform().SetRotationZ(90);
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 1.9f)), {0.55f, 0.05f, 0.05f, 1}));
    s.transform().SetRotationZ(0);
    // Four times the height makes the half height 0.25 x 4 = 1, so y = 0.9 is now covered.
    s.transform().SetLocalScale({1, 4, 1});
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0.9f)), {0.55f, 0.05f, 0.05f, 1}));
    s.gameObject().layer = 3;
    camera->SetCullingMask(~(1u << 3));
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), {0.1f, 0.1f, 0.1f, 1})) << "a layer the camera leaves out";
}

TEST_F(RenderFixture, FlippingMirrorsTheFacingMark) {
    SpriteDef def;
    def.name = "hero";
    def.color = {0, 0, 1, 1};
    def.size = {2, 2};
    def.facing = true;
    def.outline = Color{1, 1, 1, 1};
    // Without an outline ring, white at x = 0.75 can be taken for the wedge.
    def.outlineWidth = 0;
    SpriteTable::Add(def);
    GameObject& go = GameObject::Create("hero");
    auto* s = go.AddComponent<SpriteRenderer>();
    s->SetSprite("hero");
    // The wedge sits on the +x side: near x = 0.8 world units.
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0.75f, 0)), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(-0.75f, 0)), {0, 0, 1, 1}));
    s->SetFlipX(true);
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(-0.75f, 0)), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0.75f, 0)), {0, 0, 1, 1}));

    // A long label ("BOSS 1") stays off the wedge, on either side: the wedge starts 0.4 units
    // from the centre (24 pixels; the centre is at pixel 400).
    def.label = "BOSS 1";
    // Adding the entry again under its name is enough for the existing renderer to show the label.
    SpriteTable::Add(def);
    for (bool flipped : {false, true}) {
        s->SetFlipX(flipped);
        const DrawList& frame = Frame();
        int texts = 0;
        for (const DrawItem& item : frame.items()) {
            if (item.kind != DrawKind::Text) continue;
            ++texts;
            // The first point is taken as the left end of the text, and the measured width gives
            // the right end. Unflipped the text must end before pixel 424, flipped it must start
            // after pixel 376.
            const float left = item.points[0].x;
            const float right = left + RenderModule::textMetrics().MeasureWidth(item.text, item.fontSize, item.bold);
            if (flipped) {
                EXPECT_GT(left, 400.0f - 0.4f * 60.0f) << "flipped: the label runs into the wedge";
            } else {
                EXPECT_LT(right, 400.0f + 0.4f * 60.0f) << "the label runs into the wedge";
            }
        }
        // Guards the loop above, which would pass unnoticed if no text were drawn.
        EXPECT_EQ(texts, 1);
    }
}

TEST_F(RenderFixture, AFlashBlendsTheSpriteTowardsTheFillColour) {
    SpriteRenderer& s = Sprite("enemy", {0, 0, 1, 1}, {0, 0});
    s.SetColor("_FillColor", {1, 1, 1, 1});
    s.SetFloat("_FillPhase", 1.0f);
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), {1, 1, 1, 1}));
    // Half way from blue to white is (0.5, 0.5, 1).
    s.SetFloat("_FillPhase", 0.5f);
    EXPECT_TRUE(Near(Frame().ColorAt(Pixel(0, 0)), {0.5f, 0.5f, 1, 1}));
}

TEST_F(RenderFixture, LinesAndWorldTextReachTheDrawList) {
    GameObject& lineObject = GameObject::Create("line");
    auto* line = lineObject.AddComponent<LineRenderer>();
    line->SetPositions({{-3, -3, 0}, {3, -3, 0}});
    // The line is centred on y = -3 and reaches 0.25 to each side, so -3.2 is on it and -3.3 is
    // off.
    line->SetWidth(0.5f, 0.5f);
    line->SetColors({1, 1, 0, 1}, {1, 1, 0, 1});
    GameObject& labelObject = GameObject::Create("label");
    labelObject.transform().SetPosition({0, 3, 0});
    auto* label = labelObject.AddComponent<TextMesh>();
    // The colour tag splits the text into two drawn runs, and its own letters are not among the 3
    // characters counted below.
    label->SetText("-<color=red>25</color>");
    label->SetFontSize(0.5f);
    label->SetSortingOrder(1000);
    const DrawList& frame = Frame();
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(0, -3.2f)), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(frame.ColorAt(Pixel(0, -3.3f)), {0.1f, 0.1f, 0.1f, 1}));
    std::vector<std::string> runs;
    for (const DrawItem& item : frame.items()) {
        if (item.kind == DrawKind::Text) {
            runs.push_back(item.text);
            EXPECT_NEAR(item.fontSize, 30.0f, 0.01f) << "half a unit at 60 pixels per unit";
        }
    }
    ASSERT_EQ(runs, (std::vector<std::string>{"-", "25"}));
    EXPECT_EQ(label->characterCount(), 3);
}
