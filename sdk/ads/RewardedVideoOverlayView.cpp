#include "sdk/ads/RewardedVideoOverlayView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/RewardedVideoOverlay.h"

namespace sdk {

namespace {

constexpr int OVERLAY_SORTING_ORDER = 1000;

void Stretch(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace

void RewardedVideoOverlayView::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("rewarded-video-canvas", &transform());
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(OVERLAY_SORTING_ORDER);
    Stretch(canvasObject);

    engine::GameObject& panel = engine::GameObject::Create("rewarded-video", &canvasObject.transform());
    Stretch(panel);
    panel.AddComponent<engine::Image>()->SetColor({0.02f, 0.02f, 0.05f, 0.92f});

    engine::GameObject& labelObject = engine::GameObject::Create("label", &panel.transform());
    Stretch(labelObject);
    auto* label = labelObject.AddComponent<engine::Text>();
    label->SetFontSize(36);
    label->SetColor(engine::Color::white());
    label->SetAlignment(engine::TextAlignment::MiddleCenter);

    m_panel = &panel;
    m_label = label;
    panel.SetActive(false);
}

engine::GameObject* RewardedVideoOverlayView::panel() const { return m_panel.Get(); }

engine::Text* RewardedVideoOverlayView::label() const { return m_label.Get(); }

void RewardedVideoOverlayView::LateUpdate() {
    engine::GameObject* panel = m_panel.Get();
    engine::Text* label = m_label.Get();
    if (!panel || !label) return;
    const RewardedVideoOverlay& video = RewardedVideoOverlay::Shared();
    if (video.IsShowing() != panel->activeSelf()) panel->SetActive(video.IsShowing());
    if (!video.IsShowing()) return;
    // What a player would see of a video: not the placement name, which is for the ad network.
    label->SetText(video.granted() ? std::string("Reward granted")
                                   : "Video ad\nReward in " + std::to_string(video.SecondsLeftText()));
}

}  // namespace sdk
