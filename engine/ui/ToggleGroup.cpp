#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Fields(FieldVisitor& v) { v.Field("m_allowSwitchOff", m_allowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const Ref<Toggle>& t : m_toggles) {
        if (t.Get() == &toggle) return;
    }
    m_toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(m_toggles)) {
        Toggle* t = ref.Get();
        if (t && t != &toggle) t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : m_toggles) {
        if (Toggle* t = ref.Get(); t && t->isOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
}

}  // namespace engine
