#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on (tabs): switching one on switches the others off.
/// Unless switching off is allowed, the toggle that is on cannot be switched off by a click.
class ToggleGroup final : public Component {
    ENGINE_COMPONENT(ToggleGroup)

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    /// Called by a toggle of the group that came on.
    void NotifyToggleOn(Toggle& toggle);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    void Fields(FieldVisitor& v) override;

private:
    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
