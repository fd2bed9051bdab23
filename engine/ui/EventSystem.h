#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

/// What pressing a UI element by path (or object) came to.
enum class PressResult {
    /// The click reached the element.
    Clicked,
    /// The press would go to a control that is not interactable (itself or through a canvas
    /// group above): nothing was sent to it.
    NotInteractable,
    /// No active object with that path.
    NotFound,
    /// The object is not active.
    Inactive,
    /// The object has no UI rectangle.
    NotUi,
    /// Something else lies on top of it (a popup, a blocker) or it is not a hit target.
    Blocked,
};

/// Turns pointers into UI events each frame (after input, before game code): enter and exit
/// as pointers move over elements, down / up / click, begin-drag / drag / end-drag and scroll,
/// hit-testing in drawing order so the topmost element gets the pointer. The mouse hovers (enter
/// and exit without a press); a finger enters what it touches and slides onto, and leaves
/// everything when lifted. A click needs press and release on the same handler and no drag.
class EventSystem {
public:
    /// Distance in pixels a press must move before it becomes a drag.
    static inline float dragThreshold = 10.0f;

    /// Handles this frame's pointers (called by the UI module).
    static void Process();
    /// Forgets every pointer (nothing hovered, nothing pressed).
    static void Reset();

    /// The topmost UI object under a screen point, or nullptr.
    static GameObject* RaycastTop(Vector2 screen);
    /// Every UI object under a screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screen);
    /// True when the mouse (or the given finger) is over a UI element.
    static bool IsPointerOverGameObject(int pointerId = -1);

    /// Clicks a UI element by its object path ("canvas/panel/button-ok") the way a tap at its
    /// centre would, by the same rules: refused (logged, with nothing sent) when the object is
    /// missing, inactive, covered or hidden from hits, or when the press would go to a control
    /// that is not interactable. A plain handler under a non-interactable canvas group takes the
    /// click, as it takes a tap: such a group switches off controls only.
    static PressResult Press(std::string_view path);
    static PressResult PressObject(GameObject* object);
    /// A readable name for log lines and test messages.
    static const char* ResultName(PressResult result);
};

}  // namespace engine
