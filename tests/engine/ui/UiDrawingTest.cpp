/*
 * Checks what the UI puts on the screen by sampling colours from finished frames, or by reading
 * the text items of the draw list. Each test registers the sprites it needs in SpriteTable, builds
 * images, text or a skeleton on the fixture's canvas, and calls Frame, which steps the engine once
 * and hands back the list just drawn. A change to an element has to be followed by another Frame
 * call before it can be sampled. Sample points are screen pixels on an 800 x 600 screen, and black
 * is what shows where nothing is drawn.
 */
#include "UiFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST_F(UiFixture, AnImageDrawsItsSpriteTimesItsColourAndFades) {
    SpriteDef def;
    def.name = "panel";
    def.color = {0, 1, 1, 1};
    SpriteTable::Add(def);
    Image& image = Box("panel", nullptr, {0, 0}, {200, 100}, {1, 0.5f, 1, 1});
    image.SetSprite("panel");
    // Sprite and image colours multiply channel by channel: 0 * 1, 1 * 0.5 and 1 * 1 give 0, 0.5,
    // 1.
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {0, 0.5f, 1, 1}));
    // The image spans x 300 to 500, so 520 is just outside it.
    EXPECT_TRUE(Near(Frame().ColorAt({520, 300}), Color::black()));
    // The group's alpha blends the image over black, which halves each channel.
    image.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {0, 0.25f, 0.5f, 1}));
    image.SetMaterial("grayscale");
    // The luminance weights for green and blue; red adds nothing because the sprite has none. This
    // gives 0.4075, which the group's alpha of 0.5 then halves to about 0.204.
    float grey = 0.587f * 0.5f + 0.114f * 1.0f;
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {grey * 0.5f, grey * 0.5f, grey * 0.5f, 1}));
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform()->sizeDelta(), Vector2(100, 100)) << "1 x 1 world units at 100 pixels each";
}

TEST_F(UiFixture, FilledImagesShowOnlyTheirFillAmount) {
    Image& bar = Box("bar", nullptr, {0, 0}, {200, 200}, {1, 0, 0, 1});
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    // The bar spans x 300 to 500, so a quarter fill from the left ends at 350: 310 is inside it
    // and 360 is outside.
    bar.SetFillAmount(0.25f);
    // One Frame call serves several samples through this pointer, since every further call would
    // step the engine again. It is taken anew after each change.
    const DrawList* frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt({310, 300}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame->ColorAt({360, 300}), Color::black()));
    // Origin 1 fills from the right end, so the visible part becomes 450 to 500.
    bar.SetFillOrigin(1);
    frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt({490, 300}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame->ColorAt({310, 300}), Color::black()));

    // A quarter of a pie from the top, clockwise: the upper-right quarter.
    bar.SetFillMethod(FillMethod::Radial360);
    // For a radial fill, origin 2 is the top. The sample points lie 50 pixels from the centre 400,
    // 300, one in each quarter under test.
    bar.SetFillOrigin(2);
    bar.SetFillAmount(0.25f);
    frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt({450, 350}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame->ColorAt({350, 350}), Color::black()));
    EXPECT_TRUE(Near(frame->ColorAt({450, 250}), Color::black()));
    // Turning the other way from the top, the same quarter of the pie falls in the upper left.
    bar.SetFillClockwise(false);
    frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt({350, 350}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame->ColorAt({450, 350}), Color::black()));
    bar.SetFillAmount(0.0f);
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), Color::black()));
    // Amounts above 1 are clamped to 1.
    bar.SetFillAmount(2.0f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
}

TEST_F(UiFixture, TextDrawsItsRunsInTheirTagColours) {
    RectTransform& rect = Element("counter", nullptr, {0, 0}, {300, 50});
    auto* text = rect.gameObject().AddComponent<Text>();
    text->SetText("<color=\"red\">5</color> ammo");
    text->SetFontSize(20);
    // The tag replaces the text's colour but not its alpha, so the red run should come out at 0.5.
    text->SetColor({1, 1, 1, 0.5f});
    std::vector<std::pair<std::string, Color>> runs;
    for (const DrawItem& item : Frame().items()) {
        if (item.kind == DrawKind::Text) runs.emplace_back(item.text, item.color);
    }
    // Stops the test here on a wrong count, because the next lines index the runs.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (std::pair<std::string, Color>{"5", {1, 0, 0, 0.5f}}));
    EXPECT_EQ(runs[1].first, "ammo") << "placed after the space";
    // Tags take no width: "5 ammo" is 6 characters of 0.55 times the font size, 66 in all.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 6 * 20 * 0.55f);
    text->SetMaxVisibleCharacters(3);
    int shown = 0;
    for (const DrawItem& item : Frame().items()) {
        if (item.kind == DrawKind::Text) shown += static_cast<int>(item.text.size());
    }
    EXPECT_EQ(shown, 2) << "\"5\", a space that draws nothing, and \"a\"";
}

