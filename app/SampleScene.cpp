/*
 * Builds the sample scene in code: first the camera pair, then the sprites, then the HUD. Sprite,
 * Rect and Button return what they create so that callers can go on setting it up; Mover adds
 * motion to a finished sprite. Clicks are wired by name: each button stores a target object and a
 * method name, which SampleHud registers in Awake.
 */
#include "app/SampleScene.h"

#include "app/SampleBox.h"
#include "app/SampleHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Vector2;

engine::SpriteRenderer& Sprite(const char* name, const char* sprite, Vector2 at, Vector2 size = {}) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetPosition({at.x, at.y, 0});
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize(size);
    return *renderer;
}

// Reads the sprite's size once, so set the size before this call; later changes don't reach the
// box.
void Mover(engine::SpriteRenderer& sprite, Vector2 velocity) {
    auto* box = sprite.gameObject().AddComponent<SampleBox>();
    box->velocity = velocity;
    box->halfSize = sprite.size() * 0.5f;
}

engine::RectTransform& Rect(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 at,
                            Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    auto* rect = go.AddComponent<engine::RectTransform>();
    // Both anchors share one point, so size is the rectangle's full size and doesn't depend on the
    // parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return *rect;
}

// Anchor and pivot are both the top-right corner, so negative offsets move inward: {-30, -30}
// leaves 30 units on both sides.
engine::Button& Button(const char* name, engine::Transform& parent, Vector2 at, const char* label, const char* key,
                       engine::GameObject& target, const char* method) {
    engine::RectTransform& rect = Rect(name, parent, {1, 1}, {1, 1}, at, {240, 90});
    rect.gameObject().AddComponent<engine::Image>()->SetSprite("button");
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->SetShortcutKey(key);
    engine::PersistentCall call;
    // The compiler can't check method: target needs a component that registers this name, as
    // SampleHud does.
    call.m_target = &target;
    call.m_method = method;
    button->onClick().persistentCalls().push_back(call);
    engine::RectTransform& text = Rect("label", rect.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 40});
    auto* t = text.gameObject().AddComponent<engine::Text>();
    t->SetText(label);
    t->SetFontSize(26);
    t->SetAlignment(engine::TextAlignment::MiddleCenter);
    // Keeps the text on top from taking the taps meant for the button.
    t->SetRaycastTarget(false);
    return *button;
}

void BuildHud() {
    engine::GameObject& canvasObject = engine::GameObject::Create("canvas");
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution({1280, 720});
    canvas->SetMatchWidthOrHeight(1.0f);
    engine::RectTransform& hud = Rect("hud", canvasObject.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Rect gives only point anchors. These corners, with a zero size delta, stretch the HUD over
    // the whole canvas, so its children can anchor to the canvas edges.
    hud.SetAnchors({0, 0}, {1, 1});
    auto* controller = hud.gameObject().AddComponent<SampleHud>();
    engine::RectTransform& title = Rect("title", hud.transform(), {0, 1}, {0, 1}, {30, -30}, {700, 40});
    auto* text = title.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(28);
    text->SetBold(true);
    text->SetText("Run and Gun - engine sample");
    engine::RectTransform& status = Rect("status", hud.transform(), {0, 1}, {0, 1}, {30, -75}, {700, 36});
    controller->label = status.gameObject().AddComponent<engine::Text>();
    controller->label->SetFontSize(22);
    Button("button-press", hud.transform(), {-30, -30}, "Press (Enter)", "Return", hud.gameObject(), "OnPress");
    // 30 units of margin, 90 of the first button and a gap of 15 make 135.
    Button("button-quit", hud.transform(), {-30, -135}, "Quit (Esc)", "Escape", hud.gameObject(), "OnQuit");
}

}  // namespace

void SampleScene::Build(engine::Scene&) {
    engine::GameObject& cameraObject = engine::GameObject::Create("main-camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(VIEW_HALF_HEIGHT);
    camera->SetBackgroundColor({0.08f, 0.09f, 0.12f, 1});
    cameraObject.AddComponent<engine::CameraBrain>();
    engine::GameObject& view = engine::GameObject::Create("virtual-camera");
    view.transform().SetPosition({0, 0, -10});
    // Same place and half height as the camera, so going through the brain leaves the view
    // unchanged.
    view.AddComponent<engine::VirtualCamera>()->SetLensOrthographicSize(VIEW_HALF_HEIGHT);

    // Centred at -4 and 1 high, it spans -4.5 to -3.5 and so rests on the lower edge of the view;
    // 16 wide fills a 16:9 view 9 units high.
    Sprite("ground", "ground", {0, -4}, {16, 1}).SetDrawMode(engine::SpriteDrawMode::Tiled);
    Sprite("platform", "platform", {-3, -1.5f});
    Sprite("door", "door", {6, -2.4f});
    Mover(Sprite("player", "player", {-4, -2.85f}), {2.5f, 0});
    Mover(Sprite("monster", "monster", {3, 0}), {-1.5f, 2});
    Mover(Sprite("coin", "coin", {0, 2}), {3, -2.5f});
    Mover(Sprite("bullet", "bullet", {-6, 1}), {6, 0});
    BuildHud();
}

}  // namespace app
