#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off control: a click flips it (while interactable), its mark graphic is shown only
/// while on, and it raises onValueChanged(isOn) when the value changes. In a toggle group, one
/// coming on switches the others off.
class Toggle final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)

    bool isOn() const { return m_isOn; }
    /// Sets the value; raises onValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& onValueChanged() { return m_onValueChanged; }
    Graphic* graphic() const;
    void SetGraphic(Graphic* mark);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowMark();

    bool m_isOn = false;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
    UiEvent<bool> m_onValueChanged;
};

}  // namespace engine
