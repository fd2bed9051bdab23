#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

/// Conversions between screen pixels and UI rectangles.
class RectTransformUtility {
public:
    /// Screen point -> point in the rectangle's local units. `camera` is the canvas camera
    /// (nullptr for overlays). Always succeeds in 2D; returns true.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    /// Screen point -> world point on the rectangle's plane.
    static Vector3 ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera);
    /// True when the screen point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
    /// World point -> screen pixels through a camera (nullptr: the world is the screen).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    /// The rectangle's screen area (its bounding box when turned), through its canvas.
    static Rect ScreenRect(const RectTransform& rect);
    /// The canvas a rectangle is drawn by, or nullptr.
    static Canvas* CanvasOf(const RectTransform& rect);
};

}  // namespace engine
