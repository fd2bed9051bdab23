// The UI frame is built once a frame, and layout runs only after something it reads changed.
#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"

using namespace engine;

namespace {

// Adds access to the layout counter, which lets the tests tell a frame that laid out again from
// one that merely drew.
class UiFrameBuildTest : public UiFixture {
protected:
    // A running total, not a count for one frame, so tests compare readings taken before and after
    // a step.
    uint64_t Passes() const { return UiFrame::Current().layoutPasses(); }
};

}  // namespace

TEST_F(UiFrameBuildTest, LayoutRunsAgainOnlyAfterAChangeItReads) {
    RectTransform& row = Element("row", nullptr, {0, 0}, {300, 50});
    auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Without forced expansion the children keep their own widths and stand side by side from the
    // row's left edge, which makes the expected positions below simple sums.
    group->SetChildForceExpand(false, false);
    RectTransform& a = Element("a", &row.transform(), {0, 0}, {100, 50});
    Text& label = *Element("b", &row.transform(), {0, 0}, {10, 50}).gameObject().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("ab");
    // The fitter drives the label's width from its text, so the 10 given to Element is replaced by
    // 2 * 20 * 0.55 = 22. The height stays as set.
    label.gameObject().AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                                 ContentSizeFitter::FitMode::Unconstrained);
    // Lets the first layout finish, so that the count read below is a settled one.
    harness.Frames(2);
    const float labelWidth = label.rectTransform()->rect().width;
    EXPECT_FLOAT_EQ(labelWidth, 2 * 20 * 0.55f);

    uint64_t settled = Passes();
    harness.Frames(5);
    EXPECT_EQ(Passes(), settled) << "nothing changed: no layout";
    label.SetText("ab");
    harness.Frames(1);
    EXPECT_EQ(Passes(), settled) << "the same text again is no change";

    // Each change below moves the label (the group places it after `a`) or sizes it.
    struct Case {
        const char* what;
        std::function<void()> change;
        float labelX;  // left edge of the label in the row
        float width;
    };
    // The row is 300 wide with its pivot in the middle, so its left edge is at -150 in its own
    // space.
    const float left = -150.0f;
    // The rows build on one another and must stay in this order. The text starts at 100 after the
    // left edge; spacing makes that 110, a narrower sibling 60 + 10 = 70, and padding 75. With the
    // sibling off, its width and the spacing both go, which leaves the padding of 5.
    const Case cases[] = {
        {"text", [&] { label.SetText("abcd"); }, left + 100, 4 * 20 * 0.55f},
        {"font size", [&] { label.SetFontSize(10); }, left + 100, 4 * 10 * 0.55f},
        {"spacing", [&] { group->SetSpacing(10); }, left + 110, 4 * 10 * 0.55f},
        {"sibling size",
         [&] {
             a.SetSizeDelta({60, 50});
         },
         left + 70, 4 * 10 * 0.55f},
        {"padding",
         [&] {
             group->SetPadding({5, 0, 0, 0});
         },
         left + 75, 4 * 10 * 0.55f},
        {"sibling switched off", [&] { a.gameObject().SetActive(false); }, left + 5, 4 * 10 * 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint64_t before = Passes();
        c.change();
        harness.Frames(1);
        EXPECT_GT(Passes(), before);
        Rect r = label.rectTransform()->rect();
        EXPECT_NEAR(r.width, c.width, 1e-3f);
        // The local position is that of the pivot, and r.x is the left edge measured from the
        // pivot. At width 44 that is -28 - 22 = -50, which is left + 100.
        float x = label.transform().localPosition().x + r.x;
        EXPECT_NEAR(x, c.labelX, 1e-3f);
        uint64_t after = Passes();
        // A change must cost layout once and not keep the canvas dirty on later frames.
        harness.Frames(2);
        EXPECT_EQ(Passes(), after) << "settles again";
    }
}

TEST_F(UiFrameBuildTest, AScreenResizeLaysOutAgain) {
    RectTransform& corner = Element("corner", nullptr, {0, 0}, {20, 20});
    // The element hangs from the top-right corner, so a resize has to move it: 800 - 10 by 600 -
    // 10 becomes 1000 - 10 by 500 - 10.
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-10, -10});
    harness.Frames(1);
    EXPECT_TRUE(Near(Vector2(corner.transform().position()), {790, 590}));
    Device::screenWidth = 1000;
    Device::screenHeight = 500;
    harness.Frames(1);
    EXPECT_TRUE(Near(Vector2(corner.transform().position()), {990, 490}));
}

