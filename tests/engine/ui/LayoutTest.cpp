/*
 * Compares the rectangles that layout groups and size fitters produce with ones worked out by
 * hand. A test builds a parent with children, lets a frame run the layout, and reads the result
 * mostly through Inside, where y grows upwards, so the first child of a column has the largest y.
 * Later settings in a test act on the same objects and build on the earlier ones.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Screen rectangle of a child, with the parent's lower-left corner at (0, 0).
Rect Inside(const RectTransform& parent, const RectTransform& child) {
    Rect p = RectTransformUtility::ScreenRect(parent), c = RectTransformUtility::ScreenRect(child);
    return {c.x - p.x, c.y - p.y, c.width, c.height};
}

}  // namespace

class LayoutTest : public UiFixture {
protected:
    RectTransform& Row(Vector2 size) { return Element("row", nullptr, {0, 0}, size); }
    std::vector<RectTransform*> Children(RectTransform& parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) {
            std::string name = "item-" + std::to_string(i);
            out.push_back(&Element(name.c_str(), &parent.transform(), {0, 0}, size));
        }
        return out;
    }
};

TEST_F(LayoutTest, ARowPlacesChildrenWithPaddingSpacingAndAlignment) {
    RectTransform& row = Row({400, 100});
    auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Left 10 and top 5: the first child starts at x 10 with its lower edge at 100 - 5 - 40 = 55.
    // Each next one is 50 + 20 = 70 further on.
    group->SetPadding({10, 0, 5, 0});
    group->SetSpacing(20);
    group->SetChildForceExpand(false, false);
    auto items = Children(row, 3, {50, 40});
    harness.Frames(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Inside(row, *items[i]), Rect(10.0f + 70.0f * i, 100 - 5 - 40, 50, 40)) << i;
    }
    group->SetChildAlignment(TextAlignment::MiddleCenter);
    harness.Frames(1);
    // 190 wide content centred in 390 (after the left padding); centred vertically in 95.
    EXPECT_EQ(Inside(row, *items[0]), Rect(10.0f + 100.0f, (95 - 40) / 2.0f, 50, 40));
    // Two children are left, 50 + 20 + 50 = 120 wide, so centring puts (390 - 120) / 2 = 135
    // before them, and item-2 is now the second.
    items[1]->gameObject().SetActive(false);
    harness.Frames(1);
    EXPECT_EQ(Inside(row, *items[2]).x, 10.0f + 135.0f + 70.0f) << "inactive children take no room";
    group->SetReverseArrangement(true);
    harness.Frames(1);
    EXPECT_LT(Inside(row, *items[2]).x, Inside(row, *items[0]).x);
}

TEST_F(LayoutTest, AColumnControllingSizesSharesTheRoom) {
    RectTransform& column = Row({200, 300});
    auto* group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildControl(true, true);
    group->SetChildForceExpand(true, false);
    group->SetSpacing(10);
    auto items = Children(column, 2, {10, 10});
    items[0]->gameObject().AddComponent<LayoutElement>()->SetPreferredSize(-1, 100);
    auto* grow = items[1]->gameObject().AddComponent<LayoutElement>();
    grow->SetPreferredSize(-1, 50);
    // Preferred heights and spacing take 100 + 10 + 50 = 160 of the 300. The 140 left go to this
    // child alone, since only it is flexible and expansion is off vertically: 50 + 140 = 190.
    grow->SetFlexibleSize(-1, 1);
    harness.Frames(1);
    EXPECT_EQ(Inside(column, *items[0]), Rect(0, 200, 200, 100)) << "top child: its preferred height, full width";
    EXPECT_EQ(Inside(column, *items[1]), Rect(0, 0, 200, 190)) << "the flexible one takes the rest";
    EXPECT_FLOAT_EQ(group->PreferredSize(1), 160.0f);
}

TEST_F(LayoutTest, AGridFillsRowsFromItsCorner) {
    RectTransform& grid = Row({330, 300});
    auto* group = grid.gameObject().AddComponent<GridLayoutGroup>();
    group->SetCellSize({100, 50});
    group->SetSpacing({10, 5});
    auto items = Children(grid, 5, {1, 1});
    // Three cells and two gaps need 320; a fourth cell would make it 430. item-3 opens the second
    // row, at 300 - 50 - 5 - 50 = 195.
    harness.Frames(1);
    EXPECT_EQ(Inside(grid, *items[0]), Rect(0, 250, 100, 50));
    EXPECT_EQ(Inside(grid, *items[2]), Rect(220, 250, 100, 50)) << "three columns fit in 330";
    EXPECT_EQ(Inside(grid, *items[3]), Rect(0, 195, 100, 50));
    group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    // The two columns stay at the left, 210 wide together, but fill from the right, so item-0
    // stands at 110. item-4 opens the third row: 300 - 2 * 55 - 50 = 140.
    group->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    harness.Frames(1);
    EXPECT_EQ(Inside(grid, *items[0]), Rect(110, 250, 100, 50));
    EXPECT_EQ(Inside(grid, *items[4]), Rect(110, 140, 100, 50));
    EXPECT_FLOAT_EQ(group->PreferredSize(1), 3 * 55.0f - 5.0f);
}

TEST_F(LayoutTest, AFitterSizesToItsContentAndASwitchedOffGroupFreezes) {
    RectTransform& list = Element("list", nullptr, {0, 0}, {200, 10});
    list.SetPivot({0.5f, 1.0f});
    auto* group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpand(false, false);
    group->SetPadding({0, 0, 10, 10});
    auto* fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetFit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
    auto items = Children(list, 4, {200, 30});
    harness.Frames(1);
    EXPECT_FLOAT_EQ(list.rect().height, 4 * 30.0f + 20.0f);
    // Both are switched off before the child goes, so neither lays the list out again, and the
    // lower edge of item-1 stays at 140 - 10 - 60 = 70.
    group->SetEnabled(false);
    fitter->SetEnabled(false);
    items[0]->gameObject().SetActive(false);
    harness.Frames(1);
    EXPECT_EQ(Inside(list, *items[1]).y, 140.0f - 10.0f - 60.0f) << "frozen where the group left it";

    Text& label = *Element("label", nullptr, {0, -200}, {10, 10}).gameObject().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("<color=red>12</color>/40");
    label.gameObject().AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                                 ContentSizeFitter::FitMode::Unconstrained);
    // Lays the label out at once, with no frame run. The visible text is 12/40, five characters,
    // which gives 5 * 20 * 0.55 = 55.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*label.rectTransform());
    EXPECT_FLOAT_EQ(label.rectTransform()->rect().width, 5 * 20 * 0.55f) << "the preferred width ignores markup";
}
