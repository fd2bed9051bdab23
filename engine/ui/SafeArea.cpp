/*
 * Expresses the device's safe area as anchor fractions of the screen and removes size delta and
 * offset, so that the rectangle fills just that area.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::SetLayout() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // At least 1, so a screen size of zero cannot cause a division by zero.
    float w = static_cast<float>(std::max(Device::screenWidth, 1));
    float h = static_cast<float>(std::max(Device::screenHeight, 1));
    const ScreenRect& a = Device::safeArea;
    Vector2 min{std::clamp(a.x / w, 0.0f, 1.0f), std::clamp(a.y / h, 0.0f, 1.0f)};
    Vector2 max{std::clamp((a.x + a.width) / w, 0.0f, 1.0f), std::clamp((a.y + a.height) / h, 0.0f, 1.0f)};
    // The setters mark the layout dirty, so they run only on a difference.
    if (rect->anchorMin() != min || rect->anchorMax() != max) rect->SetAnchors(min, max);
    if (rect->sizeDelta() != Vector2::zero()) rect->SetSizeDelta(Vector2::zero());
    if (rect->anchoredPosition() != Vector2::zero()) rect->SetAnchoredPosition(Vector2::zero());
}

}  // namespace engine
