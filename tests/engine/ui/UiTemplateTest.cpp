/*
 * Loads a whole HUD from JSON and checks that the result behaves like one built in code. The
 * template is parsed, instantiated and given one frame of layout; then its button is pressed
 * through the event system and by key, and element positions are compared with the numbers in the
 * data. MenuController stands in for game code: it is registered by type, offers a method by name,
 * and counts the calls that reach it.
 */
#include "UiFixture.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class MenuController final : public Behaviour {
    ENGINE_COMPONENT(MenuController)
    int plays = 0;
    // Ties the string "PlayOnclick" to the method, so that the button's m_method entry in the data
    // can reach it by name.
    void Awake() override { Messages("PlayOnclick", &MenuController::PlayOnclick); }
    void PlayOnclick() { ++plays; }
};

}  // namespace

// A HUD written as data: the form the scene templates use.
TEST_F(UiFixture, AUiTemplateLoadsWiresItsButtonAndKeepsPlainPositions) {
    // The template names this component as plain text, so the type has to be registered before the
    // template is turned into objects.
    ComponentRegistry::Register<MenuController>();
    // The button's target ".." is its parent "menu", where MenuController sits. The badge gives a
    // plain position and no anchored one, which is the case checked near the end.
    const char* json = R"({
      "name": "hud",
      "components": [ { "type": "Canvas", "m_sortingOrder": 5 } ],
      "children": [
        { "name": "menu",
          "components": [
            { "type": "RectTransform", "m_anchorMin": [0, 1], "m_anchorMax": [0, 1], "m_pivot": [0, 1],
              "m_anchoredPosition": [20, -20], "m_sizeDelta": [300, 100] },
            { "type": "HorizontalLayoutGroup", "m_spacing": 10, "m_childForceExpandWidth": false,
              "m_childForceExpandHeight": false },
            { "type": "MenuController" } ],
          "children": [
            { "name": "play",
              "components": [
                { "type": "RectTransform", "m_sizeDelta": [120, 60] },
                { "type": "Image", "m_color": [0.2, 0.6, 1, 1] },
                { "type": "Button", "m_key": "Return",
                  "m_onClick": [ { "m_target": { "ref": ".." }, "m_method": "PlayOnclick" } ] } ] },
            { "name": "label",
              "components": [ { "type": "RectTransform", "m_sizeDelta": [100, 60] },
                              { "type": "Text", "m_text": "<color=red>3</color> lives", "m_fontSize": 20 } ] } ] },
        { "name": "badge", "position": [300, 200],
          "components": [ { "type": "RectTransform", "m_sizeDelta": [40, 40] }, { "type": "Image" } ] } ] })";
    TemplateError error;
    auto made = TemplateLoader::Parse(json, "hud.json", "hud", {}, error);
    // Both assertions stop the test with the loader's own message, since everything after them
    // uses the result.
    ASSERT_TRUE(made) << error.message;
    GameObject* hud = made->Instantiate(nullptr, &error);
    ASSERT_NE(hud, nullptr) << error.message;
    harness.Frames(1);

    auto* controller = GameObject::Find("hud/menu")->GetComponent<MenuController>();
    ASSERT_NE(controller, nullptr);
    // Press goes by object path and the count is read straight after it, with no frame in between.
    EXPECT_EQ(EventSystem::Press("hud/menu/play"), PressResult::Clicked);
    EXPECT_EQ(controller->plays, 1);
    Input::InjectKey(KeyCode::Return, true);
    harness.Frames(1);
    EXPECT_EQ(controller->plays, 2) << "the key from data presses it too";

    // The row: "play" at the menu's left edge, "label" 10 to its right; the menu hangs from the
    // screen's top-left corner, 20 in.
    Vector3 corners[4];
    GameObject::Find("hud/menu/label")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // The label's top-left corner: the menu's inset of 20, the button's 120 and the spacing of 10
    // give 150 across, and 600 - 20 gives 580 up.
    EXPECT_TRUE(Near(corners[1], {20 + 120 + 10, 600 - 20}));
    // The plain position counts from the canvas centre: 400 + 300 by 300 + 200.
    EXPECT_TRUE(Near(Vector2(GameObject::Find("hud/badge")->transform().position()), {700, 500}))
        << "no anchored position in the data: the object's own position stands";
    // A parsed template can be instantiated more than once, and the new copy carries the sorting
    // order from the data as well.
    EXPECT_EQ(made->Instantiate(nullptr, &error)->GetComponent<Canvas>()->sortingOrder(), 5);
}
