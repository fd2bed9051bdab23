#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The "take a break" overlay shown around an interstitial request of the home screen.
class PanelIntersTakeABreak final : public engine::Behaviour {
    ENGINE_COMPONENT(PanelIntersTakeABreak)

public:
    /// The "take a break" panel, shown and hidden with the notice.
    engine::Ref<engine::GameObject> m_panel;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnPanelActive(bool isActive);
};

}  // namespace game
