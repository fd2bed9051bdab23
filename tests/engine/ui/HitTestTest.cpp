/*
 * Checks which element a screen point hits and whether a control then reacts. Scenes are laid out
 * around the canvas centre, which is at (400, 300) on screen, so a box at (50, 0) is found at
 * (450, 300). The raycast tests let a frame pass after a change and ask again through TopAt;
 * RaycastAll serves where elements under the top one count too. The last test asks a button
 * directly and lets no frame pass between changes.
 */
#include <functional>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

// Turns a miss, which RaycastTop reports as null, into the text "none", so hits and misses compare
// alike.
std::string TopAt(Vector2 p) {
    GameObject* hit = EventSystem::RaycastTop(p);
    return hit ? hit->name : "none";
}

}  // namespace

TEST_F(UiFixture, TheTopmostElementInDrawingOrderTakesTheHit) {
    // back covers x 200 to 600 and y 100 to 500, front 400 to 500 and 250 to 350, badge 275 to 325
    // both ways.
    Image& back = Box("back", nullptr, {0, 0}, {400, 400});
    Image& front = Box("front", nullptr, {50, 0}, {100, 100});
    Box("badge", &back.transform(), {-100, 0}, {50, 50});
    harness.Frames(1);
    EXPECT_EQ(TopAt({450, 300}), "front") << "a later sibling lies on top";
    EXPECT_EQ(TopAt({300, 300}), "badge") << "a child lies on its parent";
    EXPECT_EQ(TopAt({250, 450}), "back");
    EXPECT_EQ(TopAt({10, 10}), "none");
    front.transform().SetAsFirstSibling();
    harness.Frames(1);
    EXPECT_EQ(TopAt({450, 300}), "back");
    front.SetRaycastTarget(false);
    back.SetColor({1, 1, 1, 0});
    harness.Frames(1);
    EXPECT_EQ(TopAt({450, 300}), "back") << "a transparent target still takes hits";
    EXPECT_EQ(EventSystem::RaycastAll({300, 300}).size(), 2u);
}

TEST_F(UiFixture, CanvasesStackBySortingOrderWithOverlaysOnTop) {
    Box("low", nullptr, {0, 0}, {200, 200});
    GameObject& popupCanvas = GameObject::Create("popup-canvas");
    Canvas* popup = popupCanvas.AddComponent<Canvas>();
    popup->SetSortingOrder(10);
    Box("dialog", &popupCanvas.transform(), {0, 0}, {100, 100});
    harness.Frames(1);
    EXPECT_EQ(TopAt({400, 300}), "dialog");
    popup->SetSortingOrder(-1);
    harness.Frames(1);
    EXPECT_EQ(TopAt({400, 300}), "low");
    // A canvas drawn with a camera lies under every overlay, whatever its order.
    GameObject& camObject = GameObject::Create("camera");
    camObject.transform().SetPosition({0, 0, -10});
    popup->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    popup->SetWorldCamera(camObject.AddComponent<Camera>());
    popup->SetSortingOrder(100);
    harness.Frames(1);
    EXPECT_EQ(TopAt({400, 300}), "low");
    popup->SetEnabled(false);
    harness.Frames(1);
    // low was already on top, so TopAt could not tell whether the dialog still takes hits;
    // counting all hits can.
    EXPECT_EQ(EventSystem::RaycastAll({400, 300}).size(), 1u) << "a switched-off canvas is neither drawn nor hit";
}

TEST_F(UiFixture, ACanvasGroupCanLetHitsFallThrough) {
    Image& below = Box("below", nullptr, {0, 0}, {300, 300});
    RectTransform& layer = Element("hud", nullptr, {0, 0}, {800, 600});
    Box("cover", &layer.transform(), {0, 0}, {300, 300});
    auto* group = layer.gameObject().AddComponent<CanvasGroup>();
    harness.Frames(1);
    EXPECT_EQ(TopAt({400, 300}), "cover");
    group->SetBlocksRaycasts(false);
    harness.Frames(1);
    EXPECT_EQ(TopAt({400, 300}), "below");
    auto* inner = GameObject::Find("canvas/hud/cover")->AddComponent<CanvasGroup>();
    // With the parent group ignored, the inner group's own setting counts, and that one blocks
    // without being told to.
    inner->SetIgnoreParentGroups(true);
    harness.Frames(1);
    EXPECT_EQ(TopAt({400, 300}), "cover") << "a group that ignores its parents blocks again";
    (void)below;
}

