#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
struct RenderContext;

/// One graphic in drawing order with what the tree above it says about it.
struct UiElement {
    Ref<Graphic> graphic;
    /// Product of the canvas groups' alpha above it.
    float alpha = 1.0f;
    /// False when a canvas group above lets hits fall through.
    bool blocksRaycasts = true;
    /// Screen area it is clipped to (RectMask2D above it).
    std::optional<Rect> clip;
};

/// A root canvas and its graphics in drawing order.
struct UiCanvasEntry {
    Ref<Canvas> canvas;
    std::vector<UiElement> elements;
};

/// A graphic under a screen point.
struct UiRaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    /// Camera of the canvas (nullptr for an overlay).
    Camera* camera = nullptr;
};

/// The UI as it stands this frame: root canvases placed, layout run, and every visible graphic
/// listed in drawing order per canvas. Drawing and pointer hit testing both read it, so what
/// is hit is what is drawn on top.
class UiFrame {
public:
    static UiFrame& Current();

    /// Places root canvases, runs layout and lists the graphics.
    void Build();
    void Clear() { m_canvases.clear(); }
    const std::vector<UiCanvasEntry>& canvases() const { return m_canvases; }

    /// Graphics under a screen point, topmost first: overlays above camera canvases, higher
    /// sorting order above lower, later in the hierarchy above earlier.
    std::vector<UiRaycastHit> RaycastAll(Vector2 screen) const;
    std::optional<UiRaycastHit> RaycastTop(Vector2 screen) const;

    /// Draws one canvas's graphics in the context.
    void DrawCanvas(const UiCanvasEntry& entry, RenderContext& context) const;
    /// Canvas entries from the top down, as hit testing walks them.
    std::vector<const UiCanvasEntry*> TopDown() const;

private:
    std::vector<UiCanvasEntry> m_canvases;
};

}  // namespace engine
