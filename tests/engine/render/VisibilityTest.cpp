/*
 * Moves sprites and cameras in and out of view and checks both isVisible and the hooks that
 * behaviours on the same object receive. Visibility is brought up to date by running frames, so a
 * move counts after the next harness frame, whereas disabling a renderer is heard at once. Several
 * cases sit just inside or outside the right edge of the view at x = 6.67, so small errors in the
 * bounds show up.
 */
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Keeps the hooks in the order they arrive, so comparing the whole list catches a repeated or
// swapped call as well as a lost one.
class VisibilityRecorder final : public Behaviour {
    ENGINE_COMPONENT(VisibilityRecorder)
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("invisible"); }
};

// Destroys its own object from inside the hook, while the engine is still telling renderers about
// their visibility.
class Destroyer final : public Behaviour {
    ENGINE_COMPONENT(Destroyer)
    void OnBecameVisible() override { DestroyImmediate(&gameObject()); }
};

}  // namespace

TEST_F(RenderFixture, ObjectsHearWhenTheyComeIntoAndGoOutOfView) {
    SpriteRenderer& s = Sprite("bat", {1, 1, 1, 1}, {20, 0});
    auto* recorder = s.gameObject().AddComponent<VisibilityRecorder>();
    harness.Frames(2);
    EXPECT_TRUE(recorder->seen.empty()) << "out of view from the start";
    EXPECT_FALSE(s.isVisible());
    s.transform().SetPosition({7, 0, 0});  // the view reaches x = 6.67; the sprite's edge is at 6.5
    harness.Frames(3);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"visible"})) << "once, not every frame";
    EXPECT_TRUE(s.isVisible());
    // The view now ends at about -30 + 6.67 = -23.33, far left of the sprite. It is the camera
    // that moves here, so a change of view has to count as much as a change of the sprite.
    camera->transform().SetPosition({-30, 0, -10});
    harness.Frames(2);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"visible", "invisible"}));
    camera->transform().SetPosition({0, 0, -10});
    harness.Frames(1);
    // No frame runs between this call and the check, so the hook has to come from the switch
    // itself.
    s.SetEnabled(false);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}))
        << "switching the renderer off hides it";
}

TEST_F(RenderFixture, AnyCameraMakesARendererVisible) {
    SpriteRenderer& s = Sprite("far", {1, 1, 1, 1}, {100, 0});
    GameObject& second = GameObject::Create("second");
    second.transform().SetPosition({100, 0, -10});
    // The first camera's view ends far short of x = 100, so being seen by this one must be enough.
    second.AddComponent<Camera>()->SetDepth(1);
    harness.Frames(1);
    EXPECT_TRUE(s.isVisible());
}

TEST_F(RenderFixture, DestroyingAVisibleObjectInItsHookIsSafe) {
    SpriteRenderer& s = Sprite("self-destruct", {1, 1, 1, 1}, {0, 0});
    s.gameObject().AddComponent<Destroyer>();
    // A second visible sprite shows that the destruction takes away one object and leaves the
    // other standing.
    Sprite("neighbour", {1, 1, 1, 1}, {1, 0});
    harness.Frames(2);
    EXPECT_EQ(GameObject::Find("self-destruct"), nullptr);
    EXPECT_NE(GameObject::Find("neighbour"), nullptr);
}

// What is in view is worked out from bounds kept between frames: every change they read shows.
TEST_F(RenderFixture, KeptBoundsFollowEveryChangeTheyRead) {
    GameObject& holder = GameObject::Create("holder");
    SpriteRenderer& s = Sprite("far", {1, 1, 1, 1}, {10, 0});
    s.transform().SetParent(&holder.transform());
    s.gameObject().AddComponent<VisibilityRecorder>();
    harness.Frames(1);
    ASSERT_FALSE(s.isVisible()) << "its edge at 9.5, the view's at 6.67";
    // Each case brings the sprite into view through one input of its bounds and then takes that
    // change back, so the next case starts out of view again.
    const struct {
        const char* what;
        std::function<void()> reach;
        std::function<void()> undo;
    } cases[] = {
        {"parent moved",
         [&] {
             // The child moves from x = 10 to 6 without a call on its own transform, which puts
             // its left edge at 5.5, inside 6.67.
             holder.transform().SetPosition({-4, 0, 0});
         },
         [&] {
             holder.transform().SetPosition({0, 0, 0});
         }},
        {"size",
         [&] {
             // Eight units wide around x = 10, the sprite reaches left to 6, just inside the view.
             s.SetSize({8, 1});
         },
         [&] {
             s.SetSize({0, 0});
         }},  // zero: the native size
        {"sprite",
         [&] {
             // Stands at (50, 50), out of the way: what is wanted is the 8 by 1 definition that
             // the next line switches to.
             Sprite("wide", {1, 1, 1, 1}, {50, 50}, {8, 1});
             s.SetSprite("wide");
         },
         [&] { s.SetSprite("far"); }},
        {"sprite table",
         [&] {
             // Works on a copy and puts it back under the same name. The renderer itself is not
             // called, so its bounds have to notice that the table changed.
             SpriteDef bigger = SpriteTable::Get("far");
             bigger.size = {8, 1};
             SpriteTable::Add(bigger);
         },
         [&] {
             SpriteDef smaller = SpriteTable::Get("far");
             smaller.size = {1, 1};
             SpriteTable::Add(smaller);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.reach();
        harness.Frames(1);
        EXPECT_TRUE(s.isVisible());
        c.undo();
        harness.Frames(1);
        EXPECT_FALSE(s.isVisible());
    }
}

// A renderer whose object gains a visibility hook later hears only what changes from then.
TEST_F(RenderFixture, AHookAddedLaterHearsOnlyWhatChangesFromThen) {
    SpriteRenderer& s = Sprite("late", {1, 1, 1, 1}, {0, 0});
    harness.Frames(2);
    EXPECT_TRUE(s.isVisible()) << "seen without any hook";
    auto* recorder = s.gameObject().AddComponent<VisibilityRecorder>();
    harness.Frames(2);
    // The sprite was already in view when the hook was added, so no late "visible" is sent to
    // catch up. The first thing heard is the next real change.
    EXPECT_TRUE(recorder->seen.empty()) << "it was in view already";
    camera->transform().SetPosition({-30, 0, -10});
    harness.Frames(1);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"invisible"}));
}
