#pragma once

#include <string_view>

#include "engine/ui/EventSystem.h"

namespace app {

/// The presses of --press and of replayed files: a UI element named by its object path is
/// pressed as a tap at its centre would press it, by the rules of engine::EventSystem::Press
/// (an element switched off, covered or hidden from taps, or a control that is not
/// interactable, is refused there with a line naming the cause, and nothing is sent). The path
/// is looked up among inactive objects too, so that a refusal names what is switched off.
class UiPress {
public:
    /// Presses the element at `path` ("canvas/panel/button-ok") and logs the result.
    static engine::PressResult Press(std::string_view path);
};

}  // namespace app
