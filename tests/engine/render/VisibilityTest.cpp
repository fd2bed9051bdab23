#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class VisibilityRecorder final : public Behaviour {
    ENGINE_COMPONENT(VisibilityRecorder)
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("invisible"); }
};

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
    camera->transform().SetPosition({-30, 0, -10});
    harness.Frames(2);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"visible", "invisible"}));
    camera->transform().SetPosition({0, 0, -10});
    harness.Frames(1);
    s.SetEnabled(false);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}))
        << "switching the renderer off hides it";
}

TEST_F(RenderFixture, AnyCameraMakesARendererVisible) {
    SpriteRenderer& s = Sprite("far", {1, 1, 1, 1}, {100, 0});
    GameObject& second = GameObject::Create("second");
    second.transform().SetPosition({100, 0, -10});
    second.AddComponent<Camera>()->SetDepth(1);
    harness.Frames(1);
    EXPECT_TRUE(s.isVisible());
}

TEST_F(RenderFixture, DestroyingAVisibleObjectInItsHookIsSafe) {
    SpriteRenderer& s = Sprite("self-destruct", {1, 1, 1, 1}, {0, 0});
    s.gameObject().AddComponent<Destroyer>();
    Sprite("neighbour", {1, 1, 1, 1}, {1, 0});
    harness.Frames(2);
    EXPECT_EQ(GameObject::Find("self-destruct"), nullptr);
    EXPECT_NE(GameObject::Find("neighbour"), nullptr);
}