TEST_F(UiFrameBuildTest, PointerEventsReuseTheDrawnFrameUntilSomethingChanges) {
    Image& box = Box("box", nullptr, {0, 0}, {100, 100});
    harness.Frames(1);
    UiFrame& frame = UiFrame::Current();
    // BuildIfStale returns true when it had to build and false when the present frame could be
    // used as it is.
    EXPECT_FALSE(frame.BuildIfStale()) << "the frame drawn last is current";

    box.gameObject().SetActive(false);
    EXPECT_TRUE(frame.BuildIfStale());
    EXPECT_FALSE(frame.BuildIfStale()) << "built within this frame already";
    box.gameObject().SetActive(true);
    harness.Frames(1);

    auto* group = box.gameObject().AddComponent<CanvasGroup>();
    // Adding the group is itself a change, so a frame absorbs it before the setters are tested one
    // at a time.
    harness.Frames(1);
    EXPECT_FALSE(frame.BuildIfStale());
    // No engine frame runs between this setter and the raycast; BuildIfStale alone has to bring
    // the new value in.
    group->SetBlocksRaycasts(false);
    EXPECT_TRUE(frame.BuildIfStale());
    EXPECT_FALSE(frame.RaycastTop({400, 300})) << "the hit falls through at once";
    group->SetAlpha(0.5f);
    EXPECT_TRUE(frame.BuildIfStale());
    ASSERT_EQ(frame.canvases().size(), 1u);
    // The box no longer takes hits but is still listed, because it must still be drawn.
    ASSERT_EQ(frame.canvases()[0].elements.size(), 1u);
    EXPECT_FLOAT_EQ(frame.canvases()[0].elements[0].alpha, 0.5f);
}

// Each root canvas keeps its layout and its list: a change under one canvas lays out and lists
// that canvas alone, and changes outside every canvas (objects of the world made, moved or
// gone, which happen every frame of a level) touch none.
TEST_F(UiFrameBuildTest, OnlyTheCanvasUnderWhichSomethingChangedIsBuiltAgain) {
    GameObject& second = GameObject::Create("second");
    // The higher sorting order puts this canvas second in the list, which the indexes 0 and 1
    // below rely on.
    second.AddComponent<Canvas>()->SetSortingOrder(1);
    auto* label = Element("label", nullptr, {0, 0}, {100, 20}).gameObject().AddComponent<Text>();
    label->gameObject().AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                                  ContentSizeFitter::FitMode::Unconstrained);
    Image& other = Box("other", &second.transform(), {0, 0}, {50, 50});
    harness.Frames(2);
    UiFrame& frame = UiFrame::Current();
    ASSERT_EQ(frame.canvases().size(), 2u);
    const uint64_t settled = Passes();

    GameObject& world = GameObject::Create("world-object");
    world.transform().SetPosition({5, 5, 0});
    harness.Frames(1);
    // Making, moving and destroying an object with no canvas above it are each given a frame in
    // which they could wrongly cause a layout.
    Destroy(&world);
    harness.Frames(1);
    EXPECT_EQ(Passes(), settled) << "nothing under a canvas changed";

    label->SetText("longer text");
    harness.Frames(1);
    // Exactly one more pass: two would mean that the other canvas was laid out as well.
    EXPECT_EQ(Passes(), settled + 1) << "the label's canvas alone";
    // "longer text" has 11 characters, so the new width also proves that the pass reached the
    // fitter.
    EXPECT_NEAR(label->rectTransform()->rect().width, 11 * label->fontSize() * 0.55f, 1e-3f);

    // Switching off the box costs one pass for its own canvas and must leave the label's list
    // alone.
    other.gameObject().SetActive(false);
    harness.Frames(1);
    EXPECT_EQ(Passes(), settled + 2);
    EXPECT_TRUE(frame.canvases()[1].elements.empty()) << "the second canvas listed again without its box";
    EXPECT_EQ(frame.canvases()[0].elements.size(), 1u) << "the first kept its list";
}
