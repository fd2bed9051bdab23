/*
 * Follows the pointer events that mouse and touch input send to two separate boxes. Each box
 * carries a recorder that writes entries such as left.down to one shared journal; TakeJournal
 * hands the entries over and empties it, so a comparison covers only what came since the last
 * call. Some tests compare the whole sequence, others just count entries and leave the order open.
 */
#include "UiFixture.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

using Journal = std::vector<std::string>;

class PointerEventTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Box("left", nullptr, {-200, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>();
        Box("right", nullptr, {200, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>();
        harness.Frames(1);
    }
    // Screen centres of the two boxes, 200 to either side of the canvas centre at x 400. Both are
    // 100 wide, so x 250 to 550 between them is empty.
    static constexpr Vector2 LEFT{200, 300};
    static constexpr Vector2 RIGHT{600, 300};
};

TEST_F(PointerEventTest, TheMouseHoversPressesAndClicks) {
    MouseTo(LEFT);
    EXPECT_EQ(TakeJournal(), (Journal{"left.enter"}));
    MouseTo(LEFT + Vector2{5, 5});
    EXPECT_TRUE(TakeJournal().empty()) << "moving inside sends nothing";
    Click(LEFT);
    EXPECT_EQ(TakeJournal(), (Journal{"left.down", "left.up", "left.click"}));
    MouseTo(RIGHT);
    EXPECT_EQ(TakeJournal(), (Journal{"left.exit", "right.enter"}));
    MouseTo({400, 550});
    EXPECT_EQ(TakeJournal(), (Journal{"right.exit"}));
}

TEST_F(PointerEventTest, ReleasingElsewhereIsNoClick) {
    MouseTo(LEFT);
    Input::InjectMouseButton(Input::LEFT_BUTTON, true);
    harness.Frames(1);
    Input::InjectMouseMove(RIGHT);
    // Move and release fall in the same frame. The up still goes to left, where the press began,
    // and no click comes because the release is over another box.
    Input::InjectMouseButton(Input::LEFT_BUTTON, false, RIGHT);
    harness.Frames(1);
    Journal j = TakeJournal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "left.up"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "left.click"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "right.click"), 0);
}

TEST_F(PointerEventTest, AFingerSlidingAcrossButtonsEntersAndLeavesThemWithoutLifting) {
    Input::InjectTouch(1, TouchPhase::Began, LEFT);
    harness.Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"left.enter", "left.down"}));
    Input::InjectTouch(1, TouchPhase::Moved, {400, 300});
    harness.Frames(1);
    Input::InjectTouch(1, TouchPhase::Moved, RIGHT);
    harness.Frames(1);
    Journal slide = TakeJournal();
    EXPECT_EQ(slide, (Journal{"left.exit", "left.begin-drag", "left.drag", "right.enter", "left.drag"}))
        << "the press and the drag stay with the first button until the finger lifts";
    Input::InjectTouch(1, TouchPhase::Ended, RIGHT);
    harness.Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"left.up", "left.end-drag", "right.exit"})) << "lifting leaves; no click";
}

TEST_F(PointerEventTest, TwoFingersAreTwoPointers) {
    Input::InjectTouch(1, TouchPhase::Began, LEFT);
    Input::InjectTouch(2, TouchPhase::Began, RIGHT);
    harness.Frames(1);
    Journal j = TakeJournal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "left.enter"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "right.enter"), 1);
    // Finger 2 stays down, so lifting finger 1 must leave its hover over right alone.
    Input::InjectTouch(1, TouchPhase::Ended, LEFT);
    harness.Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"left.up", "left.click", "left.exit"}));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(2));
}

TEST_F(PointerEventTest, DraggingPastTheThresholdCancelsTheClick) {
    MouseTo(LEFT);
    TakeJournal();
    Input::InjectMouseButton(Input::LEFT_BUTTON, true);
    harness.Frames(1);
    // 5 pixels send nothing and 30 start the drag. The release at +35 is still inside left, which
    // reaches to +50, so it is the drag that costs the click, not the place of release.
    MouseTo(LEFT + Vector2{5, 0});
    MouseTo(LEFT + Vector2{30, 0});
    MouseTo(LEFT + Vector2{35, 0});
    Input::InjectMouseButton(Input::LEFT_BUTTON, false);
    harness.Frames(1);
    EXPECT_EQ(TakeJournal(),
              (Journal{"left.down", "left.begin-drag", "left.drag", "left.drag", "left.up", "left.end-drag"}));
}

TEST_F(PointerEventTest, AFreshEngineForgetsThePointers) {
    MouseTo(LEFT);
    // Without a pointer over something first, the check after the restart would prove nothing,
    // hence the ASSERT.
    ASSERT_TRUE(EventSystem::IsPointerOverGameObject());
    Harness fresh;  // boots a new engine: the old scene and its pointers are gone
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(Canvas::all().empty());
}
