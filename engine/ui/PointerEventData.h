#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class GameObject;

/// What a pointer handler is told: which pointer (the mouse is MOUSE_ID, a finger its
/// fingerId), where it is and was pressed (screen pixels, origin bottom left), and which
/// objects it entered, pressed and drags.
struct PointerEventData {
    static constexpr int MOUSE_ID = -1;

    int pointerId = MOUSE_ID;
    /// Mouse button (0 left) for the mouse; 0 for fingers.
    int button = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    /// The object under the pointer, the one pressed, the one dragged (valid during the call).
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    /// The camera of the canvas hit (nullptr for overlays): for screen -> local conversions.
    Camera* eventCamera = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