TEST_F(UiFixture, ClicksGoToTheTopButtonAndStopAtOneThatIsNotInteractable) {
    int lowClicks = 0, topClicks = 0;
    Image& lowImage = Box("low", nullptr, {0, 0}, {300, 300});
    lowImage.gameObject().AddComponent<Button>()->onClick().AddListener([&] { ++lowClicks; });
    Image& topImage = Box("top", nullptr, {0, 0}, {100, 100});
    auto* top = topImage.gameObject().AddComponent<Button>();
    top->onClick().AddListener([&] { ++topClicks; });
    harness.Frames(1);
    Click({400, 300});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    top->SetInteractable(false);
    Click({400, 300});
    EXPECT_EQ(topClicks, 1) << "not interactable: nothing happens";
    EXPECT_EQ(lowClicks, 0) << "and the click does not fall through";
    top->SetInteractable(true);
    // Sits on the canvas itself; top's own flag is on again, so the group alone accounts for the
    // refused click.
    auto* group = GameObject::Find("canvas")->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Click({400, 300});
    EXPECT_EQ(topClicks, 1) << "a canvas group above switches interaction off";
    group->SetInteractable(true);
    // top ends at y 350, so this click reaches low, whose rectangle runs from 150 to 450: the
    // point lies right on its upper edge, which has to count as inside.
    Click({400, 450});
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(UiFixture, AMaskClipsHitsToItsRectangle) {
    RectTransform& view = Element("view", nullptr, {0, 0}, {200, 200});
    view.gameObject().AddComponent<RectMask2D>();
    // Reaches from x 100 to 700, while the mask shows 300 to 500: 420 is in both, 620 only in the
    // box.
    Box("long", &view.transform(), {0, 0}, {600, 100});
    harness.Frames(1);
    EXPECT_EQ(TopAt({420, 300}), "long");
    EXPECT_EQ(TopAt({620, 300}), "none") << "the part outside the mask is not there";
}

// Whether a control can be used follows every change of the canvas groups above it, asked
// again after each one (controls ask every frame and keep the answer while nothing changes).
TEST_F(UiFixture, InteractionFollowsEachChangeOfTheGroupsAbove) {
    RectTransform& panel = Element("panel", nullptr, {0, 0}, {400, 400});
    RectTransform& inner = Element("inner", &panel.transform(), {0, 0}, {200, 200});
    auto* button = Box("button", &inner.transform(), {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
    // Created without a parent, so it lies outside the panel and its groups; once the button moves
    // here, locked is the group that decides.
    GameObject& other = GameObject::Create("other");
    auto* locked = other.AddComponent<CanvasGroup>();
    locked->SetInteractable(false);
    CanvasGroup* outer = nullptr;
    CanvasGroup* near = nullptr;
    // The steps build on one another: outer and near are filled by the steps that create them, so
    // the order must hold, and near must not be used after the step that destroys it.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool interactable;
    } steps[] = {
        {"no group", [] {}, true},
        {"a locked group on the panel",
         [&] { (outer = panel.gameObject().AddComponent<CanvasGroup>())->SetInteractable(false); }, false},
        {"that group switched off", [&] { outer->SetEnabled(false); }, true},
        {"switched on again", [&] { outer->SetEnabled(true); }, false},
        {"an inner group ignoring its parents",
         [&] { (near = inner.gameObject().AddComponent<CanvasGroup>())->SetIgnoreParentGroups(true); }, true},
        {"the inner group locked", [&] { near->SetInteractable(false); }, false},
        {"the inner group removed", [&] { DestroyImmediate(near); }, false},
        {"the outer group unlocked", [&] { outer->SetInteractable(true); }, true},
        {"the button moved under another locked group", [&] { button->transform().SetParent(&other.transform()); },
         false},
        {"that group unlocked", [&] { locked->SetInteractable(true); }, true},
        {"the button's own flag off", [&] { button->SetInteractable(false); }, false},
    };
    // No frame runs between a change and the question, so an answer kept from the previous step
    // must not survive the change. The second question, with nothing changed in between, has to
    // give the same answer again.
    for (const auto& step : steps) {
        step.apply();
        EXPECT_EQ(button->IsInteractable(), step.interactable) << step.change;
        EXPECT_EQ(button->IsInteractable(), step.interactable) << step.change << ", asked again";
    }
}
