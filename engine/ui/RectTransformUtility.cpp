/*
 * Converts between screen pixels, world points and a rectangle's local units, with the canvas or
 * camera deciding how the world maps to the screen. The hit test builds on the local conversion,
 * which in turn builds on the world one.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector3 RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                                 const Camera* camera) {
    if (!camera) return {screen.x, screen.y, rect.transform().position().z};
    // Depth is taken along z alone, so it matches the rectangle's plane for a camera that looks
    // along z.
    float distance = rect.transform().position().z - camera->transform().position().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, distance});
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    local = rect.transform().InverseTransformPoint(ScreenPointToWorldPointInRectangle(rect, screen, camera));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
    return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

Canvas* RectTransformUtility::CanvasOf(const RectTransform& rect) {
    for (const Transform* t = &rect.transform(); t; t = t->parent()) {
        // The nearest canvas going up is found first, then its root is returned, so nested
        // canvases lead to the root.
        if (auto* c = t->GetComponent<Canvas>()) return c->rootCanvas();
    }
    return nullptr;
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Canvas* canvas = CanvasOf(rect);
    auto toScreen = [&](Vector3 w) { return canvas ? canvas->WorldToScreen(w) : Vector2(w); };
    // Starts from a real corner, since a default rectangle would pull the origin into the box.
    Rect r = Rect::FromMinMax(toScreen(corners[0]), toScreen(corners[0]));
    for (const Vector3& c : corners) r = r.Encapsulate(toScreen(c));
    return r;
}

}  // namespace engine
