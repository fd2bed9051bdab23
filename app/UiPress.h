#pragma once

#include <string>
#include <string_view>

#include "engine/ui/EventSystem.h"

namespace engine {
class GameObject;
}

namespace app {

/// The presses of --press and of replayed files: a UI element named by its object path is
/// pressed the way a tap at its centre would press it, but only when a player could press it.
/// An element that is not active in the hierarchy, a control that is not interactable (itself
/// or through a canvas group above it) and an element hidden by a group that lets hits through
/// are refused with a log line naming the cause, and nothing is pressed.
class UiPress {
public:
    /// Presses the element at `path` ("canvas/panel/button-ok") and logs the result.
    static engine::PressResult Press(std::string_view path);
    /// Why a player could not press `object` now, or "" when he could.
    static std::string Refusal(const engine::GameObject& object);
};

}  // namespace app
