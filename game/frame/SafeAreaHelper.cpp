/*
 * Insets the object's own rectangle once, at start; an object without a RectTransform is left as
 * it is with a warning.
 */
#include "game/frame/SafeAreaHelper.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SafeAreaHelper::Start() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Warning("SafeAreaHelper: '" + name() + "' is not a UI element");
        return;
    }
    const float left = static_cast<float>(engine::Device::safeArea.x);
    // An inset of 80 gives x 40 and width delta -80.
    rect->SetAnchoredPosition({left * 0.5f, rect->anchoredPosition().y});
    rect->SetSizeDelta({-left, rect->sizeDelta().y});
}

}  // namespace game
