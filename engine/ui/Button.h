#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A control that runs its click event when clicked (pressed and released on it with the left
/// button or a finger) while it is interactable. A click on a button that is not interactable
/// does nothing, and does not fall through to what lies below.
class Button final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)

    /// Raised on each click: data-set calls ("m_onClick"), then listeners.
    UiEvent<>& onClick() { return m_onClick; }
    /// Clicks the button from code (only when active and interactable).
    void Press();

    void OnPointerClick(const PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;

private:
    UiEvent<> m_onClick;
};

}  // namespace engine
