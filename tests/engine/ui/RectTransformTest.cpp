/*
 * Checks where UI rectangles end up, from a single anchored box to canvases sized by the screen, a
 * camera, a safe area or the world. The tests build elements with the fixture's Element or Box,
 * change an anchor, pivot, size, parent, canvas setting or device value, and compare corners,
 * anchored positions or screen rectangles with figures worked out by hand. Changes to the device
 * or to a canvas are followed by harness.Frames before results are read, while changes to a
 * RectTransform are often read back at once. Most figures start from the fixture's 800 x 600
 * screen, whose centre is 400, 300.
 */
#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SafeArea.h"

using namespace engine;

TEST_F(UiFixture, AnchorsPivotAndSizePlaceTheRectangle) {
    harness.Frames(1);
    RectTransform& box = Element("box", nullptr, {100, 50}, {200, 100});
    // GetWorldCorners fills the array from the bottom-left corner clockwise: 0 bottom-left, 1
    // top-left, 2 top-right, 3 bottom-right.
    Vector3 corners[4];
    box.GetWorldCorners(corners);
    EXPECT_TRUE(Near(corners[0], {400, 300})) << "the pivot (centre) sits 100, 50 off the canvas centre";
    EXPECT_TRUE(Near(corners[2], {600, 400}));

    // Changing the pivot leaves the anchored position at 100, 50, so the rectangle itself shifts:
    // its top-left corner now lies on 500, 350, where its centre was.
    box.SetPivot({0, 1});
    box.GetWorldCorners(corners);
    EXPECT_TRUE(Near(corners[1], {500, 350})) << "now the top-left corner is the pivot";

    RectTransform& stretch = Element("stretch", nullptr, {0, 0}, {-20, -40});
    // With anchors on opposite corners of the parent, the size delta is added to the parent's
    // size: 800 - 20 by 600 - 40 gives 780 x 560.
    stretch.SetAnchors({0, 0}, {1, 1});
    EXPECT_EQ(stretch.rect().size(), Vector2(780, 560));
    // Offsets run from each anchor to the matching corner, so the maximum ones are negative to
    // stay inside: 800 - 10 - 30 = 760 wide and 600 - 10 - 10 = 580 high.
    stretch.SetOffsetMin({10, 10});
    stretch.SetOffsetMax({-30, -10});
    EXPECT_EQ(stretch.rect().size(), Vector2(760, 580));
    EXPECT_TRUE(Near(RectTransformUtility::ScreenRect(stretch).min(), {10, 10}));
}

TEST_F(UiFixture, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    RectTransform& panel = Element("panel", nullptr, {0, 0}, {400, 200});
    RectTransform& close = Element("close", &panel.transform(), {-10, -10}, {20, 20});
    // Anchors and pivot both at the top-right make the anchored position the gap between the two
    // top-right corners. The panel's corner is at 600, 400, so the button's is at 590, 390; once
    // the panel is 600 x 300 they are at 700, 450 and 690, 440.
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({1, 1});
    Vector3 corners[4];
    close.GetWorldCorners(corners);
    EXPECT_TRUE(Near(corners[2], {590, 390}));
    panel.SetSizeDelta({600, 300});
    close.GetWorldCorners(corners);
    EXPECT_TRUE(Near(corners[2], {690, 440})) << "still 10 inside the top-right corner";
    EXPECT_EQ(close.anchoredPosition(), Vector2(-10, -10));
}

TEST_F(UiFixture, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& box = Element("box", nullptr, {0, 0}, {50, 50});
    box.transform().SetPosition({450, 320, 0});
    // No frame runs before this read, so the anchored position has to follow the transform at
    // once: 450, 320 less the canvas centre 400, 300 is 50, 20.
    EXPECT_TRUE(Near(box.anchoredPosition(), {50, 20}));
    // Layout gets two frames in which it could put the box back at its former place.
    harness.Frames(2);
    EXPECT_TRUE(Near(Vector2(box.transform().position()), {450, 320})) << "layout keeps the new place";
}