TEST_F(UiFixture, CameraCanvasesDrawWithTheirCameraAndOverlaysOnTop) {
    GameObject& camObject = GameObject::Create("camera");
    camObject.transform().SetPosition({0, 0, -10});
    auto* camera = camObject.AddComponent<Camera>();
    camera->SetBackgroundColor({0, 0, 0, 1});
    SpriteDef def;
    def.name = "wall";
    def.color = {0, 0, 1, 1};
    // At 60 pixels a unit the wall covers 240 pixels around the screen centre, so it lies under
    // every sample of this test.
    def.size = {4, 4};
    SpriteTable::Add(def);
    GameObject& wall = GameObject::Create("wall");
    wall.AddComponent<SpriteRenderer>()->SetSprite("wall");
    GameObject& hudObject = GameObject::Create("hud");
    auto* hud = hudObject.AddComponent<Canvas>();
    hud->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    hud->SetWorldCamera(camera);
    Box("hud-bar", &hudObject.transform(), {0, 0}, {100, 100}, {0, 1, 0, 1});
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {0, 1, 0, 1})) << "the HUD over the world at the same layer";
    hud->SetSortingLayerName("Background");
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {0, 0, 1, 1})) << "behind the world when sorted so";
    // A null parent puts this box on the fixture's overlay canvas, which draws above both the wall
    // and the camera's HUD.
    Box("overlay", nullptr, {0, 0}, {20, 20}, {1, 0, 0, 1});
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {1, 0, 0, 1}));
}

TEST_F(UiFixture, AnIrisHoleCoversAllButItsEllipse) {
    SpriteDef def;
    def.name = "iris";
    def.color = Color::black();
    def.shape = SpriteShape::Hole;
    SpriteTable::Add(def);
    // A white sheet over the whole screen, so a white sample means the hole is open there and a
    // black one means it is covered.
    Box("under", nullptr, {0, 0}, {800, 600}, {1, 1, 1, 1});
    Image& iris = Box("iris", nullptr, {100, 0}, {200, 200});
    iris.SetSprite("iris");
    const DrawList* frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt({500, 300}), {1, 1, 1, 1})) << "the hole's centre is open";
    // This point and the next lie far outside the iris's own 200 x 200 rectangle, which spans 400
    // to 600 by 200 to 400: the cover reaches the edges of the screen.
    EXPECT_TRUE(Near(frame->ColorAt({100, 100}), Color::black()));
    EXPECT_TRUE(Near(frame->ColorAt({799, 599}), Color::black()));
    // An ellipse of no size leaves no opening, so the cover reaches even its former centre.
    iris.rectTransform()->SetSizeDelta({0, 0});
    EXPECT_TRUE(Near(Frame().ColorAt({500, 300}), Color::black())) << "closed";
}

// A UI skeleton is fitted into its image's rectangle by its setup pose (at most 100 UI units
// a skeleton unit) and drawn slot by slot; the image's own sprite only stands in for it.
TEST_F(UiFixture, AUiSkeletonDrawsItsAttachmentsFittedIntoTheImage) {
    for (auto [name, color] : {std::pair{"stand-in", Color{1, 1, 0, 1}}, {"body", Color{1, 0, 0, 1}}}) {
        SpriteDef def;
        def.name = name;
        def.color = color;
        SpriteTable::Add(def);
    }
    Image& image = Box("figure", nullptr, {0, 0}, {200, 200});
    image.SetSprite("stand-in");
    auto* figure = image.gameObject().AddComponent<SkeletonGraphic>();
    // The arm's slot names no attachment, so at first the body alone counts for the fit. The skin
    // draws the arm with the "body" sprite, which makes both parts red.
    ASSERT_TRUE(figure->Initialize(SkeletonData::Parse(R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 3}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "arm", "bone": "arm"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {"width": 1, "height": 1}},
                                                     "arm": {"arm": {"name": "body", "width": 1, "height": 1}}}}]
    })",
                                                       "figure")));
    const DrawList* frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt({400, 300}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame->ColorAt({460, 300}), Color::black())) << "1 unit at 100 UI units: 100 across";
    EXPECT_TRUE(Near(frame->ColorAt({355, 300}), {1, 0, 0, 1}));

    // With the arm shown the figure is 4 units wide: 50 UI units a unit fill the 200 across.
    figure->skeleton()->SetAttachment("arm", "arm");
    frame = &Frame();
    EXPECT_TRUE(Near(frame->ColorAt({310, 300}), {1, 0, 0, 1})) << "the body at the left end";
    EXPECT_TRUE(Near(frame->ColorAt({490, 300}), {1, 0, 0, 1})) << "the arm at the right end";
    EXPECT_TRUE(Near(frame->ColorAt({400, 300}), Color::black())) << "the gap between them";
    // Parts one unit high are now 50 pixels high, from 275 to 325, so 330 is above them.
    EXPECT_TRUE(Near(frame->ColorAt({310, 330}), Color::black())) << "50 high";
    // An empty attachment name clears the slot.
    figure->skeleton()->SetAttachment("body", "");
    figure->skeleton()->SetAttachment("arm", "");
    EXPECT_TRUE(Near(Frame().ColorAt({400, 300}), {1, 1, 0, 1})) << "nothing to show: the stand-in";
}
