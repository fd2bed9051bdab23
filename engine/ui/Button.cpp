/*
 * Turns a left click, or a call to Press, into the click event while the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("m_onClick", m_onClick.persistentCalls());
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    m_onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.button != 0) return;
    Press();
}

}  // namespace engine