TEST_F(UiFixture, CopiesKeepAnchoredPlaceOrWorldPlaceAsAsked) {
    RectTransform& left = Element("left", nullptr, {-200, 0}, {200, 200});
    RectTransform& right = Element("right", nullptr, {200, 0}, {100, 100});
    RectTransform& icon = Element("icon", &left.transform(), {30, 40}, {10, 10});
    harness.Frames(1);
    // With false as the last argument the copy keeps its anchored position, 30, 40, and so lands
    // at a different world place under the new parent.
    GameObject* local = Instantiate(icon.gameObject(), &right.transform(), false);
    EXPECT_EQ(local->GetComponent<RectTransform>()->anchoredPosition(), Vector2(30, 40));
    // With true the copy stays at the icon's world place, 230, 340. Measured from the centre of
    // "right" at 600, 300, that is -370, 40.
    GameObject* world = Instantiate(icon.gameObject(), &right.transform(), true);
    EXPECT_TRUE(Near(Vector2(world->transform().position()), Vector2(icon.transform().position())));
    EXPECT_TRUE(Near(world->GetComponent<RectTransform>()->anchoredPosition(), {-370, 40}));
    // This overload takes a world position, which must survive both the new parent and a frame of
    // layout.
    GameObject* placed = Instantiate(icon.gameObject(), Vector3{10, 20, 0}, 0.0f, &right.transform());
    harness.Frames(1);
    EXPECT_TRUE(Near(Vector2(placed->transform().position()), {10, 20}));
}

TEST_F(UiFixture, TheCanvasFollowsTheScreenAndItsReferenceResolution) {
    auto* root = canvas->GetComponent<RectTransform>();
    harness.Frames(1);
    EXPECT_EQ(root->rect().size(), Vector2(800, 600));
    Device::screenWidth = 1600;
    Device::screenHeight = 900;
    harness.Frames(1);
    EXPECT_EQ(root->rect().size(), Vector2(1600, 900));
    canvas->SetReferenceResolution({800, 450});
    // A match of 1 scales by height alone: 900 / 450 = 2, which leaves a canvas of 1600 / 2 = 800
    // by 450 UI units.
    canvas->SetMatchWidthOrHeight(1.0f);
    harness.Frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(root->rect().size(), Vector2(800, 450));
    RectTransform& corner = Element("corner", nullptr, {0, 0}, {100, 100});
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetPivot({1, 0});
    // The corner's right edge is at pixel 1600, so its left edge is at 1600 - 100 * 2 = 1400.
    EXPECT_TRUE(Near(RectTransformUtility::ScreenRect(corner).min(), {1400, 0})) << "100 UI units = 200 pixels";

    // Expand keeps the whole reference rectangle on the screen, Shrink lets it cover the screen.
    struct Case {
        CanvasScreenMatchMode mode;
        int width, height;
        Vector2 size;
    };
    // Expand takes the smaller of the width and height ratios and Shrink the larger. At 1950 x 900
    // they are 2.4375 and 2: Expand gives 1950 / 2 = 975 by 450, Shrink gives 800 by 900 / 2.4375
    // = 369.23. The order matters for the last row, which repeats the screen of the row before it
    // so that the mode is the sole change.
    const Case cases[] = {
        {CanvasScreenMatchMode::Expand, 800, 800, {800, 800}},   // square: by width, taller than 450
        {CanvasScreenMatchMode::Expand, 1950, 900, {975, 450}},  // wide: by height, wider than 800
        {CanvasScreenMatchMode::Shrink, 800, 800, {450, 450}},
        {CanvasScreenMatchMode::Shrink, 1950, 900, {800, 369.23077f}},
        {CanvasScreenMatchMode::Expand, 1950, 900, {975, 450}},  // the same screen: only the mode changed
    };
    for (const Case& c : cases) {
        canvas->SetScreenMatchMode(c.mode);
        Device::screenWidth = c.width;
        Device::screenHeight = c.height;
        harness.Frames(1);
        EXPECT_TRUE(Near(root->rect().size(), c.size, 0.01f))
            << c.width << "x" << c.height << ": " << root->rect().width << "x" << root->rect().height;
    }
}

