#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("m_isOn", m_isOn);
    v.Field("m_graphic", m_graphic);
    v.Field("m_group", m_group);
    v.Field("m_onValueChanged", m_onValueChanged.persistentCalls());
    ShowMark();
}

Graphic* Toggle::graphic() const { return m_graphic.Get(); }

void Toggle::SetGraphic(Graphic* mark) {
    m_graphic = mark;
    ShowMark();
}

ToggleGroup* Toggle::group() const { return m_group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(*this);
    m_group = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (m_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = m_group.Get()) {
        g->RegisterToggle(*this);
        if (m_isOn) g->NotifyToggleOn(*this);
    }
    ShowMark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(*this);
}

void Toggle::ShowMark() {
    if (Graphic* mark = m_graphic.Get()) mark->SetEnabled(m_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    m_isOn = on;
    ShowMark();
    ToggleGroup* g = m_group.Get();
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(*this);
    if (notify) m_onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(const PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* g = m_group.Get();
    if (m_isOn && g && !g->allowSwitchOff()) return;
    SetIsOn(!m_isOn);
}

}  // namespace engine
