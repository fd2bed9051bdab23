/*
 * Runs scroll snapping and toggle groups in a live UI scene, one simulated frame at a time. The
 * fixture builds three 400-wide pages behind a 400-wide mask, and its listener collects page
 * changes in a list the tests compare whole, so a surplus event fails as surely as a lost one.
 * Swipes are injected as mouse input, while the tabs are pressed by scene path through
 * EventSystem.
 */
#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

class ScrollSnapTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image& view = Box("pages", nullptr, {0, 0}, {400, 200}, {0.2f, 0.2f, 0.2f, 1});
        view.gameObject().AddComponent<RectMask2D>();
        RectTransform& content = Element("content", &view.transform(), {0, 0}, {1200, 200});
        // Anchor and pivot both sit at the left edge, so anchoredPosition().x is 0 at page 0 and
        // falls by 400 a page; a centred pivot would shift the expected values.
        content.SetAnchors({0, 0.5f}, {0, 0.5f});
        content.SetPivot({0, 0.5f});
        auto* row = content.gameObject().AddComponent<HorizontalLayoutGroup>();
        row->SetChildForceExpand(false, false);
        for (int i = 0; i < 3; ++i) {
            std::string name = "page-" + std::to_string(i);
            Box(name.c_str(), &content.transform(), {0, 0}, {400, 200});
        }
        scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(&content);
        scroll->SetVertical(false);
        snap = view.gameObject().AddComponent<ScrollSnap>();
        snap->onPageChanged().AddListener([this](int page) { changes.push_back(page); });
        this->content = &content;
        harness.Frames(1);
    }
    // The content x that shows page i.
    static float Shows(int page) { return -400.0f * page; }

    ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> changes;
};

TEST_F(ScrollSnapTest, GoingToAPageGlidesThereAndReportsTheChange) {
    EXPECT_EQ(snap->pageCount(), 3);
    EXPECT_EQ(snap->currentPage(), 0);
    EXPECT_NEAR(content->anchoredPosition().x, Shows(0), 1e-3f);
    snap->GoToScreen(2);
    EXPECT_EQ(snap->currentPage(), 2) << "the chosen page is current at once";
    EXPECT_EQ(changes, (std::vector<int>{2}));
    // After a single frame the glide is under way, so x is still right of -800; 120 more frames
    // are enough for it to end there.
    harness.Frames(1);
    EXPECT_TRUE(snap->isMoving());
    EXPECT_GT(content->anchoredPosition().x, Shows(2));
    harness.Frames(120);
    EXPECT_FALSE(snap->isMoving());
    EXPECT_NEAR(content->anchoredPosition().x, Shows(2), 1e-3f);
    snap->GoToScreen(9);
    EXPECT_EQ(snap->currentPage(), 2) << "clamped to the last page: no change";
    EXPECT_EQ(changes, (std::vector<int>{2}));
    // A jump moves the content at once: the position is checked with no frame in between, and the
    // change is still reported.
    snap->JumpToScreen(0);
    EXPECT_NEAR(content->anchoredPosition().x, Shows(0), 1e-3f);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(ScrollSnapTest, ASwipeTurnsOnePageAndAShortDragSettlesBack) {
    // Presses at from, moves in four steps with a frame each, then releases and waits 120 frames
    // for the content to settle. From 500 to 350 the pointer passes 462.5, 425 and 387.5. The view
    // spans x 200 to 600 around y 300, so the press lands on it.
    auto drag = [&](float from, float to) {
        Input::InjectMouseMove({from, 300});
        Input::InjectMouseButton(Input::LEFT_BUTTON, true);
        harness.Frames(1);
        for (int i = 1; i <= 4; ++i) {
            Input::InjectMouseMove({from + (to - from) * i / 4.0f, 300});
            harness.Frames(1);
        }
        Input::InjectMouseButton(Input::LEFT_BUTTON, false);
        harness.Frames(120);
    };
    drag(500, 350);  // 150 pixels to the left: next page
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_NEAR(content->anchoredPosition().x, Shows(1), 1e-3f);
    drag(300, 340);  // 40 pixels: back where it was
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_NEAR(content->anchoredPosition().x, Shows(1), 1e-3f);
    // The 200 pixels dragged next are more than the 150 that turned a page above, so it is the
    // switched-off axis that keeps page 1.
    scroll->SetHorizontal(false);
    drag(500, 300);
    EXPECT_EQ(snap->currentPage(), 1) << "with dragging off only GoToScreen turns pages";
    EXPECT_NEAR(content->anchoredPosition().x, Shows(1), 1e-3f);
}

TEST_F(UiFixture, TogglesInAGroupBehaveAsTabs) {
    GameObject& groupObject = GameObject::Create("tabs", &canvas->transform());
    auto* group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 2; ++i) {
        std::string name = "tab-" + std::to_string(i);
        Image& image = Box(name.c_str(), &groupObject.transform(), {-100.0f + 200.0f * i, 0}, {100, 50});
        Image& mark = Box("mark", &image.transform(), {0, 0}, {20, 20});
        auto* t = image.gameObject().AddComponent<Toggle>();
        t->SetGraphic(&mark);
        t->SetGroup(group);
        // name is captured by value because it dies with the loop pass; changes outlives the loop
        // and is taken by reference.
        t->onValueChanged().AddListener([&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        tabs.push_back(t);
    }
    tabs[0]->SetIsOn(true);
    // Drops what switching tab-0 on reported, leaving just the events of the press.
    changes.clear();
    EXPECT_EQ(EventSystem::Press("canvas/tabs/tab-1"), PressResult::Clicked);
    EXPECT_EQ(changes, (std::vector<std::string>{"tab-0 off", "tab-1 on"}));
    EXPECT_FALSE(tabs[0]->graphic()->enabled()) << "the mark shows only while on";
    EXPECT_TRUE(tabs[1]->graphic()->enabled());
    EventSystem::Press("canvas/tabs/tab-1");
    EXPECT_TRUE(tabs[1]->isOn()) << "the tab that is on stays on";
    group->SetAllowSwitchOff(true);
    EventSystem::Press("canvas/tabs/tab-1");
    EXPECT_FALSE(group->AnyTogglesOn());
    // The silent setter adds no entry, so the last one is still from the press that switched tab-1
    // off.
    tabs[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.back(), "tab-1 off");
}