TEST_F(UiFixture, ACameraCanvasLivesInWorldUnitsInFrontOfItsCamera) {
    GameObject& camObject = GameObject::Create("camera");
    camObject.transform().SetPosition({10, 5, -10});
    auto* camera = camObject.AddComponent<Camera>();  // ortho 5: 60 pixels per unit on 600 rows
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    RectTransform& icon = Element("icon", nullptr, {0, 0}, {60, 60});
    harness.Frames(1);
    EXPECT_TRUE(Near(Vector2(icon.transform().position()), {10, 5})) << "the canvas centre is the view centre";
    // Two units right and one down from the view centre is 120 and 60 pixels away, so the icon's
    // centre should show at 520, 240.
    icon.transform().SetPosition({12, 4, 0});  // a world point, as a fly-in gives one
    EXPECT_TRUE(Near(RectTransformUtility::ScreenRect(icon).center(), Vector2(camera->WorldToScreenPoint({12, 4, 0}))));
    // The icon keeps its 60 pixels even though it is now placed in world units: the canvas is
    // scaled so that one UI unit still covers one pixel.
    EXPECT_TRUE(Near(RectTransformUtility::ScreenRect(icon).size(), {60, 60}));
    Vector2 local;
    // The way back from screen to canvas: a point 120 pixels right of the screen centre is 120 UI
    // units from the canvas centre.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas->GetComponent<RectTransform>(), {400 + 120, 300},
                                                             camera, local);
    EXPECT_TRUE(Near(local, {120, 0}, 1e-2f));
}

TEST_F(UiFixture, ASafeAreaRectangleFollowsTheDevicesSafeArea) {
    RectTransform& strip = Element("strip", nullptr, {0, 0}, {10, 10});
    // The element starts as a 10 x 10 box, so a rectangle covering the full screen shows that
    // SafeArea has replaced its size and place.
    strip.gameObject().AddComponent<SafeArea>();
    harness.Frames(1);
    EXPECT_EQ(RectTransformUtility::ScreenRect(strip), Rect(0, 0, 800, 600));
    // The values are x, y, width and height, so the far corner is 44 + 712 = 756 across and 580
    // up.
    Device::safeArea = {44, 0, 712, 580};  // a notch on the left, a bar at the top
    harness.Frames(1);
    EXPECT_TRUE(Near(RectTransformUtility::ScreenRect(strip).min(), {44, 0}));
    EXPECT_TRUE(Near(RectTransformUtility::ScreenRect(strip).max(), {756, 580}));
}

TEST_F(UiFixture, AWorldCanvasIsHitThroughTheMainCamera) {
    GameObject& camObject = GameObject::Create("camera");
    // The canvas is never given a camera of its own; the tag is what lets eventCamera find this
    // one.
    camObject.tag = "MainCamera";
    camObject.transform().SetPosition({0, 0, -10});
    camObject.AddComponent<Camera>();  // 60 pixels per unit
    GameObject& board = GameObject::Create("board");
    board.transform().SetPosition({2, 1, 0});
    board.transform().SetLocalScale({0.01f, 0.01f, 1});  // 100 UI units per world unit
    auto* world = board.AddComponent<Canvas>();
    world->SetRenderMode(CanvasRenderMode::WorldSpace);
    // A world-space canvas keeps the size it is given instead of taking the screen's: 200 x 100 UI
    // units at a scale of 0.01 make 2 x 1 world units.
    board.GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    Box("sign", &board.transform(), {0, 0}, {200, 100});
    harness.Frames(1);
    EXPECT_EQ(world->eventCamera(), camObject.GetComponent<Camera>());
    // The sign covers world x 1..3, y 0.5..1.5: pixels 460..580, 330..390.
    EXPECT_NE(EventSystem::RaycastTop({520, 360}), nullptr);
    // Ten pixels past the sign's right edge at 580, so nothing is hit.
    EXPECT_EQ(EventSystem::RaycastTop({590, 360}), nullptr);
    EXPECT_TRUE(
        Near(RectTransformUtility::ScreenRect(*GameObject::Find("board/sign")->GetComponent<RectTransform>()).min(),
             {460, 330}, 1e-2f));
}
